# Sourced by the timing scripts of a large practice's patient cards, with their arguments: the
# build folder ($build, default build), the starts ($starts, 5) and the cards ($karten, 100000). It
# checks the targets and tools, makes a fresh work folder under /tmp ($ordner) with
# a copy of the program, the demo library and the patient table filled up to $karten cards
# (shaped as the benchmarks' cards), reads that file once so that it lies in the page cache, and
# starts the X server (x_session.sh). messen then starts the program afresh $starts times,
# calls klicken (the caller's: opens its window and prints the seconds velorin_bild_warten
# measured) with the main window's id, prints each start's seconds with the load average before
# it, and min / median / max.
build=${1:-build}
starts=${2:-5}
karten=${3:-100000}
for ziel in src/velorin tools/velorin_demodata bench/velorin_kartei_fuellen \
    bench/velorin_bild_warten; do
    [ -x "$build/$ziel" ] || { echo "missing: $build/$ziel (build it first)" >&2; exit 2; }
done
for werkzeug in Xvfb xdotool; do
    command -v "$werkzeug" >/dev/null || { echo "missing: $werkzeug" >&2; exit 2; }
done

ordner=$(mktemp -d /tmp/velorin-klick-XXXXXX)
. "$(dirname "$0")/x_session.sh"

cp "$build/src/velorin" "$ordner/"
"$build/tools/velorin_demodata" "$ordner" >/dev/null
"$build/bench/velorin_kartei_fuellen" "$ordner/VELPAT.sqlite" "$karten"
cat "$ordner/VELPAT.sqlite" >/dev/null

messen() {
    zeiten=""
    for start in $(seq "$starts"); do
        last=$(cut -d' ' -f1-3 /proc/loadavg)
        "$ordner/velorin" >/dev/null 2>&1 &
        ppid_=$!
        haupt=$(fenster "V e l o r i n  professional")
        sleep 1
        sekunden=$(klicken "$haupt")
        echo "start $start: $sekunden s (load average $last)"
        zeiten="$zeiten $sekunden"
        kill "$ppid_"
        wait "$ppid_" 2>/dev/null || true
        ppid_=""
        sleep 1
    done
    echo "$zeiten" | tr ' ' '\n' | grep . | sort -n | awk '
        { z[NR] = $1 }
        END { printf "min / median / max: %s / %s / %s s over %d starts\n", z[1], z[int((NR + 1) / 2)], z[NR], NR }'
}
