#!/usr/bin/env python3
"""Reduces a character editor's JSON dumps of save files to the facts the reader's tests compare.

    tests/data/saves/reduce-dumps.py DUMPS [OUT]

DUMPS is a folder of the dumps as WalterCouto/D2CE keeps them in `source/examples/chars/`
(commit c246509): one folder per save version, each `NAME.json` beside its `NAME.d2s`. OUT is
tests/data/saves/d2ce beside this script unless given. For each character file OUT/<version>/NAME.d2s
of versions 96 to 99 with a dump DUMPS/<version>/NAME.json, OUT/<version>/NAME.facts gets the
character (name, class, level, hardcore) and one line per item of the player's list: its code, its
location and panel numbers as the dump gives them, and the codes of the items in its sockets. The
test decides from these which items are runes or gems and where they lie.

Python 3 standard library only. The dumps are several hundred kilobytes each; the facts a few.
"""

import json
import pathlib
import sys

SOURCE = "WalterCouto/D2CE, source/examples/chars, commit c246509"
# The save versions the reader reads; the test files of older versions are refused unread.
VERSIONS = ["96", "97", "98", "99"]


def code(item):
    return str(item["type"]).strip()


def facts(dump, name):
    header = dump["header"]
    lines = [
        f"# {name} of {SOURCE}, reduced by tests/data/saves/reduce-dumps.py",
        f"name {header['name']}",
        f"class {header['class']}",
        f"level {int(header['level'])}",
        f"hardcore {'yes' if header['status']['hardcore'] else 'no'}",
        "# item CODE LOCATION PANEL [CODES IN ITS SOCKETS...]",
    ]
    for item in dump["items"]:
        fields = [code(item), str(int(item["location_id"])), str(int(item["alt_position_id"]))]
        fields += [code(child) for child in item.get("socketed_items", [])]
        if any(not field or " " in field for field in fields):
            raise ValueError(f"{name}: an item code with blanks: {fields}")
        lines.append("item " + " ".join(fields))
    return "\n".join(lines) + "\n"


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(f"usage: {argv[0]} DUMPS [OUT]")
    dumps = pathlib.Path(argv[1])
    out = pathlib.Path(argv[2]) if len(argv) == 3 else pathlib.Path(__file__).parent / "d2ce"
    written = 0
    for version in VERSIONS:
        for save in sorted((out / version).glob("*.d2s")):
            path = dumps / version / (save.stem + ".json")
            if not path.is_file():
                continue
            with path.open(encoding="utf-8") as file:
                dump = json.load(file)
            target = save.with_suffix(".facts")
            target.write_text(facts(dump, f"{version}/{path.name}"), encoding="utf-8")
            written += 1
    if written == 0:
        sys.exit(f"{argv[0]}: no dump in {dumps} of a character file in {out}")
    print(f"{written} dumps reduced into {out}")


if __name__ == "__main__":
    main(sys.argv)
