#!/usr/bin/env bash
# Brings the translations in translations/ up to date with the texts of the sources (lupdate):
# new texts come in unfinished, texts gone from the sources are dropped. English keeps only the
# plural forms of counted words ("%n lesson(s)"); every other English text is its own source.
#
#   scripts/update-translations.sh            all languages
#   scripts/update-translations.sh xx         also starts translations/vekforge_xx.ts
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
sources=(platform solid section catalogue prefs names construction measure trace practise lesson worksheet cli app)
for code in "$@"; do
  [ -e "translations/vekforge_$code.ts" ] || "$lupdate" -silent -no-obsolete -locations none -I . \
    -target-language "$code" "${sources[@]}" -ts "translations/vekforge_$code.ts"
done
for ts in translations/vekforge_*.ts; do
  case $ts in
    */vekforge_en.ts) "$lupdate" -silent -no-obsolete -locations none -I . -pluralonly "${sources[@]}" -ts "$ts" ;;
    *) "$lupdate" -silent -no-obsolete -locations none -I . "${sources[@]}" -ts "$ts" ;;
  esac
done
# What is left to translate, as lrelease counts it.
lrelease=$(command -v lrelease || echo /usr/lib/qt6/bin/lrelease)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for ts in translations/vekforge_*.ts; do
  echo "$ts: $("$lrelease" "$ts" -qm "$scratch/out.qm" | grep -i unfinished)"
done
