#!/usr/bin/env bash
# Runs the layer check on a fixture tree that breaks the layers once and expects it to fail
# and to name the fault. Usage: expect_fault.sh CHECK FIXTURE_DIR EXPECTED_TEXT
set -uo pipefail
check=$1 fixture=$2 expected=$3
output=$(bash "$check" "$fixture" 2>&1)
status=$?
printf '%s\n' "$output"
if ((status != 1)); then
  echo "expected the check to fail with status 1, got $status"
  exit 1
fi
if [[ "$output" != *"$expected"* ]]; then
  echo "expected the check to report: $expected"
  exit 1
fi
