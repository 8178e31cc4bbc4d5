#!/usr/bin/env bash
# The Debian package: packs the build with CPack, checks the package's fields and file list,
# validates its desktop entry and metainfo, unpacks it into a scratch root and starts the
# unpacked program headless for a few seconds.
#
#   package_test.sh <build-folder> <version>
#
# Exits with 77 (skipped) when a tool it needs is missing; ./test installs them all.
set -euo pipefail

usage="usage: package_test.sh <build-folder> <version>"
build=$(cd "${1:?$usage}" && pwd)
version=${2:?$usage}
name=tervalos-encyclopedia
id=org.tervalo.encyclopedia
sizes=(16 22 24 32 48 64 128 256)

missing=()
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-parsechangelog file readelf desktop-file-validate appstreamcli timeout; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if ((${#missing[@]})); then
    echo "SKIP: missing tools: ${missing[*]}"
    exit 77
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/$name-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

failures=0
pass() { echo "ok   $*"; }
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}
check() { # check <description> <command...>
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

echo "== Packing $build"
(cd "$build" && cpack -G DEB --config CPackConfig.cmake -B "$scratch/out") >"$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log"; echo "FAIL cpack"; exit 1; }
debs=("$scratch"/out/*.deb)
if ((${#debs[@]} != 1)) || [ ! -f "${debs[0]}" ]; then
    cat "$scratch/cpack.log"
    echo "FAIL expected one package, found: ${debs[*]}"
    exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"

echo "== Control fields"
field() { dpkg-deb -f "$deb" "$1"; }
depends=$(field Depends)
echo "Depends: $depends"
check "Package is $name" test "$(field Package)" = "$name"
check "Version is the project's ($version)" test "$(field Version)" = "$version"
check "Section is utils" test "$(field Section)" = utils
check "Maintainer is set" test -n "$(field Maintainer)"
check "Description has a synopsis and a long text" \
    test "$(field Description | wc -l)" -gt 1
# The packages' names alone, one a line.
names=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation2; do
    check "depends on $package" grep -qxF "$package" <<<"$names"
done
# Qt's Wayland platform is recommended, never required: on X11 and through XWayland the program
# runs without it.
check "recommends qt6-wayland" test "$(field Recommends)" = qt6-wayland
check "does not depend on qt6-wayland" bash -c '! grep -qxF qt6-wayland <<<"$1"' _ "$names"

echo "== File list"
# Every file the package holds, with its mode: exactly these and no others.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $6 }' | sort >"$scratch/files"
{
    echo "-rwxr-xr-x ./usr/bin/$name"
    echo "-rw-r--r-- ./usr/share/applications/$id.desktop"
    echo "-rw-r--r-- ./usr/share/metainfo/$id.metainfo.xml"
    echo "-rw-r--r-- ./usr/share/doc/$name/copyright"
    echo "-rw-r--r-- ./usr/share/doc/$name/changelog.gz"
    echo "-rw-r--r-- ./usr/share/man/man1/$name.1.gz"
    for size in "${sizes[@]}"; do
        echo "-rw-r--r-- ./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
        echo "-rw-r--r-- ./usr/share/icons/hicolor/${size}x${size}@2/apps/$id.png"
    done
} | sort >"$scratch/expected"
if diff -u "$scratch/expected" "$scratch/files"; then
    pass "file list: program, desktop entry, metainfo, copyright, changelog, manual page, ${#sizes[@]} icon sizes at 1x and 2x"
else
    fail "file list differs from the expected one (diff above: - expected, + packed)"
fi
check "every file and folder belongs to root" \
    test -z "$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')"

echo "== Unpacking into $scratch/root"
root=$scratch/root
dpkg-deb -x "$deb" "$root"

echo "== Changelog and manual page"
zcat "$root/usr/share/doc/$name/changelog.gz" >"$scratch/changelog"
check "the changelog's latest entry is this version" \
    test "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$version"
check "the manual page names the program" \
    grep -q "^\.TH TERVALOS-ENCYCLOPEDIA 1 " <(zcat "$root/usr/share/man/man1/$name.1.gz")

echo "== Icons"
for size in "${sizes[@]}"; do
    for scale in 1 2; do
        folder=${size}x${size}
        ((scale == 2)) && folder+=@2
        pixels=$((size * scale))
        icon=$root/usr/share/icons/hicolor/$folder/apps/$id.png
        check "icon $folder is a $pixels x $pixels PNG" \
            grep -q "PNG image data, $pixels x $pixels," <<<"$(file -b "$icon")"
    done
done

echo "== Desktop entry and metainfo"
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
echo "\$ desktop-file-validate $id.desktop"
if output=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$output" ]; then
    pass "desktop-file-validate: no errors, no warnings"
else
    echo "$output"
    fail "desktop-file-validate"
fi
echo "\$ appstreamcli validate --no-net --pedantic $id.metainfo.xml"
if appstreamcli validate --no-net --pedantic --no-color "$metainfo"; then
    pass "appstreamcli validate: no errors, no warnings"
else
    fail "appstreamcli validate"
fi
check "desktop entry starts the packed program" grep -qx "Exec=$name" "$desktop"
check "desktop entry names the packed icon" grep -qx "Icon=$id" "$desktop"
check "desktop entry ties the program's windows to it" grep -qx "StartupWMClass=$name" "$desktop"
check "metainfo's id is the desktop entry's name" grep -q "<id>$id</id>" "$metainfo"
check "metainfo launches the desktop entry" \
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"

echo "== The unpacked program"
program=$root/usr/bin/$name
check "the program is stripped" grep -q ", stripped" <<<"$(file -b "$program")"
check "the program sets no library search path of its own (RPATH, RUNPATH)" \
    test -z "$(readelf -d "$program" | grep -E 'R(UN)?PATH' || true)"
# Hardened as every Debian package is (what hardening-check looks for), read off the binary.
readelf -hdlW --dyn-syms "$program" >"$scratch/elf"
check "hardened: a position-independent executable (PIE)" \
    grep -qE 'Type: +DYN .*Position-Independent|FLAGS_1\).*PIE' "$scratch/elf"
check "hardened: relocations read-only after start (RELRO)" grep -q 'GNU_RELRO' "$scratch/elf"
check "hardened: bound at start (BIND_NOW)" grep -qE '\(FLAGS\).*BIND_NOW|FLAGS_1\).* NOW' "$scratch/elf"
check "hardened: stack protector" grep -q '__stack_chk_fail' "$scratch/elf"
# The program makes no C library call whose buffer size the compiler knows, so there is no
# checked call (__*_chk) to read off the binary: the flag is read off the build's commands.
commands=$build/compile_commands.json
program_objects() { grep '"command"' "$commands" | grep -E 'CMakeFiles/(encyclopedia|tervalos-encyclopedia)\.dir/'; }
check "hardened: every source of the program compiled with _FORTIFY_SOURCE" \
    test -s "$commands" -a -n "$(program_objects)" -a -z "$(program_objects | grep -v -- '-D_FORTIFY_SOURCE=' || true)"
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
status=0
(cd "$scratch" && env -u LD_LIBRARY_PATH HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" \
    XDG_RUNTIME_DIR="$scratch/runtime" \
    QT_QPA_PLATFORM=offscreen timeout 3 "$program") >"$scratch/run.log" 2>&1 || status=$?
if [ -s "$scratch/run.log" ]; then
    echo "its output:"
    sed 's/^/    /' "$scratch/run.log"
fi
if ((status == 124)); then
    pass "the program ran headless for 3 seconds and was still running"
else
    fail "the program ended by itself after less than 3 seconds, with status $status"
fi

echo
if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
