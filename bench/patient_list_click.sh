#!/bin/sh
# The patient list of a large practice from the click in the real window, as a user waits for it:
# the demo library written into a fresh folder beside a copy of the program, its patient table
# filled up to the cards asked for (shaped as the benchmarks' cards: addresses, an invoice of two
# to six fee lines, notes of up to 2,000 characters), the file read once so that it lies in the
# page cache; then for each start the program started afresh under Xvfb (1280x1024), the card
# window opened from the main window's menu "Kartei", and "&PatientenListe" pressed (Alt+P, sent
# by an xdotool that velorin_bild_warten started before its clock and tells to press it) while
# velorin_bild_warten grabs the list box's pixels every millisecond: the time from the key sent
# to the first grab that shows the filled list (the list box's last change, after which it stays
# unchanged for half a second).
#
#     bench/patient_list_click.sh [build folder] [starts] [cards]
#
# Defaults: build, 5 starts, 100000 cards. Needs Xvfb and xdotool, and the targets velorin,
# velorin_demodata, velorin_kartei_fuellen and velorin_bild_warten built. Prints each start's
# seconds with the load average before it, then min / median / max. Run it on a quiet machine:
# the program and the X server share the processor with whatever else runs.
set -eu

. "$(dirname "$0")/large_practice_click.sh"

klicken() {
    # The menu "Kartei" of the main window's menu bar.
    xdotool mousemove --window "$1" 559 9 click 1
    karte=$(fenster "PATIENTEN-KARTEI")
    sleep 1
    xdotool windowfocus --sync "$karte" 2>/dev/null || true
    # The card window's list box: twips 120, 4950, 2565 x 3360 at 15 twips a pixel.
    "$build/bench/velorin_bild_warten" "$karte" 8 330 171 224 500 key alt+p
}
messen
