#!/usr/bin/env bash
# tools/make-clips speaks each listed clip into a mono MP3 at 40 kbit/s, the same bytes on
# every run, and writes nothing from a broken list. Fails when a tool it needs is missing.
set -euo pipefail
root="$1"
for tool in espeak-ng sox lame; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)"; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

printf '7\tgood morning\n12\t-v is not an option here\n' >"$work/list.tsv"
"$root/tools/make-clips" --list "$work/list.tsv" --out "$work/a" >/dev/null 2>&1
"$root/tools/make-clips" --list "$work/list.tsv" --out "$work/b" >/dev/null 2>&1
for f in a7.mp3 a12.mp3; do
  cmp -s "$work/a/$f" "$work/b/$f" || { echo "FAIL: $f differs between runs"; exit 1; }
  file "$work/a/$f" | grep -q 'layer III, v2,  40 kbps, 22.05 kHz, Monaural' ||
    { file "$work/a/$f"; echo "FAIL: $f is not mono 40 kbit/s"; exit 1; }
done

printf '3\tone\n3\ttwo\n241\tthree\n' >"$work/bad.tsv"
if "$root/tools/make-clips" --list "$work/bad.tsv" --out "$work/c" 2>"$work/err"; then
  echo "FAIL: a broken list was accepted"; exit 1
fi
grep -q 'bad.tsv:2: error: clip number 3 is listed twice' "$work/err" || { cat "$work/err"; exit 1; }
grep -q 'bad.tsv:3: error: clip number 241 is not between 1 and 240' "$work/err" || { cat "$work/err"; exit 1; }
[[ ! -e "$work/c/a3.mp3" ]] || { echo "FAIL: a clip was written from a broken list"; exit 1; }
echo "ok"
