#!/usr/bin/env bash
# Screenshots of the app's screens as a user meets them: real windows under a window manager
# (openbox) with a top panel (tint2), on Xvfb, light and dark, at 1366x768 and 1920x1080.
# Run by hand after a dev build; the pictures go to build/dev/test-output/desktop-shots/.
#
#   bash scripts/desktop-shots.sh            (apt-get install openbox tint2 first, if missing)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
for tool in Xvfb openbox tint2; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (apt-get install xvfb openbox tint2)" >&2; exit 1; }
done
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
cmake --build --preset dev -j2 --target desktop_shots
shots=build/dev/bin/desktop_shots
out=build/dev/test-output/desktop-shots
work=$(mktemp -d)
pids=()
stop() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; pids=(); }
trap 'stop; rm -rf "$work"' EXIT

# A 32 px panel along the top, reserving its room (the work area starts below it), with a clock.
cat >"$work/tint2rc" <<'RC'
panel_items = TC
panel_position = top center horizontal
panel_size = 100% 32
panel_layer = top
strut_policy = follow_size
panel_background_id = 1
rounded = 0
border_width = 0
background_color = #242428 100
task_font_color = #ffffff 100
time1_format = %a %H:%M
time1_font = sans 10
clock_font_color = #ffffff 100
RC

display=77
for size in 1366x768 1920x1080; do
  for look in light dark; do
    Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
    DISPLAY=":$display" openbox >/dev/null 2>&1 &
    pids+=($!)
    DISPLAY=":$display" tint2 -c "$work/tint2rc" >/dev/null 2>&1 &
    pids+=($!)
    sleep 1.5
    DISPLAY=":$display" "$shots" "$out/$size-$look" "$look"
    stop
    sleep 0.5
  done
done
echo "screenshots in $out"
