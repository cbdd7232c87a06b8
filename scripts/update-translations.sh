#!/usr/bin/env bash
# Brings translations/<folder>_<language>.ts up to date with the texts of src/<folder>: new texts are
# added unfinished, texts that are gone are dropped. Fill in the new ones with Qt Linguist or by hand.
#   scripts/update-translations.sh shell
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
for folder in "$@"; do
    files=()
    for ts in "$here"/translations/"${folder//\//_}"_*.ts; do
        [[ -e "$ts" ]] && files+=("$ts")
    done
    [[ ${#files[@]} -eq 0 ]] && files=("$here/translations/${folder//\//_}_sk.ts" "$here/translations/${folder//\//_}_en.ts")
    "$lupdate" -silent -locations none -no-obsolete -source-language sk -I "$here/src" "$here/src/$folder" -ts "${files[@]}"
done
