#!/bin/sh
# Converts Debian's binary Zhengma table to text for zmdata: debian_table.sh OUT
set -eu
mb=/usr/share/fcitx/table/zhengma.mb
if [ ! -r "$mb" ]; then
  echo "zmdata: Debian's Zhengma table $mb is missing: install the package fcitx-table-zhengma" >&2
  exit 1
fi
if ! command -v mb2txt >/dev/null 2>&1; then
  echo "zmdata: mb2txt is missing: install the package fcitx-tools" >&2
  exit 1
fi
mb2txt "$mb" > "$1.tmp"
mv "$1.tmp" "$1"
