#!/usr/bin/env bash
# Builds the Debian package of the suite into build/ (qinghe_<version>_<arch>.deb) from the
# Release build, and checks it with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release
rm -f build/qinghe_*.deb
(cd build && cpack -G DEB)
deb=$(ls build/qinghe_*.deb)
# Two warnings stay: the help documents are code page 936 text, the format the programs read.
lintian --fail-on error "$deb"
echo "package: $deb"
