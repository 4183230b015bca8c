#!/usr/bin/env bash
# Sets up, builds and starts the program together with a simulated track unit, so that anyone
# can try it without a track. The demo has settings of its own under build/demo: the user's own
# settings and remembered file are never touched.
# Without options the four cars wait on the grid and leave it 30 s after the start, so that a
# race started within 20 s gets its lights, start, laps and results as on a real track.
# Options are handed to the simulator instead, e.g. scripts/demo.sh --kolo 4000 --vyjeti 0.1;
# its cars then run from the first second and do not wait for the lights.
set -euo pipefail
cd "$(dirname "$0")/.."
koren=$(pwd)

scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build

simulator="$koren/build/tools/simulator/vorlenta-simulator"
demo="$koren/build/demo"
trat="$demo/trat"
nastaveni="$demo/demo.ini"
konfigurace="$demo/config"
mkdir -p "$konfigurace/Tamerix"

# Factory settings, four named racers, and the simulator's line as the port.
"$simulator" --demo-nastaveni "$nastaveni" --odkaz "$trat"

# The remembered settings file, as the program stores it (QSettings of Tamerix/vorlenta, group
# Setting); quoted, so that no character of the path is read as a separator.
hodnota=${nastaveni//\\/\\\\}
hodnota=${hodnota//\"/\\\"}
printf '[Setting]\niniFilePath="%s"\n' "$hodnota" >"$konfigurace/Tamerix/vorlenta.conf"

# One race of 12 laps (the factory setting) for four cars: a start crossing 30 s after the
# simulator starts, then laps of 4.5 to 5.5 s; nothing after the finish.
if [ "$#" -eq 0 ]; then
  scenar="$demo/zavod.txt"
  for kanal in 1 2 3 4; do
    cas=$((30000 + 250 * kanal))
    for kolo in $(seq 0 12); do
      echo "$cas $kanal 7 0"
      cas=$((cas + 4500 + RANDOM % 1000))
    done
  done >"$scenar"
  set -- --scenar "$scenar"
  echo "Zvolte „Start závodu ...“ do 20 sekund: auta vyjedou 30 s po spuštění simulátoru."
fi

"$simulator" --odkaz "$trat" "$@" &
simulator_pid=$!
trap 'kill -TERM "$simulator_pid" 2>/dev/null || true; wait "$simulator_pid" 2>/dev/null || true' EXIT

for _ in $(seq 100); do
  if [ -L "$trat" ]; then
    break
  fi
  if ! kill -0 "$simulator_pid" 2>/dev/null; then
    echo "Simulátor dráhy se nespustil." >&2
    exit 1
  fi
  sleep 0.1
done
if [ ! -L "$trat" ]; then
  echo "Simulátor dráhy nevytvořil odkaz $trat." >&2
  exit 1
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Program potřebuje grafické prostředí (není nastaveno DISPLAY ani WAYLAND_DISPLAY)." >&2
  exit 1
fi

# The live results on this machine only; a phone on the network needs the machine's address,
# chosen in "Další možnosti ..." (see the README).
zive=127.0.0.1:8080
echo "Živé výsledky závodu: http://$zive/ (jezdec: /jezdec/1, překryv: /prekryv)"

# The program finds its sounds in soubory/ of the working folder. The demo's race logs stay
# beside its settings, under build/demo/data/Tamerix/vorlenta/zavody, and the voice's rendered
# pieces under build/demo/cache. It reads the line fast ("Rychlé čtení"), so a lap shows on the
# board about a tenth of a second after the crossing, and it speaks (--hlas).
cd "$koren/build"
XDG_CONFIG_HOME="$konfigurace" XDG_DATA_HOME="$demo/data" XDG_CACHE_HOME="$demo/cache" \
  ./vorlenta --zive "$zive" --rychle-cteni --hlas
