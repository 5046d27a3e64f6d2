#!/usr/bin/env bash
# Installs what is missing, builds, prepares a starter database folder when none exists, and starts
# the program.
#   TARVOLIN_DATA  the database folder (default: ~/Tarvolin); never overwritten when it holds a
#                  database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
BIN="$PWD/$BUILD_DIR/bin"
DATA=${TARVOLIN_DATA:-$HOME/Tarvolin}

# The program creates its library objects through the registry of class identities.
"$BIN/kelbrix-regsvr" "$BIN/libkelbrix.so"

bash scripts/prepare-starter-db.sh "$DATA"

# A first start points the program at the database folder; a clerk's own settings are kept.
if [ ! -f "$BIN/setari416.ini" ]; then
  printf '[Generale]\r\nCaleBD=%s\r\n' "$DATA" > "$BIN/setari416.ini"
fi
exec "$BIN/tarvolin" "$@"
