#!/usr/bin/env bash
# Fails when PROGRAM needs Qt Widgets, naming what it needs. Usage: expect_no_widgets.sh PROGRAM
set -euo pipefail
program=$1
needed=$(readelf --dynamic "$program" | awk '/\(NEEDED\)/ {print $NF}')
if [[ -z $needed ]]; then
  echo "$program: no shared library read from its dynamic section"
  exit 1
fi
if grep -q 'libQt6Widgets' <<<"$needed"; then
  printf '%s needs Qt Widgets, which the layers below the ones that draw must not link:\n%s\n' \
    "$program" "$needed"
  exit 1
fi
echo "needs no Qt Widgets: $(tr '\n' ' ' <<<"$needed")"
