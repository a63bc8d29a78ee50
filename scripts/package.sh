#!/usr/bin/env bash
# Builds the Debian package of the program in build-package/ (installed under /usr), its
# dependencies on Debian's Qt libraries worked out by dpkg-shlibdeps; prints the package's path.
# With --built, the program already built in the folder is packaged as it stands (the test script
# checks the package of its own build this way instead of building the program a second time).
#
#   scripts/package.sh [--built] [BUILD-FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
built=""
if [ "${1:-}" = --built ]; then built=1; shift; fi
dir=${1:-build-package}
# Any folder, relative to the project or absolute.
case $dir in /*) ;; *) dir=$PWD/$dir ;; esac
scripts/setup.sh dpkg-dev file >&2
if [ -z "$built" ]; then
  scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DVEK_TESTS=OFF -DVEK_BENCH=OFF -DVEK_E2E=OFF >&2
fi
rm -f "$dir"/vekforge_*.deb
(cd "$dir" && cpack -G DEB >&2)
ls "$dir"/vekforge_*.deb
