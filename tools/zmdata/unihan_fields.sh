#!/bin/sh
# Extracts from Debian's Unihan files the fields zmdata reads: unihan_fields.sh OUT
set -eu
dir=/usr/share/unicode
for f in Unihan_IRGSources.txt.bz2 Unihan_Readings.txt.bz2 Unihan_DictionaryLikeData.txt.bz2 Unihan_Variants.txt.bz2 CJKRadicals.txt; do
  if [ ! -r "$dir/$f" ]; then
    echo "zmdata: Unicode's $dir/$f is missing: install the package unicode-data" >&2
    exit 1
  fi
done
bzcat "$dir/Unihan_IRGSources.txt.bz2" "$dir/Unihan_Readings.txt.bz2" "$dir/Unihan_DictionaryLikeData.txt.bz2" \
    "$dir/Unihan_Variants.txt.bz2" |
  grep -E "	(kRSUnicode|kTotalStrokes|kMandarin|kCangjie|kPhonetic|kSimplifiedVariant)	" > "$1.tmp"
mv "$1.tmp" "$1"
