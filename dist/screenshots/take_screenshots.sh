#!/usr/bin/env bash
# Takes the AppStream screenshots from the real windows on a private Xvfb: the trainer drilling
# the default document's first unit, and the lookup strip showing a character's code and roots.
#   dist/screenshots/take_screenshots.sh [PROGRAM_DIR]   (default: build/bin)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export PROGRAM_DIR=$(cd "${1:-$here/../../build/bin}" && pwd)
source "$here/../../tests/e2e/lib_e2e.sh"
e2e_copy_program_folder
rm -f "$WORK/codepeek.ini"
e2e_start_display

e2e_start_rootdrill
sleep 1
import -window "$ROOTDRILL_WINDOW" "$WORK/rootdrill.png"
e2e_quit_rootdrill

e2e_start_codepeek
e2e_codepeek_lookup 郑 "字根拆分：䒑大阝" || e2e_fail "the strip shows '$LINE'"
# Entered once more, the lookup writes the code box afresh, without the selection that reading
# its line left.
e2e_codepeek_enter 郑 ctrl+a
xdotool mousemove 0 0
sleep 1
import -window "$CODEPEEK_WINDOW" "$WORK/codepeek.png"
e2e_quit_codepeek "the screenshot"

for shot in rootdrill codepeek; do
  convert "$WORK/$shot.png" -strip -define png:compression-level=9 "$here/$shot.png"
done
echo "screenshots written to $here"
