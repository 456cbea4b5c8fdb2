#!/usr/bin/env bash
# Runs the built Markdown builder fuzzer for SECONDS on its committed seed corpus; builds
# nothing. A crash, a sanitizer report or an input taking over two seconds fails the run.
# Usage: fuzz/run-markdown.sh SECONDS [BUILD_DIR]   (BUILD_DIR defaults to build/fuzz)
set -euo pipefail
seconds=${1:?seconds}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${2:-$root/build/fuzz}
fuzzer="$build/fuzz/markdown/fuzz_markdown_builder"
if [[ ! -x "$fuzzer" ]]; then
  echo "fuzz_markdown_builder is not built in $build (cmake --preset fuzz && cmake --build --preset fuzz)" >&2
  exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/corpus" "$scratch/found"
if QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$root/fuzz/markdown/lsan.supp" "$fuzzer" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=4096 \
  -max_len=8192 -print_final_stats=1 -artifact_prefix="$scratch/found/" \
  "$scratch/corpus" "$root/fuzz/markdown/corpus" >"$scratch/log" 2>&1; then
  tail -n 3 "$scratch/log"
  exit 0
fi
tail -n 40 "$scratch/log"
for f in "$scratch"/found/*; do
  [[ -e "$f" ]] && { echo "input: $f"; od -c "$f" | head -20; }
done
exit 1
