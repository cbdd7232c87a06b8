#!/usr/bin/env bash
# How much of one core the whole application uses, measured from /proc/<pid>/stat (user + system time)
# over 60 s, on an X server of its own (Xvfb, openbox and a tray):
#   - while it tracks a document (a Blender window in front), the popover closed;
#   - while it tracks nothing.
#
#   bench/tracking-cpu.sh [path/to/tolm] [seconds]
#
# Needs Xvfb, openbox, trayer, xterm, xdotool and sqlite3 (deps/debian-packages.txt).
#
# Where the time goes while tracking (perf record --call-graph dwarf over 60 s, 2 s ticks, in an
# XEmbed tray). First profile: 0.13 % of a core under load, 44 % of it repainting the tray icon every
# second at six sizes (each with a linear search for the font size); the icon became an icon engine that
# draws only the size the tray shows. Then today's total was read from the store every second (13 %,
# now only after a change).
# On a quiet machine that left 0.16-0.17 % while tracking. Of it, the once-a-second repaint of Qt's
# XEmbed icon window took 38 % (the widget's repaint, a wait for the X server in its backing store and
# the flush 20 %, the time drawn with a new text layout 17 %), the 2-second tick 14 %, the live update
# 16 % (the heartbeat 6.5 %, the clock's time zone 4 %); the tick and the live timer woke the process
# 6 ms apart. Now: the time is put together from characters drawn once and goes straight into the
# icon's window (one image request, no round trip; X11TrayIconPresenter); the repeating timers of a
# second or more are coarse, so one wake-up serves the tick, the live timer and the idle check; the
# live update counts in UTC and reads no time-zone rules.
# Measured on a quiet machine (load average 0.0 while measuring): over 120 s, tracking 0.06-0.07 %
# and not tracking 0.02-0.03 % (three runs); over 60 s, 0.08 % and 0.02 %.
# Per source now, while tracking: the 2-second tick 30 % (reading the window list from the X server),
# the event loop and its timers 24 %, the time drawn and put into the icon 12 %, the heartbeat written
# every 15 s 11 % (QSettings locks, writes and syncs the whole settings file: the next thing to make
# lighter), the live update 11 % (most of it the running time counted from a start in local time, since
# mended: a new session starts in UTC), the tray's look and tooltip 7 %, the idle check 2 %.
# The measurements begin after the start-up backup (90 s after start), which before fell into the
# tracking minute.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tolm=${1:-$here/build/tolm}
seconds=${2:-60}
[[ -x $tolm ]] || { echo "no program at $tolm (build it first, or give its path)" >&2; exit 2; }
for tool in Xvfb openbox trayer xterm xdotool sqlite3; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A free display number.
display=
for n in $(seq 300 399); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    display=:$n
    break
done
[[ -n $display ]] || { echo "no free display number" >&2; exit 2; }

Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
export DISPLAY=$display
openbox --sm-disable >/dev/null 2>&1 & pids+=($!)
sleep 1
trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1 & pids+=($!)
sleep 1

home=$work/home
mkdir -p "$home/config/Tolm" "$home/data" "$home/runtime"
chmod 700 "$home/runtime"
printf '[General]\nonboardingComplete=true\n' > "$home/config/Tolm/Tolm.conf"
store=$home/data/MORVANETolm/morvanetolm.store

env -i PATH="$PATH" HOME="$home" DISPLAY="$display" XDG_SESSION_TYPE=x11 \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
    DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent "$tolm" >"$work/tolm.log" 2>&1 & app=$!
pids+=($app)
started=$SECONDS
# Someone at work: a little input now and then, so that the idle threshold never ends the session.
( while sleep 15; do xdotool mousemove_relative -- 1 0 mousemove_relative -- -1 0 >/dev/null 2>&1 || true; done ) &
pids+=($!)

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Percent of one core over `seconds`.
measure() {
    local start end
    start=$(cpu_ticks "$app")
    sleep "$seconds"
    end=$(cpu_ticks "$app")
    awk -v t=$((end - start)) -v hz="$ticks_per_second" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

open_session() { sqlite3 "$store" "SELECT COUNT(*) FROM WorkSession WHERE endedAt IS NULL" 2>/dev/null || echo 0; }

# Not tracking: a plain terminal in front.
xterm -T "shell" -e sleep 100000 & pids+=($!)
sleep 3
xdotool search --name '^shell$' | head -1 | xargs -r xdotool windowactivate >/dev/null 2>&1 || true
sleep 5
# The automatic backup 90 s after start runs once; it is no part of the steady cost measured here.
while (( SECONDS - started < 100 )); do sleep 1; done
idle=$(measure)

# Tracking: a Blender document in front.
xterm -class Blender -T "Scene.blend - Blender 4.1" -e sleep 100000 & pids+=($!)
for _ in $(seq 100); do
    xdotool search --class Blender | head -1 | xargs -r xdotool windowactivate >/dev/null 2>&1 || true
    [[ $(open_session) -ge 1 ]] && break
    sleep 0.3
done
[[ $(open_session) -ge 1 ]] || { echo "tracking did not start:" >&2; cat "$work/tolm.log" >&2; exit 1; }
sleep 5
tracking=$(measure)

echo "CPU of one core over ${seconds} s (Xvfb, openbox, trayer; popover closed):"
echo "  tracking a document: ${tracking} %"
echo "  not tracking:        ${idle} %"
