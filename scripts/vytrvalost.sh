#!/usr/bin/env bash
# A long race at full line rate, unattended: the simulated track unit on a pseudo-terminal at
# 57 600 Bd with eight cars on laps of about 2 s, the real program (offscreen, settings of its
# own, every question answered Yes), racing for N minutes (default 10) with a unit switched off
# and on and a pulled cable in the middle. At the end the program's race log is replayed and
# compared with the crossings the simulator sent, and one summary line is printed:
#
#   scripts/vytrvalost.sh [MINUTES] [OPTIONS]
#
#   --sekund N         race N seconds instead of minutes
#   --rychle-cteni     the program reads the line as the bytes arrive
#   --drzet-okna S     every box stays open S seconds before it is answered
#   --restart T[:D], --vypadek T:D, --sum T[:N]
#                      the faults (seconds from the start), instead of the unit switched off
#                      and on at 45 % of the run and the cable out for 5 s at 55 %
#   --sestaveni DIR    the build folder to take the programs from, without building
#   --slozka DIR       where the run's files go (default build/vytrvalost)
#
# Not part of scripts/test.sh: it takes its minutes (the tests run short checks through it).
# Exit code 0 when no lap was lost and none was extra, 1 otherwise or when something failed.
#
# The program runs as vorlenta-bezobsluhy: the real main window, serial line and timers, with
# every question answered Yes (every box written to standard error) and "Start závodu ..."
# chosen once the window is up. It is built with the tests and never installed.
set -euo pipefail
cd "$(dirname "$0")/.."
koren=$(pwd)

pouziti() {
  echo "Použití: scripts/vytrvalost.sh [MINUTY] [--sekund N] [--rychle-cteni] [--drzet-okna S]" \
    "[--restart T[:D]] [--vypadek T:D] [--sum T[:N]] [--sestaveni SLOZKA] [--slozka SLOZKA]" >&2
  exit 1
}

sekund=600
sestaveni=
beh="$koren/build/vytrvalost"
program_volby=()
poruchy=()
while [ "$#" -gt 0 ]; do
  case "$1" in
    --sekund) [ "$#" -ge 2 ] || pouziti; sekund=$2; shift 2 ;;
    --rychle-cteni) program_volby+=(--rychle-cteni); shift ;;
    --drzet-okna) [ "$#" -ge 2 ] || pouziti; program_volby+=(--drzet-okna "$2"); shift 2 ;;
    --restart) [ "$#" -ge 2 ] || pouziti; poruchy+=(--restart-jednotky "$2"); shift 2 ;;
    --vypadek | --sum) [ "$#" -ge 2 ] || pouziti; poruchy+=("$1" "$2"); shift 2 ;;
    --sestaveni) [ "$#" -ge 2 ] || pouziti; sestaveni=$(cd "$2" && pwd); shift 2 ;;
    --slozka) [ "$#" -ge 2 ] || pouziti; beh=$2; shift 2 ;;
    *)
      [[ "$1" =~ ^[1-9][0-9]*$ ]] || pouziti
      sekund=$(($1 * 60))
      shift
      ;;
  esac
done
[[ "$sekund" =~ ^[1-9][0-9]*$ ]] || pouziti
if [ "${#poruchy[@]}" -eq 0 ]; then
  # The faults in the middle: the unit off for 2 s, later the cable out for 5 s.
  poruchy=(--restart-jednotky $((sekund * 45 / 100)) --vypadek $((sekund * 55 / 100)):5)
fi

if [ -z "$sestaveni" ]; then
  if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build build -j2 --target vorlenta-bezobsluhy vorlenta-simulator vorlenta-prehravac >/dev/null
  sestaveni="$koren/build"
fi

simulator="$sestaveni/tools/simulator/vorlenta-simulator"
prehravac="$sestaveni/tools/prehravac/vorlenta-prehravac"
. scripts/bezobsluhy.sh
mkdir -p "$beh"
beh=$(cd "$beh" && pwd)
priprav_beh "$beh" "$simulator"
trat="$beh/trat"
prujezdy="$beh/prujezdy.txt"

simulator_pid=
program_pid=
ukonci() {
  for pid in $program_pid $simulator_pid; do
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap ukonci EXIT

"$simulator" --odkaz "$trat" --auta 8 --kolo 2000 --rozptyl 200 --semeno 1 \
  --prujezdy "$prujezdy" "${poruchy[@]}" >"$beh/simulator.out" 2>&1 &
simulator_pid=$!
pockej_na_trat "$beh" "$simulator_pid"

cd "$sestaveni"
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$beh/config" XDG_DATA_HOME="$beh/data" \
  tests/bezobsluhy/vorlenta-bezobsluhy "${program_volby[@]}" >"$beh/program.out" 2>"$beh/program.err" &
program_pid=$!
zacatek=$(date +%s.%N)
cd "$koren"

sleep "$sekund"
if ! kill -0 "$program_pid" 2>/dev/null; then
  echo "Program skončil předčasně; viz $beh/program.err" >&2
  exit 1
fi

# Processor time and peak memory, read just before the program is stopped.
read -r -a stat <"/proc/$program_pid/stat"
konec=$(date +%s.%N)
# Fields 14 and 15 (utime, stime); the name in field 2 has no blank for this program.
tiku=$((stat[13] + stat[14]))
pamet_kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$program_pid/status")
cpu=$(awk -v t="$tiku" -v hz="$(getconf CLK_TCK)" -v a="$zacatek" -v b="$konec" \
  'BEGIN {printf "%.1f", 100 * t / hz / (b - a)}')
ukonci
program_pid=
simulator_pid=
trap - EXIT

zaznam=$(ls -t "$beh"/data/Tamerix/vorlenta/zavody/zavod-*.jsonl 2>/dev/null | head -n 1 || true)
if [ -z "$zaznam" ]; then
  echo "Program nezapsal žádný záznam závodu; viz $beh/program.err" >&2
  exit 1
fi
kod=0
"$prehravac" "$zaznam" --porovnej "$prujezdy" >"$beh/porovnani.txt" 2>&1 || kod=$?
if [ "$kod" -ne 0 ] && [ "$kod" -ne 3 ]; then
  cat "$beh/porovnani.txt" >&2
  exit 1
fi
celkem=$(grep '^celkem: ' "$beh/porovnani.txt" | sed 's/^celkem: //')
otazek=$(grep -c 'Hardware nekomunikuje' "$beh/program.err" || true)
zprav=$(grep -c '^bezobsluhy: zprava' "$beh/program.err" || true)
echo "Vytrvalost $sekund s, 8 aut, ${program_volby[*]:-čtení po 350 ms}, poruchy ${poruchy[*]}:" \
  "kola $celkem; CPU programu $cpu %; paměť nejvýše $((pamet_kb / 1024)) MiB;" \
  "otázek na hardware $otazek, zpráv $zprav"
[ "$kod" -eq 0 ]
