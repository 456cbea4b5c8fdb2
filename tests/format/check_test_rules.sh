#!/usr/bin/env bash
# Fails when the tree breaks a rule of how tests run, naming each place:
# - no silent skips: no QSKIP, no exit 77 or SKIP_RETURN_CODE, no optional include, no
#   folder loop that leaves out a folder without a CMakeLists.txt;
# - one main style: test executables run through tests/support/test_main.h, never
#   QTEST_MAIN or a bare QTest::qExec.
set -euo pipefail
root=${1:?source dir}
cd "$root"
found=0
# Fixture trees under tests/fixtures break these rules on purpose, for the check's own tests.
rule() {
  local what=$1 pattern=$2
  shift 2
  local hits status=0
  hits=$(grep -rnE --exclude-dir=fixtures "$pattern" "$@") || status=$?
  if ((status > 1)); then
    echo "test rules: could not search for $what"
    exit 2
  fi
  if ((status == 0)); then
    while IFS= read -r hit; do printf '%s: %s\n' "$hit" "$what"; done <<<"$hits"
    found=1
  fi
}
# What the tree has of these; a folder it lacks holds nothing to break a rule.
code=()
for path in src tests bench fuzz tools CMakeLists.txt cmake; do
  [[ -e $path ]] && code+=("$path")
done
[[ ${#code[@]} -gt 0 ]] || { echo "test rules: no source tree in $root"; exit 2; }
rule "a silent skip (a test that cannot run fails)" 'QSKIP\(|GTEST_SKIP|exit 77|SKIP_RETURN_CODE' \
  --include='*.cpp' --include='*.h' --include='*.sh' --include='*.cmake' --include='CMakeLists.txt' \
  --exclude=check_test_rules.sh "${code[@]}"
rule "an optional include (a missing file must fail the build)" 'include\(.*OPTIONAL\)' \
  --include='*.cmake' --include='CMakeLists.txt' "${code[@]}"
rule "a folder loop that skips what is missing (list the folders)" 'if\(EXISTS .*CMakeLists\.txt\)' \
  --include='*.cmake' --include='CMakeLists.txt' "${code[@]}"
if [[ -d tests ]]; then
  rule "another main style (use tests/support/test_main.h)" 'QTEST_(GUILESS_|APPLESS_)?MAIN|QTest::qExec' \
    --include='*.cpp' --include='*.h' --exclude-dir=support tests
fi
[[ $found -eq 0 ]] || exit 1
echo "test rules: no silent skip, one main style"
