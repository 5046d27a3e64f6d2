#!/usr/bin/env bash
# The set-up's wait for a busy package manager, against the real apt-get: another program holds
# one of the package manager's locks, as another installation or the automatic updates do.
# apt-get works here on a package manager of its own (its status file, package lists, cache and
# locks in a scratch folder, no package sources), so the machine's own packages and locks are
# never touched. A lock is held the way apt and dpkg hold theirs (fcntl), by a small process
# that lets it go when told.
#
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed): apt-get or python3 missing,
# or, for the case of the whole set-up, not run as root.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1

skip() {
  echo "install-deps-lock-test: skipped: $*"
  exit 77
}
command -v apt-get >/dev/null 2>&1 || skip "apt-get is not installed"
command -v python3 >/dev/null 2>&1 || skip "python3 is not installed"

work=$(mktemp -d /tmp/tarvolin-apt-lock.XXXXXX)
holder_pid=""
cleanup() {
  release
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

mkdir -p "$work"/{dpkg,lists/partial,cache/archives/partial,parts,sources.list.d,log}
: >"$work/dpkg/status"
: >"$work/sources.list"
cat >"$work/apt.conf" <<CONF
Dir::Etc::parts "$work/parts";
Dir::Etc::main "/dev/null";
Dir::Etc::sourcelist "$work/sources.list";
Dir::Etc::sourceparts "$work/sources.list.d";
Dir::State::status "$work/dpkg/status";
Dir::State::lists "$work/lists/";
Dir::State::extended_states "$work/extended_states";
Dir::Cache "$work/cache/";
Dir::Cache::archives "$work/cache/archives/";
Dir::Log "$work/log/";
CONF
export APT_CONFIG="$work/apt.conf"
# dpkg-query of install-deps.sh reads the same empty status: every package is missing there.
export DPKG_ADMINDIR="$work/dpkg"
export SUDO=""
# Nothing below may reach the machine's own package manager.
status_file=""
eval "$(apt-config shell status_file Dir::State::status/f)"
[ "$status_file" = "$work/dpkg/status" ] || { echo "apt-get does not take the scratch package manager ($status_file)"; exit 1; }

failures=0
case_failures=0
skipped=0
fail() {
  echo "FAILED: $current: $*"
  failures=$((failures + 1))
  case_failures=$((case_failures + 1))
}
# begin NAME: a case starts; done_case: says how it went.
begin() {
  current=$1
  case_failures=0
}
done_case() {
  ((case_failures)) || echo "passed: $current"
}

# hold LOCKFILE: takes the lock as apt does and keeps it until `release`.
hold() {
  coproc HOLDER {
    python3 -c '
import fcntl, os, sys
fd = os.open(sys.argv[1], os.O_RDWR | os.O_CREAT, 0o640)
fcntl.lockf(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
print("held", flush=True)
sys.stdin.read()
' "$1"
  }
  # shellcheck disable=SC2153  # set by coproc
  holder_pid=$HOLDER_PID
  local answer=""
  read -r answer <&"${HOLDER[0]}"
  [ "$answer" = held ] || { echo "could not hold $1"; exit 1; }
}

release() {
  if [ -n "$holder_pid" ]; then
    eval "exec ${HOLDER[1]}>&-"
    wait "$holder_pid" 2>/dev/null
    holder_pid=""
  fi
}

# until_said FILE TEXT: waits until FILE holds TEXT (as long as a minute, so a stuck run fails
# the test instead of holding it).
until_said() {
  local tries=0
  until grep -q -- "$2" "$1" 2>/dev/null; do
    tries=$((tries + 1))
    ((tries < 600)) || return 1
    sleep 0.1
  done
}

# A lock let go while the set-up waits: apt-get runs once it is free, after one note of the wait.
for case in "update|$work/lists/lock" "install -y|$work/dpkg/lock-frontend"; do
  command=${case%%|*}
  lock=${case#*|}
  begin "apt-get $command while $lock is held, let go during the wait"
  hold "$lock"
  out="$work/out.txt"
  (
    source scripts/apt-get-waiting.sh
    # shellcheck disable=SC2086
    TARVOLIN_APT_LOCK_WAIT=120 apt_get_waiting $command
  ) >"$out" 2>&1 &
  waiting=$!
  until_said "$out" "waiting up to 2 minutes" || fail "no word of the wait: $(cat "$out")"
  release
  wait "$waiting"
  rc=$?
  [ "$rc" -eq 0 ] || fail "exit status $rc after the lock was let go: $(cat "$out")"
  grep -q "the package manager is busy: Could not get lock $lock. It is held by process" "$out" ||
    fail "the wait does not name the lock and its holder: $(cat "$out")"
  [ "$(grep -c 'the package manager is busy' "$out")" -eq 1 ] || fail "the wait was told more than once: $(cat "$out")"
  grep -q "^E: " "$out" && fail "apt-get's refusals were shown: $(cat "$out")"
  grep -q "still busy" "$out" && fail "gave up although the lock was let go: $(cat "$out")"
  done_case
done

# The whole set-up while another installation keeps the package manager past the wait: it gives
# up with a message that says what to do, and installs nothing. Not as another user: the set-up
# would then run apt-get through sudo, which leaves out the scratch package manager.
begin "install-deps.sh while the package manager stays busy"
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: $current: the set-up runs apt-get through sudo when not run as root"
  skipped=1
else
  hold "$work/dpkg/lock-frontend"
  out="$work/out.txt"
  TARVOLIN_APT_LOCK_WAIT=3 bash scripts/install-deps.sh >"$out" 2>&1
  rc=$?
  release
  [ "$rc" -ne 0 ] || fail "exit status 0 although nothing could be installed: $(cat "$out")"
  grep -q "the package manager is busy: Could not get lock $work/dpkg/lock-frontend" "$out" ||
    fail "the wait was not told: $(cat "$out")"
  grep -q "still busy after 3 seconds" "$out" || fail "no message on giving up: $(cat "$out")"
  grep -q "run this command again. Nothing was installed." "$out" || fail "the message does not say what to do: $(cat "$out")"
  grep -q "^E: " "$out" && fail "apt-get's refusals were shown: $(cat "$out")"
  done_case
fi

# A failure that is no busy package manager is told at once, by apt-get itself, with no wait.
begin "apt-get failing for another reason"
out="$work/out.txt"
(
  source scripts/apt-get-waiting.sh
  TARVOLIN_APT_LOCK_WAIT=120 apt_get_waiting install -y tarvolin-no-such-package
) >"$out" 2>&1
rc=$?
[ "$rc" -ne 0 ] || fail "exit status 0 for a package that does not exist"
grep -q "^E: Unable to locate package tarvolin-no-such-package" "$out" || fail "apt-get's own reason is not shown: $(cat "$out")"
grep -q "waiting" "$out" && fail "waited for a lock that nobody holds: $(cat "$out")"
done_case

((failures == 0)) || exit 1
((!skipped)) || skip "the cases above that ran passed; one needs root"
echo "install-deps-lock-test: all passed"
