#!/usr/bin/env bash
# Every root glyph the programs show (the roots, their similar forms and the stand-ins) is drawn
# by a face the set-up installs: a glyph no face holds shows as an empty box where the learner
# expects a root.
set -euo pipefail
src=${1:?usage: root_glyphs_have_a_face.sh DATA_SRC}
# The code points of the roots and forms of roots.txt (fields 1 and 4) and the glyphs of
# root_strokes.txt (field 1), one hexadecimal number each.
mapfile -t points < <(
  {
    awk -F'\t' '!/^#/ && NF { print $1; print $4 }' "$src/roots.txt"
    awk -F'\t' '!/^#/ && NF { print $1 }' "$src/root_strokes.txt"
  } | iconv -f UTF-8 -t UTF-32BE | od -An -v -tx1 -w4 | tr -d ' ' | grep -vx '0000000a' |
    sed 's/^0*//' | sort -u
)
faceless=()
for point in "${points[@]}"; do
  [ -n "$(fc-list ":charset=$point" family)" ] || faceless+=("U+${point^^}")
done
if ((${#faceless[@]})); then
  echo "root glyphs no installed face draws: ${faceless[*]}" >&2
  exit 1
fi
echo "${#points[@]} root glyphs, each drawn by an installed face"
