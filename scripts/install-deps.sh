#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; quick when all are there.
# When another installation holds the package manager, it waits for it (TARVOLIN_APT_LOCK_WAIT
# seconds, 5 minutes unless set), then gives up with a message.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libqt6sql6-sqlite qt6-qpa-plugins
  libsqlite3-dev libssl-dev libxlsxwriter-dev zlib1g-dev libshp-dev libcups2-dev
  libgtest-dev googletest
  fonts-liberation fonts-urw-base35
  poppler-utils unzip locales
  libreoffice-writer xdg-utils
  libreoffice-calc
  # the print check: a spooler of its own with a PDF queue, and what reads the PDFs back
  cups printer-driver-cups-pdf qpdf python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  # A package manager busy with another installation is waited for, a few minutes at most.
  # shellcheck source=scripts/apt-get-waiting.sh
  source "$(dirname "${BASH_SOURCE[0]}")/apt-get-waiting.sh"
  apt_get_waiting update -qq
  apt_get_waiting install -y -qq "${missing[@]}" >/dev/null
fi
# The exports are tested under a Romanian locale.
if ! locale -a 2>/dev/null | grep -qi '^ro_RO.utf8$'; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  if [ -f /etc/locale.gen ]; then
    $SUDO sed -i 's/^# *ro_RO.UTF-8 UTF-8/ro_RO.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^ro_RO.UTF-8 UTF-8' /etc/locale.gen || echo 'ro_RO.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    $SUDO locale-gen >/dev/null
  fi
fi
