#!/bin/sh
# The one-term search over the full drugs database from the click in the real window, as a user
# waits for it: the demo library written into a fresh folder beside a copy of the program, its
# PHYTO drugs replaced by the benchmarks' full drugs database (2,999 records, 96 MB, with its
# name index; velorin_full_drug_folder), the data file read once so that it lies in the page
# cache. The program started under Xvfb (1280x1024), the search screen opened from the main
# window's menu "Repertorium", "Extensivsuche" clicked off (page 2 not searched; the demo starts
# with it on) unless asked for, "Zimtrinde" typed into the first term box (no record holds it);
# then "&Suchen" clicked, as many times as asked, by an xdotool that velorin_bild_warten started
# before its clock and tells to click, while it grabs a strip of the screen where the message
# comes up every millisecond: the time from the click sent to the first grab that shows the
# message "... war erfolglos ..." (the strip's last change, after which it stays unchanged for
# 300 ms). Each message is answered with Enter
# before the next click. With the card asked for, before each timed search a search for "Magen"
# shows its first hit on record card page 1, which stays on screen with its progress bar, and the
# search screen is raised again over it; "Zimtrinde" is then typed anew.
#
#     bench/search_click.sh [build folder] [searches] [page 2: 0 or 1] [card: 0 or 1] [program]
#
# Defaults: build, 5 searches, 0, 0, the build's src/velorin (give another build's program to time
# that one on the same folder). Needs Xvfb, xdotool and xwininfo, and the targets velorin,
# velorin_demodata, velorin_full_drug_folder and velorin_bild_warten built. Prints each search's
# seconds with the load average before it, then min / median / max. Run it on a quiet machine:
# the program and the X server share the processor with whatever else runs.
set -eu

build=${1:-build}
suchen=${2:-5}
seite2=${3:-0}
karte=${4:-0}
programm=${5:-$build/src/velorin}
for ziel in tools/velorin_demodata bench/velorin_full_drug_folder bench/velorin_bild_warten; do
    [ -x "$build/$ziel" ] || { echo "missing: $build/$ziel (build it first)" >&2; exit 2; }
done
[ -x "$programm" ] || { echo "missing: $programm (build the target velorin)" >&2; exit 2; }
for werkzeug in Xvfb xdotool xwininfo; do
    command -v "$werkzeug" >/dev/null || { echo "missing: $werkzeug" >&2; exit 2; }
done

ordner=$(mktemp -d /tmp/velorin-suche-XXXXXX)
. "$(dirname "$0")/x_session.sh"
wurzel=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')

"$build/bench/velorin_full_drug_folder" "$ordner"
cp "$programm" "$ordner/velorin"
cat "$ordner/DATV1.MED" >/dev/null

# Waits up to 10 s until no visible window's title matches.
weg() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "window \"$1\" stays" >&2
    return 1
}

"$ordner/velorin" >/dev/null 2>&1 &
ppid_=$!
haupt=$(fenster "V e l o r i n  professional")
sleep 1
# The menu "Repertorium" of the main window's menu bar.
xdotool mousemove --window "$haupt" 486 9 click 1
suche=$(fenster "VOLLTEXT-SUCHE")
sleep 1
# The window has no frame: at the screen's top left. "Extensivsuche", then the first term box.
[ "$seite2" = 1 ] || xdotool mousemove --window "$suche" 373 256 click 1
sleep 0.5
# The first term box's text replaced by the term given.
begriff() {
    xdotool mousemove --window "$suche" 150 105 click --repeat 3 1
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
    sleep 0.5
}
begriff Zimtrinde
sleep 0.5

zeiten=""
for suche_nr in $(seq "$suchen"); do
    if [ "$karte" = 1 ]; then
        begriff Magen
        xdotool mousemove --window "$suche" 382 57 click 1
        fenster "Seite 1" >/dev/null
        sleep 1
        xdotool windowraise "$suche"
        sleep 0.5
        begriff Zimtrinde
    fi
    last=$(cut -d' ' -f1-3 /proc/loadavg)
    # The message box comes up over the search screen at the screen's left, 210 pixels down;
    # the strip lies in its text, over term boxes that stay as they are while the search runs.
    sekunden=$("$build/bench/velorin_bild_warten" "$wurzel" 60 222 400 20 300 \
        mousemove --window "$suche" 382 57 click 1)
    echo "search $suche_nr: $sekunden s (load average $last)"
    zeiten="$zeiten $sekunden"
    fenster "^ Velorin$" >/dev/null
    xdotool key Return
    weg "^ Velorin$"
    sleep 1
done
echo "$zeiten" | tr ' ' '\n' | grep . | sort -n | awk '
    { z[NR] = $1 }
    END { printf "min / median / max: %s / %s / %s s over %d searches\n", z[1], z[int((NR + 1) / 2)], z[NR], NR }'
