#!/usr/bin/env bash
# prepare-starter-db.sh <folder>: builds a starter database in <folder> only when the folder holds
# no Tarvolin.mdb yet; a clerk's database is never touched.
#   BUILD_DIR  the build folder holding bin/tarvolin-starterdb (default: build)
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 <folder>" >&2
  exit 2
fi
folder=$(realpath -m "$1")
cd "$(dirname "$0")/.."
if [ -d "$folder" ] && find "$folder" -maxdepth 1 -iname 'Tarvolin.mdb' | grep -q .; then
  echo "A database already exists in $folder; left as it is."
  exit 0
fi
BUILD_DIR=${BUILD_DIR:-build}
"$BUILD_DIR/bin/tarvolin-starterdb" "$folder"
