# Shared by tools/windows/build-qt, build, test and package. Sourced, not run.
#
# Everything built for Windows lives outside the work tree, in one cache folder:
#   qt-<version>-mingw-w64-<hash>/  Qt for Windows, named after Qt's version and a hash of
#                                   build-qt and the toolchain file, so that a change to either
#                                   builds it anew;
#   wine/                           a Wine prefix of our own, made by the first test run.

windows_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$windows_tools/../.." && pwd)
# Once chosen it is kept in the environment: the desktop test gives its programs a scratch
# XDG_CACHE_HOME of their own, and Wine must still find the prefix here.
cache=${ENCYCLOPEDIA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tervalos-encyclopedia}
export ENCYCLOPEDIA_CACHE=$cache

# The Qt built for Windows is the version Debian's own qt6-base-dev has, whose moc, rcc and uic
# serve as its host tools: they must be of the same version.
qt_debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
qt_version=${qt_debian_version%%+*}
qt_hash=$(cat "$windows_tools/build-qt" "$windows_tools/mingw-w64.cmake" | sha256sum | cut -c1-12)
qt_prefix=$cache/qt-$qt_version-mingw-w64-$qt_hash

# Where tools/windows/build puts the program and its tests.
windows_build_dir=${WINDOWS_BUILD_DIR:-$repo/build-windows}

# Installs the Debian packages named, where missing (as tools/setup.sh does for the Linux build).
install_missing() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0
    echo "Installing missing packages: ${missing[*]}"
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "These Debian packages are missing and neither root nor sudo is available:" >&2
            echo "  ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Prints how long the tool took, from the SECONDS bash counts.
report_time() {
    printf '%s: %dm%02ds\n' "$1" $((SECONDS / 60)) $((SECONDS % 60))
}

# Wine, for the tests: a prefix of our own in the cache folder (made by the first run, about
# 20 s), quiet (Wine's diagnostics off; the program's own messages do not reach the terminal
# under Wine anyway), 64-bit only.
export WINEPREFIX=$cache/wine WINEARCH=win64 WINEDEBUG=-all
wine_prepare() {
    [ -f "$WINEPREFIX/.made" ] && return 0
    install_missing wine wine64
    mkdir -p "$cache"
    (
        flock 9
        [ -f "$WINEPREFIX/.made" ] && exit 0
        echo "Making the Wine prefix $WINEPREFIX"
        rm -rf "$WINEPREFIX"
        # Without the .NET and HTML engines, which Wine would otherwise offer to download.
        WINEDLLOVERRIDES="mscoree,mshtml=" timeout 300 wineboot --init >"$cache/wine-prefix.log" 2>&1
        # A program that crashes ends with a backtrace rather than waiting at a crash dialog.
        timeout 60 wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD \
            /d 0 /f >>"$cache/wine-prefix.log" 2>&1
        timeout 60 wineserver -w
        touch "$WINEPREFIX/.made"
    ) 9>"$cache/wine.lock"
}

# Ends every Wine process of the prefix, and Wine's server with them.
wine_stop() {
    wineserver -k 2>/dev/null || true
    timeout 30 wineserver -w 2>/dev/null || true
}
