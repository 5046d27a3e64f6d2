#!/usr/bin/env bash
# Installs what is missing, builds, prepares a starter database folder when none exists, and starts
# the program.
#   TARVOLIN_DATA  the database folder (default: ~/Tarvolin); never overwritten when it holds a
#                  database. When set, the program is pointed at it on every start.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Only what the program needs; the test command builds the rest.
bash scripts/build.sh tarvolin kelbrix tarvolin-starterdb kelbrix-regsvr
BUILD_DIR=${BUILD_DIR:-build}
BIN="$PWD/$BUILD_DIR/bin"
DATA=${TARVOLIN_DATA:-$HOME/Tarvolin}

# The program creates its library objects through the registry of class identities.
"$BIN/kelbrix-regsvr" "$BIN/libkelbrix.so"

bash scripts/prepare-starter-db.sh "$DATA"

# TARVOLIN_DATA points the program at its folder on every start; without it a first start
# points it at ~/Tarvolin and a clerk's own settings stay as they are.
if [ -n "${TARVOLIN_DATA:-}" ] || [ ! -f "$BIN/setari416.ini" ]; then
  bash scripts/set-data-folder.sh "$BIN/setari416.ini" "$DATA"
fi
exec "$BIN/tarvolin" "$@"
