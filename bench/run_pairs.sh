#!/bin/sh
# Whole runs of the benchmark suite, one after the other, and the table of their pairs for
# bench/README.md: for every benchmark that measures a job against its floor in the same rounds
# (the counters Job_ms, Grundlinie_ms and Verhaeltnis), the ratio of each run with min / median /
# max, the medians of both sides in each run, and how far each side varied between the runs
# ((max - min) / min), so that the notes can say which side varies; and the load average before
# and after each run.
#
#     bench/run_pairs.sh [build folder] [runs] [output folder] [velorin_bench options...]
#
# Defaults: build, 3 runs, a new folder under /tmp. Further arguments go to every run, e.g.
# --benchmark_filter=Schnellsuche. Each run's console output and JSON stay in the output folder
# (run1.txt, run1.json, ...); the table is printed and written to pairs.md there. Run it on a
# quiet machine, nothing else running: a pair puts the load on both sides alike, but a load that
# comes and goes within a round still falls on one.
set -eu

build=${1:-build}
runs=${2:-3}
out=${3:-$(mktemp -d /tmp/velorin-pairs-XXXXXX)}
if [ $# -ge 3 ]; then shift 3; else shift $#; fi
bench="$build/bench/velorin_bench"
[ -x "$bench" ] || { echo "missing: $bench (build the target velorin_bench)" >&2; exit 2; }
command -v python3 >/dev/null || { echo "missing: python3" >&2; exit 2; }
mkdir -p "$out"

for i in $(seq "$runs"); do
    vorher=$(cut -d' ' -f1-3 /proc/loadavg)
    beginn=$(date +%H:%M:%S)
    if ! "$bench" --benchmark_out="$out/run$i.json" --benchmark_out_format=json "$@" \
        >"$out/run$i.txt" 2>&1; then
        echo "run $i: velorin_bench ended with an error (see run$i.txt)" >&2
    fi
    nachher=$(cut -d' ' -f1-3 /proc/loadavg)
    echo "$i $beginn $(date +%H:%M:%S) $vorher $nachher" >>"$out/load.txt"
    echo "run $i: $beginn to $(date +%H:%M:%S), load average $vorher before, $nachher after" >&2
done

python3 - "$out" "$runs" <<'EOF' | tee "$out/pairs.md"
import json, statistics, sys

out, runs = sys.argv[1], int(sys.argv[2])
pairs = {}  # name -> per run (ratio, job ms, floor ms)
order = []
for i in range(1, runs + 1):
    try:
        with open(f"{out}/run{i}.json") as f:
            data = json.load(f)
    except (OSError, ValueError):
        print(f"run {i}: no results (run{i}.json missing or cut short)", file=sys.stderr)
        continue
    for b in data["benchmarks"]:
        if "Verhaeltnis" not in b or b.get("run_type") == "aggregate":
            continue
        name = b["name"].replace("/iterations:1/manual_time", "")
        if name not in pairs:
            pairs[name] = [None] * runs
            order.append(name)
        pairs[name][i - 1] = (b["Verhaeltnis"], b["Job_ms"], b["Grundlinie_ms"])

def spread(values):
    return (max(values) - min(values)) / min(values) * 100 if min(values) > 0 else 0

def fmt(x):
    return f"{x:.2f}" if x < 100 else f"{x:.0f}"

print("| run | from | to | load average before (1, 5, 15 min) | after |")
print("|---|---|---|---|---|")
with open(f"{out}/load.txt") as f:
    for line in f:
        p = line.split()
        print(f"| {p[0]} | {p[1]} | {p[2]} | {' '.join(p[3:6])} | {' '.join(p[6:9])} |")
print()
print("| benchmark | ratio per run | min / median / max | job ms per run | floor ms per run "
      "| job varies | floor varies |")
print("|---|---|---|---|---|---|---|")
for name in order:
    r = [x for x in pairs[name] if x is not None]
    ratios = [x[0] for x in r]
    jobs = [x[1] for x in r]
    floors = [x[2] for x in r]
    print(f"| `{name}` | {', '.join(fmt(x) for x in ratios)} "
          f"| {fmt(min(ratios))} / {fmt(statistics.median(ratios))} / {fmt(max(ratios))} "
          f"| {', '.join(fmt(x) for x in jobs)} | {', '.join(fmt(x) for x in floors)} "
          f"| {spread(jobs):.0f} % | {spread(floors):.0f} % |")
EOF
echo "runs and table in $out" >&2
