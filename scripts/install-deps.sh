#!/usr/bin/env bash
# Installs what building, running and testing need, from Debian's packages.
# Does nothing when everything is already there.
set -euo pipefail

balicky=(
  build-essential cmake ninja-build clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-multimedia-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  fonts-liberation2
)
# The power-saving test runs a desktop of its own on a private bus.
balicky+=(dbus-daemon)

chybi=()
for balicek in "${balicky[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$balicek" 2>/dev/null | grep -q 'install ok installed'; then
    chybi+=("$balicek")
  fi
done

if [ ${#chybi[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Instaluji: ${chybi[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${chybi[@]}"
