#!/usr/bin/env bash
# The layers by their includes: base/ includes nothing of the program outside it; a book includes
# nothing of app/ and no other book's window (other books' catalogues are allowed).
#   includes_test.sh <source-folder>
set -euo pipefail
cd "${1:?usage: includes_test.sh <source-folder>}"
books=(runes runewords gems mercs cube upgrade planner)
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# Every include of the program's own files, as "file: included".
own_includes() {
    grep -HoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' "$@" 2>/dev/null \
        | sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]+"(.*)"/: \1/'
}

while IFS= read -r line; do
    fail "base/ reaches outside: $line"
done < <(own_includes base/*.h base/*.cpp | grep -v ': base/' || true)

for book in "${books[@]}"; do
    [ -d "$book" ] || continue
    while IFS= read -r line; do
        included=${line#*: }
        folder=${included%%/*}
        file=${included##*/}
        if [ "$folder" = app ]; then
            fail "$book/ uses the program above it: $line"
        elif [ "$folder" != base ] && [ "$folder" != "$book" ] && [[ $file == frm* ]]; then
            fail "$book/ uses another book's window: $line"
        fi
    done < <(own_includes "$book"/*.h "$book"/*.cpp)
done

if ((failures)); then
    echo "$failures include(s) cross the layers"
    exit 1
fi
echo "every include keeps to the layers"
