#!/usr/bin/env bash
# Every speed and memory budget of docs/performance.md, measured for one build, with the load average beside each:
#   bench/all_budgets.sh [BUILD]            (build/release by default; about twenty minutes)
# Each part prints its own figures and then a line that says, against its budget, how many scenes are over.
# The launch against tuxpaint needs that program (the Debian package tuxpaint); it is timed by the build's first-frame
# (bench/first_frame), or by LAUNCH_TIMER, run as `TOOL COMMAND...`, printing "first_frame_ms N".
set -eu
build=${1:-build/release}
bin=$build/bin
here=$(dirname "$0")

part() { printf '\n== %s (load %s)\n' "$1" "$(cut -d' ' -f1-3 /proc/loadavg)"; }
benchmark() { "$bin/benchmarks" --benchmark_filter="$1" 2>/dev/null; }

part "Every screen untouched (under 12% of a core, the median under 6%, the still consent notice under 1%) and its peak memory (under 64 MiB)"
python3 "$here/idle_screens.py" --runs 3 --jobs 4 "$bin/tiny-whisk" | tee /tmp/all_budgets.idle.$$
awk '/%  \(runs/ { share = $2 + 0; peak = $0; sub(/.*peak /, "", peak); peak += 0;
       if (share >= 12) over++; if (peak >= 64) heavy++; if ($1 == "frame/consent") still = share }
     END { printf "over 12%%: %d; the consent notice: %.1f%%; over 64 MiB: %d\n", over, still, heavy }' \
  /tmp/all_budgets.idle.$$
rm -f /tmp/all_budgets.idle.$$

part "A whole frame drawn with 2,000 stamps (under 12 ms of CPU), three runs"
for run in 1 2 3; do benchmark '^wholeFrameWithStamps/' | grep '^wholeFrame' || echo "run $run failed"; done

part "A scene change (mean of fifty under 35 ms, none over 70)"
benchmark '^sceneChange/' | grep '^sceneChange' |
  awk '{ print; mean = $2 + 0; slowest = $0; sub(/.*slowestMs=/, "", slowest); slowest += 0;
         if (mean >= 35) slow++; if (slowest >= 70) slowest_over++ }
       END { printf "means over 35 ms: %d; slowest over 70 ms: %d\n", slow, slowest_over }'

part "The first scene of a process (under 100 ms), three processes each"
benchmark '^firstScene/' | grep '^firstScene' |
  awk '{ print; if ($2 + 0 >= 100) over++ } END { printf "over 100 ms: %d\n", over }'

part "Resident memory over 200 scene changes (no growth)"
benchmark '^memoryOverSceneChanges' | grep '^memory' || echo "failed"

part "Launch to the first frame against tuxpaint's (under 0.45 of it in every one of ten pairs)"
timer=${LAUNCH_TIMER:-$bin/first-frame}
if [ -x "$timer" ] && command -v tuxpaint >/dev/null; then
  first() { RUNS=1 "$timer" "$@" | sed -n 's/^first_frame_ms \([0-9.]*\).*/\1/p'; }
  for pair in $(seq 10); do
    ours=$(first "$bin/tiny-whisk")
    theirs=$(first tuxpaint --windowed --1280x720 --nolockfile)
    echo "pair $pair: $ours ms against $theirs ms, $(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }') (load $(cut -d' ' -f1 /proc/loadavg))"
  done
else
  echo "skipped: install tuxpaint, and build first-frame (it needs the X11 headers) or set LAUNCH_TIMER"
fi
