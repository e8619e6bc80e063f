#!/usr/bin/env bash
# Scene changes of two builds, scene by scene in turn, so that both meet the same load:
#   bench/scene_changes_side_by_side.sh OLD_BUILD NEW_BUILD [ID...]
# For each scene: its mean change and slowest of fifty in each build, and the load average before them. No scene
# given: every scene.
set -eu
old=$1 new=$2
shift 2
scenes=("$@")
[ ${#scenes[@]} -eq 0 ] && mapfile -t scenes < <("$new/bin/tiny-whisk" --list-scenes | tr ' ' '\n' | grep .)
change() {
  "$1/bin/benchmarks" --benchmark_filter="^sceneChange/$2/" 2>/dev/null |
    sed -n 's|^sceneChange/[^ ]* *\([0-9.]*\) ms .*slowestMs=\([0-9.]*\).*|\1 \2|p'
}
printf '%-36s %-6s %-18s %s\n' scene load old new
for scene in "${scenes[@]}"; do
  load=$(cut -d' ' -f1 /proc/loadavg)
  printf '%-36s %-6s %-18s %s\n' "$scene" "$load" "$(change "$old" "$scene")" "$(change "$new" "$scene")"
done
