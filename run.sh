#!/usr/bin/env bash
# Sets up what is missing, builds the program alone, optimised, and starts its
# window. It needs a display; without one: xvfb-run -a ./run.sh
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh run
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/app/CombiPerm
