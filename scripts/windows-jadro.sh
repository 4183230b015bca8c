#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the plain C++ core for 64-bit Windows with Debian's MinGW-w64 and runs its GoogleTest
# tests under Wine: the settings, the race engine, the race log with its replay and the race
# feed's snapshots, the race log player, the file writer and the capabilities' cores (with the
# simulated cars and record stream that the race log's tests use).
# GoogleTest is cross-compiled from Debian's sources. Not part of scripts/test.sh; everything
# stays in build-windows/. Options after the command go to ctest (e.g. -R Zavod).
set -euo pipefail
cd "$(dirname "$0")/.."
# Whatever stops the script says what it was.
trap 'kod=$?; echo "windows-jadro.sh: řádek $LINENO skončil s kódem $kod: $BASH_COMMAND" >&2' ERR

balicky=(g++-mingw-w64-x86-64-posix wine wine64 googletest nlohmann-json3-dev cmake ninja-build)
chybi=()
for balicek in "${balicky[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$balicek" 2>/dev/null | grep -q 'install ok installed'; then
    chybi+=("$balicek")
  fi
done
if [ ${#chybi[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  echo "Instaluji: ${chybi[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${chybi[@]}"
fi

koren="$PWD"
slozka="$koren/build-windows"
predpona="$slozka/predpona"
nastroje="$koren/cmake/windows-mingw.cmake"
jobs=$(nproc)

# Wine keeps its own Windows under build-windows/, without the .NET and browser installers
# that a first start would ask for, and quiet.
export WINEPREFIX="$slozka/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
# One Wine server for the whole run: each test program then starts in a fraction of a second
# (the build lists every program's tests within CMake's 5 seconds). It starts before any Wine
# program does: the server a program starts stays on for a while after it, and while one runs
# no other can start (exit code 2, without a word).
server=0
wineserver --persistent || server=$?
if [ "$server" -eq 2 ]; then
  echo "Server Wine pro $WINEPREFIX už běží (z přerušeného běhu?); ukončuji ho." >&2
  wineserver --kill || true
  wineserver --wait || true
  server=0
  wineserver --persistent || server=$?
fi
if [ "$server" -ne 0 ]; then
  echo "windows-jadro.sh: server Wine pro $WINEPREFIX nelze spustit (kód $server)." >&2
  exit 1
fi
trap 'wineserver --kill' EXIT
# The persistent server writes the registry when it ends, so a prefix made in a run that was
# cut short has none yet and is made anew.
zavedeni=()
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  zavedeni=(--init)
fi
if ! wineboot "${zavedeni[@]}" >"$slozka/wineboot.log" 2>&1; then
  echo "windows-jadro.sh: Wine nelze připravit (wineboot ${zavedeni[*]}), viz $slozka/wineboot.log:" >&2
  tail -n 20 "$slozka/wineboot.log" >&2
  exit 1
fi

# GoogleTest for Windows, once.
if [ ! -f "$predpona/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$slozka/googletest" -G Ninja --toolchain "$nastroje" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$predpona" -DBUILD_GMOCK=ON
  cmake --build "$slozka/googletest" -j "$jobs"
  cmake --install "$slozka/googletest"
fi
# nlohmann/json is headers only: a copy of Debian's beside it, found like any package there.
if [ ! -d "$predpona/include/nlohmann" ]; then
  mkdir -p "$predpona/include" "$predpona/share/cmake"
  cp -r /usr/include/nlohmann "$predpona/include/"
  cp -r /usr/share/cmake/nlohmann_json "$predpona/share/cmake/"
fi

cmake -S . -B "$slozka/jadro" -G Ninja --toolchain "$nastroje" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORLENTA_GUI=OFF -DVORLENTA_BENCHMARKS=OFF -DVORLENTA_WERROR=ON \
  -DCMAKE_FIND_ROOT_PATH="$predpona"
cmake --build "$slozka/jadro" -j "$jobs"
# The GoogleTest tests; the command-line tests of the player and of vorlenta-vecer compare Linux
# output and stay out.
ctest --test-dir "$slozka/jadro" --output-on-failure -j "$jobs" -E '^(prehravac|vecer)_' "$@"
