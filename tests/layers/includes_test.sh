#!/usr/bin/env bash
# The layers by their includes: base/ includes nothing of the program outside it; a book includes
# nothing of app/ and no other book's window (other books' catalogues are allowed); a book's
# catalogue (its mod* files) includes nothing of base/ but its file reading, no window and, of
# Qt, only Qt Core's headers (found in the given QtCore folder, one of Qt6::Core's include folders).
#   includes_test.sh <source-folder> <books> [<Qt6::Core include folders>]
# The books (ENCYCLOPEDIA_BOOKS) and the include folders are each separated by ':'.
set -euo pipefail
usage="usage: includes_test.sh <source-folder> <books> [<Qt6::Core include folders>]"
cd "${1:?$usage}"
IFS=':' read -r -a books <<<"${2:?$usage}"
core_headers=
IFS=':' read -r -a core_folders <<<"${3:-}"
for folder in "${core_folders[@]}"; do
    [[ $folder == */QtCore ]] && [ -f "$folder/QString" ] && core_headers=$folder
done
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
    if [ ! -d "$book" ]; then
        fail "no book folder $book/"
        continue
    fi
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

# The catalogues: plain data on Qt Core.
system_includes() {
    grep -HoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+<Q[^>]*>' "$@" 2>/dev/null \
        | sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]+<(.*)>/: \1/'
}
if [ -z "${3:-}" ]; then
    echo "no Qt6::Core include folders given: the catalogues' Qt includes are not checked"
elif [ -z "$core_headers" ]; then
    fail "no QtCore header folder among $3"
fi
for book in "${books[@]}"; do
    catalogue=("$book"/mod*.h "$book"/mod*.cpp)
    [ -e "${catalogue[0]}" ] || continue
    while IFS= read -r line; do
        included=${line#*: }
        file=${included##*/}
        # base/'s file reading is on Qt Core alone, for the catalogues to read files with.
        [[ $included == base/boundedfile.h ]] && continue
        if [[ $included != */* ]] || [[ $file != mod* ]]; then
            fail "$book/'s catalogue uses more than catalogues: $line"
        fi
    done < <(own_includes "${catalogue[@]}")
    [ -n "$core_headers" ] || continue
    while IFS= read -r line; do
        included=${line#*: }
        [ -f "$core_headers/${included#QtCore/}" ] || fail "$book/'s catalogue uses more of Qt than Qt Core: $line"
    done < <(system_includes "${catalogue[@]}")
done

if ((failures)); then
    echo "$failures include(s) cross the layers"
    exit 1
fi
echo "every include keeps to the layers"
