#!/usr/bin/env bash
# tools/make-images draws every listed picture at twice its listed size, the same bytes on
# every run, and refuses a list entry it has no drawing for.
set -euo pipefail
root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
command -v identify >/dev/null || { echo "FAIL: ImageMagick is missing (scripts/setup installs it)"; exit 1; }

printf 'sub6.png\t300x300\ta clock\nsub13.png\t360x240\ta bar chart\n' >"$work/list.tsv"
"$root/tools/make-images" --list "$work/list.tsv" --out "$work/a" >/dev/null
"$root/tools/make-images" --list "$work/list.tsv" --out "$work/b" >/dev/null
for f in bgr.png sub6.png sub13.png; do
  cmp -s "$work/a/$f" "$work/b/$f" || { echo "FAIL: $f differs between runs"; exit 1; }
done
[[ "$(identify -format '%wx%h' "$work/a/sub6.png")" == 600x600 ]] || { echo "FAIL: sub6.png size"; exit 1; }
[[ "$(identify -format '%wx%h' "$work/a/sub13.png")" == 720x480 ]] || { echo "FAIL: sub13.png size"; exit 1; }
[[ "$(identify -format '%wx%h' "$work/a/bgr.png")" == 1280x800 ]] || { echo "FAIL: bgr.png size"; exit 1; }
(( $(stat -c %s "$work/a/bgr.png") < 400000 )) || { echo "FAIL: bgr.png is not well compressed"; exit 1; }

printf 'sub99.png\t100x100\tno drawing for this one\n' >"$work/bad.tsv"
if "$root/tools/make-images" --list "$work/bad.tsv" --out "$work/c" 2>"$work/err"; then
  echo "FAIL: a picture without a drawing was accepted"; exit 1
fi
grep -q 'bad.tsv:1: error: no drawing for sub99.png' "$work/err" || { cat "$work/err"; exit 1; }
echo "ok"
