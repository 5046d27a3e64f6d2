#!/usr/bin/env bash
# set-data-folder.sh <settings file> <folder>: points the settings file's CaleBD (section
# [Generale]) at <folder>, keeping every other line; creates the file or the section when missing.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 <setari416.ini> <folder>" >&2
  exit 2
fi
ini=$1
folder=$2
if [ ! -f "$ini" ]; then
  printf '[Generale]\r\nCaleBD=%s\r\n' "$folder" > "$ini"
  exit 0
fi
tmp=$(mktemp "$ini.XXXXXX")
# Section and key names compare without case, as the program reads them.
awk -v folder="$folder" '
  function flush() { if (inGen && !done) { printf "CaleBD=%s\r\n", folder; done = 1 } }
  {
    line = $0; sub(/\r$/, "", line)
    if (line ~ /^[ \t]*\[/) {
      flush()
      inGen = (tolower(line) ~ /^[ \t]*\[generale\][ \t]*$/)
    } else if (inGen && !done && tolower(line) ~ /^[ \t]*calebd[ \t]*=/) {
      printf "CaleBD=%s\r\n", folder; done = 1; next
    }
    print $0
  }
  END {
    flush()
    if (!done) printf "[Generale]\r\nCaleBD=%s\r\n", folder
  }
' "$ini" > "$tmp"
mv "$tmp" "$ini"
