#!/usr/bin/env bash
# Whether a slowloris attack on the live results leaves ordinary requests answered, measured on
# this machine: the live results server with a race (the browser test's race driver) on
# 127.0.0.1, `slowhttptest -H -c 1000` against it from 127.0.0.1 (a thousand connections that
# send their headers a line every 10 s), and meanwhile an ordinary request for /api/stav every
# 0.7 s from another address (127.0.0.2, another phone) and from the attacker's own. It prints
# how the ordinary requests were answered. Not part of scripts/test.sh (it takes a minute);
# slowhttptest is Debian's package `slowhttptest`.
#
#   scripts/slowloris.sh [REQUESTS]   (default 70)
set -euo pipefail
cd "$(dirname "$0")/.."

pozadavku=${1:-70}
if ! [[ "$pozadavku" =~ ^[1-9][0-9]*$ ]]; then
  echo "Použití: scripts/slowloris.sh [POŽADAVKŮ]   (celé číslo větší než 0, výchozí 70)" >&2
  exit 1
fi
for program in slowhttptest curl; do
  if ! command -v "$program" >/dev/null; then
    echo "Chybí program $program (sudo apt install $program)." >&2
    exit 1
  fi
done
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j2 --target zive-ridic >/dev/null
slozka=build/slowloris
rm -rf "$slozka"
mkdir -p "$slozka"

# The race driver ends at the end of its input: a pipe that stays open as long as the run.
coproc RIDIC { exec build/tests/zive/sluzba/zive-ridic; }
utok_pid=
ukonci() {
  [ -n "$utok_pid" ] && kill "$utok_pid" 2>/dev/null || true
  kill "$RIDIC_PID" 2>/dev/null || true
}
trap ukonci EXIT
read -r -t 10 slovo port <&"${RIDIC[0]}"
[ "$slovo" = port ] || { echo "Server živých výsledků se nespustil." >&2; exit 1; }
adresa="http://127.0.0.1:$port"

slowhttptest -H -c 1000 -r 200 -i 10 -l 60 -p 3 -u "$adresa/" -g -o "$slozka/utok" \
  >"$slozka/slowhttptest.out" 2>&1 &
utok_pid=$!
sleep 2

declare -A jinde=() utocnik=()
for _ in $(seq "$pozadavku"); do
  kod=$(curl -s -o /dev/null -w '%{http_code}' -m 5 --interface 127.0.0.2 "$adresa/api/stav" || true)
  jinde[$kod]=$((${jinde[$kod]:-0} + 1))
  kod=$(curl -s -o /dev/null -w '%{http_code}' -m 5 "$adresa/api/stav" || true)
  utocnik[$kod]=$((${utocnik[$kod]:-0} + 1))
  sleep 0.7
done
wait "$utok_pid" || true
utok_pid=

popis() {
  local -n odpovedi=$1
  local kod text=""
  for kod in "${!odpovedi[@]}"; do
    case $kod in
      000) text+=" ${odpovedi[$kod]}× bez odpovědi" ;;
      *) text+=" ${odpovedi[$kod]}× $kod" ;;
    esac
  done
  echo "$text"
}
echo "Běžné požadavky na /api/stav během útoku slowloris (slowhttptest -H -c 1000):"
echo "  z jiné adresy (127.0.0.2):$(popis jinde)"
echo "  z adresy útočníka (127.0.0.1):$(popis utocnik)"
echo "  útok: $(grep -a -m1 -o 'Exit status:.*' "$slozka/slowhttptest.out" | sed 's/\x1b\[[0-9;]*m//g')"
