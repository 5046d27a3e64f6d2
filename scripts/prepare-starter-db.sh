#!/usr/bin/env bash
# prepare-starter-db.sh <folder>: builds a starter database in <folder> only when the folder holds
# no Tarvolin.mdb yet; a clerk's database is never touched. Default document templates that the
# folder lacks are added either way.
#   BUILD_DIR  the build folder holding bin/tarvolin-starterdb (default: build)
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 <folder>" >&2
  exit 2
fi
folder=$(realpath -m "$1")
cd "$(dirname "$0")/.."

# The document templates go into <folder>/acte; a template the folder already holds (under any
# letter case) is the clerk's own and is kept.
copy_templates() {
  local acte
  acte=$(find "$folder" -maxdepth 1 -type d -iname acte | head -n 1)
  [ -n "$acte" ] || acte="$folder/acte"
  mkdir -p "$acte"
  for template in data/acte/*.rtf; do
    name=$(basename "$template")
    case "$name" in CerereGol.rtf|AnchetaGol.rtf) continue ;; esac  # these live beside the program
    find "$acte" -maxdepth 1 -iname "$name" | grep -q . || cp "$template" "$acte/$name"
  done
}

if [ -d "$folder" ] && find "$folder" -maxdepth 1 -iname 'Tarvolin.mdb' | grep -q .; then
  echo "A database already exists in $folder; left as it is."
  copy_templates
  exit 0
fi
BUILD_DIR=${BUILD_DIR:-build}
"$BUILD_DIR/bin/tarvolin-starterdb" "$folder"
copy_templates
