#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks it as a desktop would see
# it: the desktop entry, the AppStream metainfo and the MIME package pass their validators, and the
# unpacked program runs from there, finding its translations and example lessons beside it.
# Given a build folder, it packages the program built there rather than making a Release build.
#
#   scripts/check-package.sh [BUILD-FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh desktop-file-utils appstream shared-mime-info
if [ $# -gt 0 ]; then deb=$(scripts/package.sh --built "$1"); else deb=$(scripts/package.sh); fi
root=$(mktemp -d "${TMPDIR:-/tmp}/vek-package.XXXXXX")
trap 'rm -rf "$root"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }

info=$(dpkg-deb --info "$deb")
grep -q "Depends:.*libqt6widgets6" <<<"$info" || fail "no dependency on the Qt libraries"
dpkg -x "$deb" "$root"
app=org.vekplaneforge.Planeforge
desktop-file-validate "$root/usr/share/applications/$app.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$app.svg" ] || fail "no SVG icon"
for size in 16 22 24 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x$size/apps/$app.png"
  [[ $(file "$icon") == *"$size x $size"* ]] || fail "no $size-pixel icon"
done

# The MIME package, compiled on its own as the desktop's database would take it: no complaint, a
# lesson known by its name and, renamed, by its first lines.
mime="$root/xdg/mime"
mkdir -p "$mime/packages"
cp "$root/usr/share/mime/packages/$app.xml" "$mime/packages/"
XDG_DATA_DIRS="$root/xdg" update-mime-database "$mime" 2>"$root/mime-errors"
[ ! -s "$root/mime-errors" ] || fail "update-mime-database: $(cat "$root/mime-errors")"
grep -q "application/x-vekplane:\*\.vekplane" "$mime/globs2" || fail "the MIME package has no glob"
grep -aq '"format": "vekplane"' "$mime/magic" || fail "the MIME package has no magic"

# In English, whatever the machine's language, so that the lines can be checked.
export LANGUAGE= LC_ALL=C.UTF-8
example=$(ls "$root"/usr/share/vekforge/examples/*.vekplane | head -n 1)
version=$(env -u DISPLAY "$root/usr/bin/vekforge" --version)
echo "$version"
grep -q "^vekforge [0-9]" <<<"$version" || fail "--version printed no version"
grep -q "$root/usr/share/vekforge/translations (en, de, ru)" <<<"$version" || fail "the translations were not found"
grep -q "$root/usr/share/vekforge/examples (13 lessons)" <<<"$version" || fail "the examples were not found"
facts=$(env -u DISPLAY "$root/usr/bin/vekforge" --settings "$root/none.ini" --facts "$example")
grep -q "^Shape: " <<<"$facts" || fail "the installed program could not read $example"
echo "package check: passed ($deb)"
