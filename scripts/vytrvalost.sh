#!/usr/bin/env bash
# A long race at full line rate, unattended: the simulated track unit on a pseudo-terminal at
# 57 600 Bd with eight cars on laps of about 2 s, the real program (offscreen, settings of its
# own, every question answered Yes), racing for N minutes (default 10) with a unit switched off
# and on and a pulled cable in the middle. At the end the program's race log is replayed and
# compared with the crossings the simulator sent, and one summary line is printed:
#
#   scripts/vytrvalost.sh [MINUTES]
#
# Not part of scripts/test.sh: it takes its minutes. Exit code 0 when no lap was lost and none
# was extra, 1 otherwise or when something failed. Everything goes to build/vytrvalost/.
#
# The program runs as vorlenta-bezobsluhy: the real main window, serial line and timers, with
# every question answered Yes (every box written to standard error) and "Start závodu ..."
# chosen once the window is up. It is built with the tests and never installed.
set -euo pipefail
cd "$(dirname "$0")/.."
koren=$(pwd)

minut=${1:-10}
if ! [[ "$minut" =~ ^[1-9][0-9]*$ ]]; then
  echo "Použití: scripts/vytrvalost.sh [MINUTY]   (celé číslo větší než 0, výchozí 10)" >&2
  exit 1
fi
sekund=$((minut * 60))
# The faults in the middle: the unit off for 2 s, later the cable out for 5 s.
restart=$((sekund * 45 / 100))
vypadek=$((sekund * 55 / 100))

if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j2 --target vorlenta-bezobsluhy vorlenta-simulator vorlenta-prehravac >/dev/null

simulator="$koren/build/tools/simulator/vorlenta-simulator"
prehravac="$koren/build/tools/prehravac/vorlenta-prehravac"
beh="$koren/build/vytrvalost"
rm -rf "$beh"
mkdir -p "$beh/config/Tamerix" "$beh/data"
trat="$beh/trat"
nastaveni="$beh/vytrvalost.ini"
prujezdy="$beh/prujezdy.txt"

# Settings of its own: the demo's, with eight racers, laps enough for any run and no counting
# of deslots (four in a row would disqualify a car and its laps would no longer count).
"$simulator" --demo-nastaveni "$nastaveni" --odkaz "$trat"
for r in 1 2 3 4 5 6 7 8; do
  sed -i "s/^Zavodnik$r=.*\r\$/Zavodnik$r=Jezdec $r\r/" "$nastaveni"
done
sed -i -e 's/^PocetKol=.*\r$/PocetKol=100000\r/' \
  -e 's/^AutomatickePocitaniVyjetiZDrahy=.*\r$/AutomatickePocitaniVyjetiZDrahy=0\r/' "$nastaveni"
hodnota=${nastaveni//\\/\\\\}
hodnota=${hodnota//\"/\\\"}
printf '[Setting]\niniFilePath="%s"\n' "$hodnota" >"$beh/config/Tamerix/vorlenta-bezobsluhy.conf"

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
  --prujezdy "$prujezdy" --restart-jednotky "$restart" --vypadek "$vypadek:5" \
  >"$beh/simulator.out" 2>&1 &
simulator_pid=$!
for _ in $(seq 100); do
  [ -L "$trat" ] && break
  sleep 0.1
done
if [ ! -L "$trat" ]; then
  echo "Simulátor dráhy nevytvořil odkaz $trat:" >&2
  cat "$beh/simulator.out" >&2
  exit 1
fi

cd "$koren/build"
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$beh/config" XDG_DATA_HOME="$beh/data" \
  tests/bezobsluhy/vorlenta-bezobsluhy >"$beh/program.out" 2>"$beh/program.err" &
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
echo "Vytrvalost $minut min, 8 aut, restart jednotky v $restart s, výpadek kabelu v $vypadek s:" \
  "kola $celkem; CPU programu $cpu %; paměť nejvýše $((pamet_kb / 1024)) MiB;" \
  "otázek na hardware $otazek, zpráv $zprav"
[ "$kod" -eq 0 ]
