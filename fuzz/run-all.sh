#!/usr/bin/env bash
# Runs every fuzzer of fuzz/ (each lumio_add_fuzzer(NAME) of fuzz/<area>/CMakeLists.txt, built
# in BUILD_DIR as fuzz_NAME) for SECONDS on its committed corpus (fuzz/<area>/corpus), all at
# once. A fuzzer that was not built, or whose corpus is missing, fails the run before any
# starts, as does a build with none: a fuzzer that cannot run is not a pass.
# A crash, a sanitizer report or an input taking over a second fails the run; what a
# fuzzer finds stays in a scratch folder and is printed.
set -euo pipefail
build=${1:?build dir}
seconds=${2:-30}
root=$(cd "$(dirname "$0")" && pwd)
mapfile -t declared < <(cd "$root" && grep -oE '^lumio_add_fuzzer\([A-Za-z0-9_]+' ./*/CMakeLists.txt |
  sed -E 's|^\./([^/]+)/CMakeLists.txt:lumio_add_fuzzer\(|\1 |' | sort)
if [[ ${#declared[@]} -eq 0 ]]; then
  echo "fuzz: no fuzzer declared under $root"
  exit 1
fi
fuzzers=()
missing=0
for entry in "${declared[@]}"; do
  read -r area name <<<"$entry"
  f="$build/fuzz/$area/fuzz_$name"
  if [[ ! -x "$f" ]]; then
    echo "fuzz: fuzz_$name FAILED: not built (no $f)"
    missing=1
  elif [[ ! -d "$root/$area/corpus" ]]; then
    echo "fuzz: fuzz_$name FAILED: no seed corpus $root/$area/corpus"
    missing=1
  else
    fuzzers+=("$f")
  fi
done
((missing == 0)) || exit 1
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
  mkdir -p "$scratch/$name"
  "$f" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=4096 -print_final_stats=0 \
    -artifact_prefix="$scratch/$name/" "$scratch/$name" "$root/$area/corpus" >"$scratch/$name.log" 2>&1 &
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
