#!/usr/bin/env bash
# print-check.sh: prints through a real CUPS spooler of its own. It starts a cupsd on the
# loopback with its own configuration and folders, adds a CUPS-PDF queue as that server's
# default, and prints page 1 of the application form and one report grid page through the
# program's own print commands (build/bin/print_pages). The spooled PDFs are held against the
# PDF target's (render_form) and the grid's own PDF (scripts/pdf-page-check.py): the same page
# size, every character within 0.5 mm of its place, the same line widths within 10 %. Then the
# queue refuses jobs, and both commands must report the failure and send nothing. Only the
# server it started is stopped, also on failure; the one file it puts outside its own folder,
# the CUPS-PDF settings of its queue in /etc/cups (the only folder CUPS-PDF reads), goes too.
#
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed): not root, or cupsd, the
# CUPS-PDF backend, poppler-utils, qpdf or python3 missing, or the programs not built.
#   BUILD_DIR             the build folder holding bin/print_pages and bin/render_form (default: build)
#   TARVOLIN_KEEP_OUTPUT  a folder that gets the spooled PDFs and their references, to look at
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=$(realpath -m "${BUILD_DIR:-build}")
checker=$(realpath scripts/pdf-page-check.py)

skip() {
  echo "print-check: skipped: $*"
  exit 77
}

[ "$(id -u)" -eq 0 ] || skip "a cupsd of our own needs root (run the tests as root or with sudo)"
for tool in cupsd lpadmin lpstat cupsaccept cupsreject pdftocairo qpdf python3; do
  command -v "$tool" >/dev/null 2>&1 || [ -x "/usr/sbin/$tool" ] || skip "$tool is not installed"
done
PATH=$PATH:/usr/sbin
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
# CUPS-PDF reads its settings from this folder only (compiled in).
cups_pdf_conf_dir=/etc/cups
[ -x "$backend" ] && [ -f "$ppd" ] || skip "the CUPS-PDF backend (printer-driver-cups-pdf) is not installed"
[ -d "$cups_pdf_conf_dir" ] || skip "$cups_pdf_conf_dir does not exist"
for program in print_pages render_form; do
  [ -x "$BUILD_DIR/bin/$program" ] || skip "$BUILD_DIR/bin/$program is not built"
done

work=$(mktemp -d /tmp/tarvolin-print-check.XXXXXX)
chmod 755 "$work"  # the filters run as lp
instance="tarvolin-check-$$"
instance_conf="$cups_pdf_conf_dir/cups-pdf-$instance.conf"
cupsd_pid=""
cleanup() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
  fi
  rm -f "$instance_conf"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

mkdir -p "$work"/{etc,spool/tmp,state,cache,log,out,pdf-spool,home,run,db}
chmod 1777 "$work/out" "$work/pdf-spool"
chmod 700 "$work/run"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
queue=TarvolinCheck

cat >"$work/etc/cups-files.conf" <<EOF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/spool/tmp
StateDir $work/state
CacheDir $work/cache
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
Printcap $work/printcap
User lp
Group lp
SystemGroup root
Sandboxing Relaxed
EOF
cat >"$work/etc/cupsd.conf" <<EOF
LogLevel info
Listen 127.0.0.1:$port
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$instance_conf" <<EOF
Out $work/out
AnonDirName $work/out
Spool $work/pdf-spool
Log $work/log
GSTmp $work/spool/tmp
EOF

# The programs and the CUPS tools reach this server alone, never the machine's own.
unset LPDEST PRINTER
export CUPS_SERVER="127.0.0.1:$port" CUPS_SERVERROOT="$work/etc" HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
export QT_QPA_PLATFORM=offscreen
# The CUPS tools' answers are read below ("is running"); on a German desktop lpstat answers in
# German, and the check would take the spooler for stopped. The programs run in the locale the
# other tests pin too.
export LC_ALL=C.UTF-8
unset LANGUAGE

cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
cupsd_pid=$!
for _ in $(seq 50); do
  lpstat -r 2>/dev/null | grep -q "is running" && break
  kill -0 "$cupsd_pid" 2>/dev/null || break
  sleep 0.2
done
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  cat "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null
  skip "cupsd did not start on 127.0.0.1:$port"
