#!/usr/bin/env bash
# Sets up the machine, builds, and starts the trainer from its program folder.
#   ./run.sh            starts rootdrill
#   ./run.sh codepeek   starts the lookup tool
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
program="${1:-rootdrill}"
if [ ! -x "build/bin/$program" ]; then
  echo "$program is not part of this build yet; the tools zmcode and zmcodec are in build/bin/."
  exit 0
fi
cd build/bin
exec "./$program"
