#!/usr/bin/env bash
# Configures and builds the project (Release) into build/, which stages the program folder
# build/bin/ with the default data set.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"
