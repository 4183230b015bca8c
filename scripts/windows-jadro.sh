#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the plain C++ core for 64-bit Windows with Debian's MinGW-w64 and runs its GoogleTest
# tests under Wine: the settings, the race engine, the race log, the race log player and the
# file writer (with the simulated cars and record stream that the race log's tests use).
# GoogleTest is cross-compiled from Debian's sources. Not part of scripts/test.sh; everything
# stays in build-windows/. Options after the command go to ctest (e.g. -R Zavod).
set -euo pipefail
cd "$(dirname "$0")/.."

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
mkdir -p "$slozka"
if [ ! -d "$WINEPREFIX" ]; then
  wineboot --init >/dev/null 2>&1
fi
# One Wine server for the whole run: each test program then starts in a fraction of a second
# (the build lists every program's tests within CMake's 5 seconds).
wineserver --persistent
trap 'wineserver --kill' EXIT
wineboot >/dev/null 2>&1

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
