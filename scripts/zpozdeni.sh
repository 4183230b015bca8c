#!/usr/bin/env bash
# How long after a car crosses the line the program has the lap, measured end to end on this
# machine: the simulated track unit on a pseudo-terminal at 57 600 Bd with eight cars on laps of
# about 2 s, and the real program offscreen (vorlenta-bezobsluhy, every question answered Yes),
# first reading the line in polls every 350 ms, then with fast reading.
# For each way it prints, over every lap of SECONDS (default 75, a few hundred laps), the time
# from the car's crossing (the simulator's crossings file) to the race's input, to the end of
# the paint that put the row on the board and to the lap's event at a phone on the live
# results' event stream (the program runs them on 127.0.0.1 for it), as median, 95th percentile
# and maximum, and the phone against the board lap by lap:
#
#   scripts/zpozdeni.sh [SECONDS]
#
# Not part of scripts/test.sh: a benchmark, whose figures depend on the machine and its load.
# The line alone takes its part: a channel's record comes round every 105.6 ms (32 records of
# 19 bytes at 5 760 bytes a second) and takes 3.3 ms itself. Everything goes to build/zpozdeni/.
set -euo pipefail
cd "$(dirname "$0")/.."
koren=$(pwd)

sekund=${1:-75}
if ! [[ "$sekund" =~ ^[1-9][0-9]*$ ]]; then
  echo "Použití: scripts/zpozdeni.sh [SEKUND]   (celé číslo větší než 0, výchozí 75)" >&2
  exit 1
fi

if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j2 --target vorlenta-bezobsluhy vorlenta-simulator >/dev/null
simulator="$koren/build/tools/simulator/vorlenta-simulator"
. scripts/bezobsluhy.sh

simulator_pid=
ukonci() {
  if [ -n "$simulator_pid" ]; then
    kill -TERM "$simulator_pid" 2>/dev/null || true
    wait "$simulator_pid" 2>/dev/null || true
  fi
  simulator_pid=
}
trap ukonci EXIT

# A port of 127.0.0.1 that nothing listens on, for the live results of the runs.
volny_port() {
  local port
  for port in $(seq 18080 18180); do
    if ! (: </dev/tcp/127.0.0.1/"$port") 2>/dev/null; then
      echo "$port"
      return 0
    fi
  done
  echo "Na 127.0.0.1 není volný port mezi 18080 a 18180." >&2
  return 1
}

for zpusob in po-350-ms rychle-cteni; do
  beh="$koren/build/zpozdeni/$zpusob"
  priprav_beh "$beh" "$simulator"
  volby=(--zive "127.0.0.1:$(volny_port)")
  [ "$zpusob" = rychle-cteni ] && volby+=(--rychle-cteni)
  "$simulator" --odkaz "$beh/trat" --auta 8 --kolo 2000 --rozptyl 200 --semeno 1 \
    --prujezdy "$beh/prujezdy.txt" >"$beh/simulator.out" 2>&1 &
  simulator_pid=$!
  pockej_na_trat "$beh" "$simulator_pid"
  echo "Čtení ${zpusob//-/ }:"
  (cd build && QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$beh/config" XDG_DATA_HOME="$beh/data" \
    tests/bezobsluhy/vorlenta-bezobsluhy "${volby[@]}" --mereni "$beh/prujezdy.txt" \
    --sekund "$sekund" 2>"$beh/program.err") | sed 's/^/  /'
  ukonci
done
