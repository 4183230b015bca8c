#!/usr/bin/env bash
# Installs what building, running and testing need, from the distribution's packages (Debian 12
# or newer). Does nothing when everything is already there.
set -euo pipefail

# A package that releases name differently is given as alternatives "a|b": one of them
# installed is enough; otherwise the first one the distribution offers is installed.
balicky=(
  build-essential cmake ninja-build
  # clang with the sanitizer and fuzzer runtime of the same version: the distribution's default
  # clang and its runtime, whatever version that is.
  clang libclang-rt-dev
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-multimedia-dev qt6-translations-l10n
  # The race history: SQLite's own library, and the charts of its window (Debian's Qt Charts
  # needs the OpenGL module's development files without depending on them).
  libsqlite3-dev qt6-charts-dev libqt6opengl6-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  "fonts-liberation2|fonts-liberation"
)
# The power-saving test runs a desktop of its own on a private bus.
balicky+=(dbus-daemon)
# The race under a real window manager (scripts/spravce-oken.sh): a virtual screen, openbox,
# and the tools that press its keys, read its windows and take its pictures.
balicky+=(xvfb openbox xdotool x11-utils imagemagick)
# The live results: the HTTP server (Boost.Beast, header-only, and zlib for the pages'
# compression) and the QR code of its address; their browser test drives the distribution's
# Chromium from Node (npm brings playwright-core, never a browser).
balicky+=("pkgconf|pkg-config" libboost-dev zlib1g-dev libqrencode-dev chromium)
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  balicky+=(nodejs npm)
fi
# The browser tests' packages as package-lock.json pins them, into node_modules/ of the sources.
balicky_npm() {
  cd "$(dirname "$0")/.."
  if [ ! -d node_modules/playwright-core ] ||
    [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund
  fi
}
# The race on a message broker: Eclipse Mosquitto's client library; its tests start Debian's
# broker with a configuration of their own and subscribe with its clients.
balicky+=(libmosquitto-dev mosquitto mosquitto-clients)
# The Czech voice: espeak-ng with its Czech voice (run as a program), and the libraries that read
# recorded clips and convert their rate.
balicky+=(espeak-ng libsndfile1-dev libsamplerate0-dev)
# Reports and the results site: Qt's printing, poppler's tools that read the reports' PDF back
# in their tests, and the Java runtime of the Nu HTML checker (npm's vnu-jar) for the site.
balicky+=(libqt6printsupport6 poppler-utils default-jre-headless)

nainstalovan() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}
nabizen() {
  apt-cache policy "$1" 2>/dev/null | grep -q 'Candidate: [^(]'
}

chybi=()
for polozka in "${balicky[@]}"; do
  IFS='|' read -r -a moznosti <<<"$polozka"
  nalezen=false
  for balicek in "${moznosti[@]}"; do
    if nainstalovan "$balicek"; then
      nalezen=true
      break
    fi
  done
  if ! $nalezen; then
    chybi+=("$polozka")
  fi
done

if [ ${#chybi[@]} -eq 0 ]; then
  balicky_npm
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
$sudo apt-get update -q
vybrane=()
for polozka in "${chybi[@]}"; do
  IFS='|' read -r -a moznosti <<<"$polozka"
  vybrany="${moznosti[0]}"
  for balicek in "${moznosti[@]}"; do
    if nabizen "$balicek"; then
      vybrany="$balicek"
      break
    fi
  done
  vybrane+=("$vybrany")
done
echo "Instaluji: ${vybrane[*]}"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${vybrane[@]}"
balicky_npm