fi
# The queue's PostScript comes from Poppler's Cairo renderer: Ghostscript's would turn the fonts
# into bitmaps whose text no longer reads back.
lpadmin -p "$queue" -E -v "cups-pdf:/$instance" -P "$ppd" -o pdftops-renderer-default=pdftocairo 2>/dev/null &&
  lpadmin -d "$queue" || { echo "print-check: the CUPS-PDF queue could not be added"; exit 1; }
echo "print-check: cupsd on 127.0.0.1:$port, default queue $queue (CUPS-PDF into $work/out)"

failed=0
fail() {
  echo "print-check: FAILED: $*"
  failed=1
}

# ---- printed and accepted -------------------------------------------------------------------

output=$("$BUILD_DIR/bin/print_pages" "$work/db" 2>"$work/log/print_pages.err")
status=$?
echo "$output" | sed 's/^/  print_pages: /'
[ "$status" -eq 0 ] || fail "print_pages ended with status $status while the queue accepts jobs"

# The spooled PDFs in the order of their jobs (CUPS-PDF names them "<title>-job_<n>.pdf").
spooled_pdfs() {
  local f n
  for f in "$work"/out/*job_*.pdf; do
    [ -s "$f" ] || continue
    n=${f##*job_}
    echo "${n%%[!0-9]*} $f"
  done | sort -n | cut -d' ' -f2-
}
# Both jobs done: the form's page first, then the grid's.
spooled=()
for _ in $(seq 150); do
  mapfile -t spooled < <(spooled_pdfs)
  [ "${#spooled[@]}" -ge 2 ] && [ -z "$(lpstat -W not-completed -o "$queue" 2>/dev/null)" ] && break
  sleep 0.2
done
if [ "${#spooled[@]}" -ne 2 ]; then
  fail "expected 2 spooled PDFs, found ${#spooled[@]}"
  lpstat -W all -o "$queue"
  tail -n 20 "$work/log/error_log"
else
  "$BUILD_DIR/bin/render_form" "$work/db" 1 1 "$work/form.pdf" >/dev/null 2>&1 || fail "render_form failed"
  echo "print-check: page 1 of the application form, spooled, against render_form"
  python3 "$checker" compare "$work/form.pdf" 1 "${spooled[0]}" 1 | sed 's/^/  /'
  [ "${PIPESTATUS[0]}" -eq 0 ] || fail "the spooled form page differs from render_form's"
  echo "print-check: page 1 of the report grid, spooled, against the grid's own PDF"
  python3 "$checker" compare "$work/db/grid-page1.pdf" 1 "${spooled[1]}" 1 | sed 's/^/  /'
  [ "${PIPESTATUS[0]}" -eq 0 ] || fail "the spooled grid page differs from the grid's own PDF"
fi

# ---- refused ----------------------------------------------------------------------------------

cupsreject -r "Tarvolin print check" "$queue"
jobs_before=$(lpstat -W all -o "$queue" 2>/dev/null | wc -l)
output=$("$BUILD_DIR/bin/print_pages" "$work/db" 2>>"$work/log/print_pages.err")
status=$?
echo "$output" | sed 's/^/  print_pages (queue refusing jobs): /'
[ "$status" -eq 1 ] || fail "print_pages ended with status $status while the queue refuses jobs (1 expected)"
refusals=$(echo "$output" | grep -c '^message: 482 Printer error: .')
[ "$refusals" -eq 2 ] || fail "expected the print-failure message with its reason from both commands, got $refusals"
[ "$(lpstat -W all -o "$queue" 2>/dev/null | wc -l)" -eq "$jobs_before" ] || fail "a refused print created a job"
cupsaccept "$queue"

if [ -n "${TARVOLIN_KEEP_OUTPUT:-}" ]; then
  mkdir -p "$TARVOLIN_KEEP_OUTPUT"
  cp "$work"/out/*.pdf "$work/form.pdf" "$work/db/grid-page1.pdf" "$TARVOLIN_KEEP_OUTPUT"/ 2>/dev/null
fi
if [ "$failed" -ne 0 ]; then
  echo "print-check: the spooler's log:"
  tail -n 30 "$work/log/error_log"
  exit 1
fi
echo "print-check: passed"
