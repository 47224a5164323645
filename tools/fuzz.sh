#!/usr/bin/env bash
# Runs every fuzz target of a build configured with -DKESTRUNE_FUZZ=ON for a bounded time,
# from its seed corpus; fails on the first crash or sanitizer report.
# Seeds come from tests/fuzz/corpus/<target>/ and, for the level-load target, from the game's own
# scene files and prefabs (tools/level_seeds.py). The longest input is the longest seed's length,
# at least 4096 bytes.
# Usage: tools/fuzz.sh <build dir> [seconds in all, shared evenly between the targets]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?build dir}" && pwd)"
seconds="${2:-60}"
shopt -s nullglob
targets=("$build"/fuzz/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $build/fuzz" >&2
  exit 1
fi
seconds=$(( seconds / ${#targets[@]} > 0 ? seconds / ${#targets[@]} : 1 ))
for target in "${targets[@]}"; do
  name="$(basename "$target")"
  name="${name#fuzz_}"
  work="$build/fuzz/$name"
  mkdir -p "$work/corpus" "$work/artifacts"
  cp -n "$root/tests/fuzz/corpus/$name/"* "$work/corpus/" 2>/dev/null || true
  if [ "$name" = level_load ]; then
    python3 "$root/tools/level_seeds.py" "$root/game" "$work/corpus"
  fi
  longest="$(find "$work/corpus" -type f -printf '%s\n' | sort -n | tail -n 1)"
  max_len=$(( ${longest:-0} > 4096 ? longest : 4096 ))
  echo "fuzzing $name for ${seconds}s (inputs up to $max_len bytes)"
  # Standard output carries the engine's log echo: closed to keep the run fast. The log history
  # grows with every input, which would start a leak scan after each one: the unit tests under
  # AddressSanitizer check for leaks instead.
  (cd "$root/game" && "$target" -max_total_time="$seconds" -max_len="$max_len" -close_fd_mask=1 -detect_leaks=0 \
      -artifact_prefix="$work/artifacts/" "$work/corpus")
done
