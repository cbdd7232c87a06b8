#!/usr/bin/env bash
# Brings translations/<folder>_<language>.ts up to date with the texts of src/<folder>, for every
# interface language: new texts are added unfinished, texts that are gone are dropped, a missing
# language file is created. Fill in the new ones with Qt Linguist or by hand.
#   scripts/update-translations.sh shell
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
# The source language (sk) and the interface languages the settings offer.
languages=(sk en en_US de cs fr es it ja pt_BR ru)
for folder in "$@"; do
    files=()
    for language in "${languages[@]}"; do
        files+=("$here/translations/${folder//\//_}_$language.ts")
    done
    "$lupdate" -silent -locations none -no-obsolete -source-language sk -I "$here/src" "$here/src/$folder" -ts "${files[@]}"
done
