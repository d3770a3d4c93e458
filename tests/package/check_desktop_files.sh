#!/usr/bin/env bash
# The menu entries, the AppStream metadata and the manual pages pass the checks Debian's tools
# make: desktop-file-validate, appstreamcli validate (without the network: the screenshots are
# addresses on the project's site) and man's own warnings.
set -euo pipefail
dist=$1
failed=0
for entry in "$dist"/applications/*.desktop; do
  out=$(desktop-file-validate "$entry" 2>&1) || failed=1
  [ -z "$out" ] || { echo "$out"; failed=1; }
done
for metainfo in "$dist"/metainfo/*.xml; do
  appstreamcli validate --no-net --pedantic "$metainfo" || failed=1
done
for page in "$dist"/man/*.1; do
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) || failed=1
  [ -z "$out" ] || { echo "$(basename "$page"): $out"; failed=1; }
done
[ "$failed" = 0 ] || { echo "FAIL: the desktop files do not pass their checks" >&2; exit 1; }
echo "desktop entries, metainfo and manual pages: ok"
