#!/usr/bin/env bash
# Set-up, build, and start the program. Arguments go to the program (e.g. --settings FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
exec build/vekforge "$@"
