#!/usr/bin/env bash
# Every root glyph the programs show (the roots, their similar forms and the stand-ins) is drawn
# by a face the set-up installs: a glyph no face holds shows as an empty box where the learner
# expects a root.
set -euo pipefail
src=${1:?usage: root_glyphs_have_a_face.sh DATA_SRC}
mapfile -t glyphs < <(python3 - "$src" <<'PY'
import sys
src = sys.argv[1]
glyphs = set()
for name, with_forms in (("roots.txt", True), ("root_strokes.txt", False)):
    for line in open(f"{src}/{name}", encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        fields = line.rstrip("\n").split("\t")
        glyphs.update(fields[0])
        if with_forms and len(fields) > 3:
            glyphs.update(fields[3])
for g in sorted(glyphs):
    print(f"{g}\t{ord(g):x}")
PY
)
faceless=()
for entry in "${glyphs[@]}"; do
  [ -n "$(fc-list ":charset=${entry#*$'\t'}" family)" ] || faceless+=("${entry%%$'\t'*}")
done
if ((${#faceless[@]})); then
  echo "root glyphs no installed face draws: ${faceless[*]}" >&2
  exit 1
fi
echo "${#glyphs[@]} root glyphs, each drawn by an installed face"
