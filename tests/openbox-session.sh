#!/usr/bin/env bash
# Runs a command on a desktop of its own: a new virtual X display (Xvfb, on a free display number)
# with the openbox window manager, as Debian ships it. Ends both afterwards and gives the command's
# status; 77 (skipped) when Xvfb or openbox is missing.
# With --taskbar H, openbox keeps the bottom H pixels of the screen for a taskbar (its margin):
# maximised windows stop above it, as on a desktop with a panel.
#   openbox-session.sh [--screen WxH] [--taskbar H] COMMAND [ARGS...]
set -euo pipefail

screen=1280x1024
taskbar=0
while true; do
    case "${1:-}" in
    --screen) screen=$2; shift 2 ;;
    --taskbar) taskbar=$2; shift 2 ;;
    *) break ;;
    esac
done

for program in Xvfb openbox; do
    if ! command -v "$program" >/dev/null 2>&1; then
        echo "$program is missing (tools/setup.sh installs it)" >&2
        exit 77
    fi
done

scratch=$(mktemp -d)
server=
wm=
finish() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap finish EXIT

# Xvfb picks a free display itself and writes its number to the descriptor it is given.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
server=$!
for _ in $(seq 200); do
    [ -s "$scratch/display" ] && break
    kill -0 "$server" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
[ -s "$scratch/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"

# Debian's own configuration, not the user's: click to focus and raise, Alt+F4 closes.
export XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"
sed "s|<bottom>0</bottom>|<bottom>$taskbar</bottom>|" /etc/xdg/openbox/rc.xml >"$scratch/rc.xml"
openbox --sm-disable --config-file "$scratch/rc.xml" >"$scratch/openbox.log" 2>&1 &
wm=$!
# The test waits for the window manager to announce itself on the display.
export ENCYCLOPEDIA_WINDOW_MANAGER=openbox

status=0
"$@" || status=$?
exit "$status"
