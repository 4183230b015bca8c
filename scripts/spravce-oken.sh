#!/usr/bin/env bash
# The whole race under a real window manager: Xvfb with openbox, the real program and the
# simulated track unit. For each screen size (and once more with a panel that openbox keeps
# windows off) it starts a race, checks that the window slid down to its end and grew onto the
# screen (or, beside a panel, fills what the panel leaves), that the board came without an
# error box, answers the end question and saves the results through the save dialog; then it
# restarts, makes a car cross the line during the countdown and checks that the false-start
# question is in view above the lights. Screenshots go to build/snimky/spravce-oken-*.png.
#
#   scripts/spravce-oken.sh [WxH ...]        (default: 1920x1080 1024x768)
#
# Not part of scripts/test.sh: each size takes about a minute. Exit code 0 when every check
# passed. Needs Xvfb, openbox, xdotool, xwininfo, xprop and ImageMagick's import (installed by
# scripts/install-deps.sh).
set -uo pipefail
cd "$(dirname "$0")/.."
koren=$(pwd)
rozmery=("$@")
[ ${#rozmery[@]} -eq 0 ] && rozmery=(1920x1080 1024x768)

cmake --build build -j2 --target vorlenta vorlenta-simulator >/dev/null || exit 1
simulator="$koren/build/tools/simulator/vorlenta-simulator"
snimky="$koren/build/snimky"
mkdir -p "$snimky"

chyby=0
zle() {
  echo "CHYBA: $*"
  chyby=$((chyby + 1))
}

# The first visible window whose name matches, waiting up to the given seconds.
okno() {
  local vzor=$1 limit=${2:-20}
  timeout "$limit" xdotool search --sync --onlyvisible --name "$vzor" 2>/dev/null | head -n 1
}

# The window's outer frame: x y w h (the client area's position less the frame extents).
ram() {
  local w=$1
  local x y sirka vyska levy pravy horni dolni
  read -r x y sirka vyska < <(xwininfo -id "$w" | awk '/Absolute upper-left X/{x=$4}
    /Absolute upper-left Y/{y=$4}/Width:/{w=$2}/Height:/{h=$2}END{print x,y,w,h}')
  read -r levy pravy horni dolni < <(xprop -id "$w" _NET_FRAME_EXTENTS 2>/dev/null |
    sed -n 's/.*= //p' | tr -d ',' | awk '{print $1,$2,$3,$4}')
  levy=${levy:-0} pravy=${pravy:-0} horni=${horni:-0} dolni=${dolni:-0}
  echo "$((x - levy)) $((y - horni)) $((sirka + levy + pravy)) $((vyska + horni + dolni))"
}

maximalizovane() {
  xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED
}

snimek() {
  import -window root "$snimky/spravce-oken-$1.png" 2>/dev/null
}

# The order openbox stacks its windows in, bottom first.
nad() {
  local spodni=$1 horni=$2 poradi
  poradi=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ',')
  local i=0 is=-1 ih=-1
  for w in $poradi; do
    [ $((w)) -eq $((spodni)) ] && is=$i
    [ $((w)) -eq $((horni)) ] && ih=$i
    i=$((i + 1))
  done
  [ "$ih" -gt "$is" ]
}

jedna() {
  local rozmer=$1 panel=$2
  local W=${rozmer%x*} H=${rozmer#*x}
  local jmeno="$rozmer$([ "$panel" -gt 0 ] && echo "-panel")"
  local beh="$koren/build/spravce-oken/$jmeno"
  rm -rf "$beh"
  mkdir -p "$beh/config/Tamerix" "$beh/config/openbox" "$beh/data"
  echo "== $jmeno"

  # openbox keeps windows off a panel of this height at the bottom (its margins).
  sed "s|<top>0</top>|<top>0</top>|;s|<bottom>0</bottom>|<bottom>$panel</bottom>|" \
    /etc/xdg/openbox/rc.xml >"$beh/config/openbox/rc.xml"

  local displej=":$((90 + RANDOM % 100))"
  Xvfb "$displej" -screen 0 "${rozmer}x24" -nolisten tcp >/dev/null 2>&1 &
  local xvfb=$!
  export DISPLAY=$displej
  sleep 1
  XDG_CONFIG_HOME="$beh/config" openbox --sm-disable >/dev/null 2>&1 &
  local openbox=$!
  sleep 1

  "$simulator" --demo-nastaveni "$beh/demo.ini" --odkaz "$beh/trat"
  # The settings are in Windows-1250: sed reads them byte by byte.
  LC_ALL=C sed -i -e 's/^PocetKol=.*\r$/PocetKol=3\r/' -e 's/^Zavodnik3=.*\r$/Zavodnik3=\r/' \
    -e 's/^Zavodnik4=.*\r$/Zavodnik4=\r/' "$beh/demo.ini"
  printf '[Setting]\niniFilePath="%s"\n' "$beh/demo.ini" >"$beh/config/Tamerix/vorlenta.conf"
  # Two cars: start crossings 20 s after the simulator starts, three laps of 3 s. The restart
  # comes some 33 to 37 s after the start, depending on the machine and the screen (a smaller
  # one has a shorter slide), so car 1 crosses every second from 38 s: some of those crossings
  # fall in the countdown, whenever it runs.
  {
    for kanal in 1 2; do
      cas=$((20000 + 300 * kanal))
      for _ in 0 1 2 3; do echo "$cas $kanal 7 0"; cas=$((cas + 3000)); done
    done
    for cas in $(seq 38000 1000 48000); do echo "$cas 1 7 0"; done
  } >"$beh/zavod.txt"
  "$simulator" --odkaz "$beh/trat" --scenar "$beh/zavod.txt" >"$beh/simulator.out" 2>&1 &
  local simulator_pid=$!
  sleep 0.5
  (cd "$koren/build" && XDG_CONFIG_HOME="$beh/config" XDG_DATA_HOME="$beh/data" \
    exec ./vorlenta >"$beh/program.out" 2>&1) &
  local program=$!

  local hlavni
  hlavni=$(okno "Základní program" 20)
  if [ -z "$hlavni" ]; then
    zle "$jmeno: okno programu se neukázalo"
  else
    sleep 1
    xdotool windowactivate --sync "$hlavni" key alt+s
    # The slide: the frame's bottom stops near the screen's bottom (or at the panel).
    sleep 4
    local x y w h
    read -r x y w h < <(ram "$hlavni")
    local dno=$((y + h)) cil=$((H - panel - 70))
    [ "$dno" -ge "$cil" ] || zle "$jmeno: posun skončil s dolním okrajem na $dno, čekáno aspoň $cil"
    snimek "$jmeno-svetla"
    # The growth and the board.
    sleep 10
    read -r x y w h < <(ram "$hlavni")
    if [ "$panel" -eq 0 ]; then
      [ "$x $y $w $h" = "0 0 $W $H" ] || zle "$jmeno: tabule v rámu $x $y $w $h, čekána celá obrazovka"
      maximalizovane "$hlavni" && zle "$jmeno: okno tabule je maximalizované"
    elif [ "$x $y $w $h" != "0 0 $W $H" ]; then
      # Kept off the panel: shown maximised in what the panel leaves.
      maximalizovane "$hlavni" || zle "$jmeno: tabule v rámu $x $y $w $h není ani na celé obrazovce, ani maximalizovaná"
      [ $((y + h)) -le $((H - panel)) ] || zle "$jmeno: tabule zasahuje pod panel ($x $y $w $h)"
    fi
    [ -n "$(xdotool search --onlyvisible --name '^Chyba$' 2>/dev/null)" ] &&
      zle "$jmeno: nad tabulí je chybové okno"
    snimek "$jmeno-tabule"
    # The end question: Yes, then the save dialog takes a file name.
    local otazka
    otazka=$(okno "^Otázka$" 25)
    if [ -z "$otazka" ]; then
      zle "$jmeno: otázka na konci závodu nepřišla"
    else
      snimek "$jmeno-otazka"
      xdotool windowactivate --sync "$otazka" key Return
      local dialog
      dialog=$(okno "Uložit|Save" 10)
      if [ -z "$dialog" ]; then
        zle "$jmeno: dialog pro uložení se neukázal"
      else
        xdotool windowactivate --sync "$dialog" type --delay 20 "$beh/vysledky.csv"
        xdotool key Return
        sleep 1
        [ -s "$beh/vysledky.csv" ] || zle "$jmeno: výsledky se neuložily"
        local automaticke
        automaticke=$(ls "$beh"/data/Tamerix/vorlenta/zavody/zavod-*-1.csv 2>/dev/null | head -n 1)
        cmp -s "$beh/vysledky.csv" "$automaticke" || zle "$jmeno: uložené výsledky se liší od automatických"
      fi
    fi
    # The restart, and a crossing during its countdown: the question stays above the lights.
    sleep 2
    # "Restart závodu ..." is the second item of the menu bar.
    xdotool windowactivate --sync "$hlavni" mousemove --window "$hlavni" 110 10 click 1
    local varovani
    varovani=$(okno "^Varování$" 10)
    [ -n "$varovani" ] && xdotool windowactivate --sync "$varovani" key Return
    local ulity odpocet
    ulity=$(okno "^Informace$" 25)
    odpocet=$(xdotool search --name "Právě probíhá odpočet" 2>/dev/null | head -n 1)
    snimek "$jmeno-ulity-start"
    if [ -z "$ulity" ]; then
      zle "$jmeno: otázka na ulitý start po restartu není vidět"
    elif [ -n "$odpocet" ] && ! nad "$odpocet" "$ulity"; then
      zle "$jmeno: otázka na ulitý start je pod okny světel"
    else
      xdotool windowactivate --sync "$ulity" key Return
    fi
  fi

  kill -TERM "$program" "$simulator_pid" 2>/dev/null
  wait "$program" "$simulator_pid" 2>/dev/null
  kill -TERM "$openbox" "$xvfb" 2>/dev/null
  wait "$openbox" "$xvfb" 2>/dev/null
}

for rozmer in "${rozmery[@]}"; do
  jedna "$rozmer" 0
done
jedna "${rozmery[0]}" 40

if [ "$chyby" -eq 0 ]; then
  echo "Pod správcem oken vše v pořádku; snímky v $snimky/spravce-oken-*.png"
else
  echo "Chyb: $chyby"
  exit 1
fi
