# shellcheck shell=bash
# Sourced by install-deps.sh: apt-get that waits while the package manager is busy.
#
# Another installation, or the automatic updates a machine runs soon after it starts, hold the
# package manager's locks (/var/lib/dpkg/lock-frontend, the package lists' and the downloads'
# locks); apt-get then stops at once with "Could not get lock ...". A run stopped that way has
# done nothing, so it is tried again every few seconds, saying so, until the other program is
# done or the wait is over; then it gives up with a message that says what to do.
#
#   TARVOLIN_APT_LOCK_WAIT  how long to wait for the package manager, in seconds (default 300)
#   SUDO                    the command that runs apt-get as root ("sudo"), or empty

# apt_get_waiting ARG...: apt-get ARG..., waiting for the package manager's locks. Its own
# messages go to the standard error, so a caller may silence apt-get's output.
apt_get_waiting() {
  local limit=${TARVOLIN_APT_LOCK_WAIT:-300}
  local started=$SECONDS next_note=30 told=0 errors held waited
  errors=$(mktemp)
  while :; do
    # apt-get's messages in English whatever the locale, so that a held lock is recognised.
    if ${SUDO:-} env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$errors"; then
      cat "$errors" >&2
      rm -f "$errors"
      return 0
    fi
    held=$(sed -n 's/^E: \(Could not get lock .*\)$/\1/p' "$errors" | sed 's/ - open (.*$//' | head -n 1 || true)
    if [ -z "$held" ]; then
      cat "$errors" >&2
      rm -f "$errors"
      return 1
    fi
    waited=$((SECONDS - started))
    if ((waited >= limit)); then
      rm -f "$errors"
      {
        echo "install-deps: the package manager is still busy after $(wait_text "$limit"): $held."
        echo "install-deps: another installation or the automatic updates are running. Let them finish"
        echo "install-deps: (or stop them), then run this command again. Nothing was installed."
      } >&2
      return 1
    fi
    if ((!told)); then
      {
        echo "install-deps: the package manager is busy: $held."
        echo "install-deps: waiting up to $(wait_text "$limit") for the other installation or the automatic updates to finish..."
      } >&2
      told=1
    elif ((waited >= next_note)); then
      echo "install-deps: still waiting for the package manager ($waited s of $limit s)..." >&2
      next_note=$((next_note + 30))
    fi
    sleep 2
  done
}

# "5 minutes", "1 minute", "40 seconds".
wait_text() {
  if (($1 % 60 == 0 && $1 >= 60)); then
    local m=$(($1 / 60))
    ((m == 1)) && echo "1 minute" || echo "$m minutes"
  else
    ((${1} == 1)) && echo "1 second" || echo "$1 seconds"
  fi
}
