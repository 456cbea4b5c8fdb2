#!/usr/bin/env bash
# Runs every fuzzer built in BUILD_DIR for SECONDS on its committed corpus (fuzz/<area>/corpus),
# all at once.
# A crash, a sanitizer report or an input taking over a second fails the run; what a
# fuzzer finds stays in a scratch folder and is printed.
set -euo pipefail
build=${1:?build dir}
seconds=${2:-30}
root=$(cd "$(dirname "$0")" && pwd)
mapfile -t fuzzers < <(find "$build/fuzz" -maxdepth 3 -type f -executable -name 'fuzz_*' | sort)
if [[ ${#fuzzers[@]} -eq 0 ]]; then
  echo "no fuzzers built"
  exit 0
fi
# Font caches of the system libraries live until exit; they are not Lumio's leaks.
export LSAN_OPTIONS="suppressions=$root/../tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export QT_QPA_PLATFORM=offscreen
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
pids=()
for f in "${fuzzers[@]}"; do
  name=$(basename "$f")
  # Seeds live beside the fuzzer's source: fuzz/<area>/corpus.
  area=$(basename "$(dirname "$f")")
  corpus="$root/$area/corpus"
  mkdir -p "$scratch/$name"
  [[ -d "$corpus" ]] || corpus=""
  "$f" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=4096 -print_final_stats=0 \
    -artifact_prefix="$scratch/$name/" "$scratch/$name" $corpus >"$scratch/$name.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  name=$(basename "${fuzzers[$i]}")
  if wait "${pids[$i]}"; then
    echo "fuzz: $name ok ($(grep -o 'cov: [0-9]*' "$scratch/$name.log" | tail -1))"
  else
    echo "fuzz: $name FAILED"
    tail -40 "$scratch/$name.log"
    ls "$scratch/$name/" || true
    failed=1
  fi
done
exit $failed
