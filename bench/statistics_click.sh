#!/bin/sh
# The statistics' count over a large practice from the key in the real window, as a user waits
# for it: the demo library written into a fresh folder beside a copy of the program, its patient
# table filled up to the cards asked for (shaped as the benchmarks' cards), the file read once so
# that it lies in the page cache; then for each start the program started afresh under Xvfb
# (1280x1024), the statistics window opened from the main window's menu "Toolbox", "A12-" typed
# into its entry and "&Nur zählen" pressed (Alt+N, sent by an xdotool that velorin_bild_warten
# started before its clock and tells to press it) while velorin_bild_warten grabs the count
# label's pixels every millisecond: the time from the key sent to the first grab that shows the
# final count (the label's last change, after which it stays unchanged for half a second).
#
#     bench/statistics_click.sh [build folder] [starts] [cards]
#
# Defaults: build, 5 starts, 100000 cards. Needs Xvfb and xdotool, and the targets velorin,
# velorin_demodata, velorin_kartei_fuellen and velorin_bild_warten built. Prints each start's
# seconds with the load average before it, then min / median / max. Run it on a quiet machine:
# the program and the X server share the processor with whatever else runs.
set -eu

. "$(dirname "$0")/large_practice_click.sh"

klicken() {
    # The menu "Toolbox" of the main window's menu bar, and its item "&Statistik".
    xdotool mousemove --window "$1" 409 9 click 1
    sleep 1
    xdotool mousemove --window "$1" 433 338 click 1
    statistik=$(fenster "STATISTIK")
    sleep 1
    xdotool windowfocus --sync "$statistik" 2>/dev/null || true
    xdotool type --delay 20 "A12-"
    # The count label: twips 1980, 1545, 2325 x 345 at 15 twips a pixel.
    "$build/bench/velorin_bild_warten" "$statistik" 132 103 155 23 500 key alt+n
}
messen
