#!/usr/bin/env bash
# The package as Debian's lintian sees it: no errors, and no warnings but the help documents'
# national encoding (the programs read and write them in code page 936, as their format asks),
# and none of its hardening tags.
# Its dependencies are computed from the binaries, the designed faces and Qt's translations added;
# the root face is its own.
set -euo pipefail
deb=$(find "$1" -maxdepth 1 -name 'qinghe_*.deb' | head -n 1)
[ -n "$deb" ] || { echo "FAIL: no package in $1" >&2; exit 1; }
lintian --fail-on error,warning --suppress-tags national-encoding "$deb"
# The binaries are hardened as Debian builds its own (lintian tells these at its info level).
hardening=$(lintian -I --tags hardening-no-bindnow,hardening-no-fortify-functions,hardening-no-relro "$deb" 2>/dev/null || true)
[ -z "$hardening" ] || { echo "FAIL: the binaries lack hardening: $hardening" >&2; exit 1; }
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libpugixml1v5 libxcb1 fonts-arphic-uming fonts-inconsolata fonts-dejavu-core fonts-wqy-microhei fonts-liberation qt6-translations-l10n; do
  [[ "$depends" == *"$needed"* ]] || { echo "FAIL: Depends lacks $needed: $depends" >&2; exit 1; }
done
# The root glyphs 宋体 lacks come in the package's own root face, not from 100 MB of other faces.
contents=$(dpkg-deb --contents "$deb")
[[ "$contents" == *" ./usr/share/qinghe/duda.ttf"* ]] ||
  { echo "FAIL: the package lacks its root face duda.ttf" >&2; exit 1; }
for unneeded in fonts-hanazono fonts-babelstone-han; do
  [[ "$depends" != *"$unneeded"* ]] || { echo "FAIL: Depends still holds $unneeded" >&2; exit 1; }
done
echo "lintian and the dependencies: ok"
