#!/usr/bin/env bash
# Fails when a C++ file of the source tree differs from what clang-format makes of it with
# the project's .clang-format, and names each file and line that does.
set -euo pipefail
root=${1:?source dir}
cd "$root"
command -v clang-format >/dev/null || { echo "clang-format is missing (scripts/setup installs it)"; exit 1; }
mapfile -t files < <(find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
[[ ${#files[@]} -gt 0 ]] || { echo "no C++ files found under $root"; exit 1; }
if ! report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
  # The first differing line of each file, in the form compilers use.
  grep -oE '^[^: ]+:[0-9]+' <<<"$report" | sort -t: -k1,1 -u | sed 's/$/: not as clang-format makes it/'
  echo "format: run clang-format -i on the files above"
  exit 1
fi
echo "format: ${#files[@]} files as clang-format makes them"
