#!/usr/bin/env bash
# bench.sh [applications]: installs what is missing, builds the benches, and runs every one on a
# generated town (30,000 applications by default, three members each), then prints one table:
# for each measure the program's time, the bare run's time (SQLite's C library, shapelib,
# libxlsxwriter or a bare QPainter doing the same work on the same files) and their ratio, each
# as the median with the least and the most of its interleaved pairs in brackets, the goal, and
# whether it holds; under the table, the machine's load while each bench ran.
#
# Scratch files go to a temporary folder that is removed at the end (TMPDIR chooses where); the
# whole output of every bench is kept in build/bench/ (BUILD_DIR chooses the build folder). Not
# run by the test command: benchmarks are no tests.
set -euo pipefail
cd "$(dirname "$0")/.."
APPLICATIONS=${1:-30000}
BUILD_DIR=${BUILD_DIR:-build}
BENCHES=(bench_mainwindow bench_payments bench_reports bench_heating bench_documents bench_decizii
         bench_treasury bench_health bench_printforms)

bash scripts/install-deps.sh
bash scripts/build.sh "${BENCHES[@]}" kelbrix
BIN="$PWD/$BUILD_DIR/bin"
LOGS="$PWD/$BUILD_DIR/bench"
mkdir -p "$LOGS"
LOG="$LOGS/bench-$(date +%Y%m%d-%H%M%S).log"

SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/tarvolin-bench.XXXXXX")
PEAK_FILE="$SCRATCH.peak"
ROWS="$SCRATCH.rows"
LOADS="$SCRATCH.loads"
echo 0 >"$PEAK_FILE"
: >"$ROWS"
: >"$LOADS"
# The most the scratch folder held, sampled every second while the benches run.
(
  peak=0
  while [ -d "$SCRATCH" ]; do
    used=$(du -sk "$SCRATCH" 2>/dev/null | cut -f1 || true)
    if [ "${used:-0}" -gt "$peak" ]; then
      peak=$used
      echo "$peak" >"$PEAK_FILE"
    fi
    sleep 1
  done
) &
WATCHER=$!
cleanup() {
  rm -rf "$SCRATCH"
  wait "$WATCHER" 2>/dev/null || true
  rm -f "$PEAK_FILE" "$ROWS" "$LOADS"
}
trap cleanup EXIT

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export TMPDIR="$SCRATCH"

load() { cut -d' ' -f1-3 /proc/loadavg; }
started=$(date +%s)
failed=0
for bench in "${BENCHES[@]}"; do
  before=$(load)
  from=$(date +%s)
  args=("$APPLICATIONS")
  town="$APPLICATIONS applications"
  if [ "$bench" = bench_printforms ]; then
    args=()
    town="one application"
  fi
  echo "== $bench ($town), load $before" | tee -a "$LOG"
  if ! "$BIN/$bench" "${args[@]}" >"$SCRATCH/out.txt" 2>&1; then
    echo "$bench FAILED" | tee -a "$LOG"
    failed=1
  fi
  cat "$SCRATCH/out.txt" >>"$LOG"
  grep '^| ' "$SCRATCH/out.txt" | grep -v '^| measure |' >>"$ROWS" || true
  rm -f "$SCRATCH/out.txt"
  echo "| $bench | $before | $(load) | $(($(date +%s) - from)) s |" >>"$LOADS"
done
took=$(($(date +%s) - started))

echo
echo "Benchmarks on $APPLICATIONS applications, $(date '+%Y-%m-%d %H:%M'), $(nproc) processors"
echo
echo "| measure | program | bare | ratio | goal | holds |"
echo "|---|---|---|---|---|---|"
cat "$ROWS"
echo
echo "Machine load (1, 5 and 15 minute averages) while each bench ran:"
echo
echo "| bench | load at start | load at end | time |"
echo "|---|---|---|---|"
cat "$LOADS"
echo
missed=$(grep -c '| NO |$' "$ROWS" || true)
echo "Goals missed: $missed. Whole run: $((took / 60)) min $((took % 60)) s; scratch space at most $(($(cat "$PEAK_FILE") / 1024)) MB."
echo "Every bench's whole output: $LOG"
exit "$failed"
