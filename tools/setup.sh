# Shared by ./run and ./test: installs what is missing, then configures and builds.
# Sourced, not run: it leaves BUILD_DIR set for the caller.

BUILD_DIR=${BUILD_DIR:-build}

# Debian packages the build and the tests need: the compiler and Qt; libxcb for the front
# screen's taskbar state; the fonts the windows are laid out for; a virtual display with a window
# manager (and libxcb's input extension to click through it) for the desktop tests; and the tools
# that build and check the Debian package (dpkg-dev also gives Debian's hardening flags).
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libxcb1-dev fonts-liberation2
          xvfb xauth openbox libxcb-xtest0-dev
          dpkg-dev file desktop-file-utils appstream)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing missing packages: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        as_root=()
    elif command -v sudo >/dev/null 2>&1; then
        as_root=(sudo)
    else
        echo "These Debian packages are missing and neither root nor sudo is available:" >&2
        echo "  ${missing[*]}" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Warnings stop the build only in our own checks (.ci/run sets ENCYCLOPEDIA_WERROR=ON).
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DENCYCLOPEDIA_WERROR="${ENCYCLOPEDIA_WERROR:-OFF}" "${CMAKE_ARGS[@]}" >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
