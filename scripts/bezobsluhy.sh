# What the unattended runs (scripts/vytrvalost.sh, scripts/zpozdeni.sh) share; sourced, not run.
#
#   priprav_beh SLOZKA SIMULATOR   the folder of a run: settings of its own (the demo's, eight
#                                  racers, laps enough for any run, no counting of deslots) and
#                                  the remembered settings file of vorlenta-bezobsluhy in it
#   pockej_na_trat SLOZKA PID      waits until the simulator has made its line SLOZKA/trat

priprav_beh() {
  local beh=$1 simulator=$2
  rm -rf "$beh"
  mkdir -p "$beh/config/Tamerix" "$beh/data"
  local nastaveni="$beh/nastaveni.ini"
  # Four deslots in a row would disqualify a car and its laps would no longer count.
  "$simulator" --demo-nastaveni "$nastaveni" --odkaz "$beh/trat"
  local r
  for r in 1 2 3 4 5 6 7 8; do
    sed -i "s/^Zavodnik$r=.*\r\$/Zavodnik$r=Jezdec $r\r/" "$nastaveni"
  done
  sed -i -e 's/^PocetKol=.*\r$/PocetKol=100000\r/' \
    -e 's/^AutomatickePocitaniVyjetiZDrahy=.*\r$/AutomatickePocitaniVyjetiZDrahy=0\r/' "$nastaveni"
  local hodnota=${nastaveni//\\/\\\\}
  hodnota=${hodnota//\"/\\\"}
  printf '[Setting]\niniFilePath="%s"\n' "$hodnota" >"$beh/config/Tamerix/vorlenta-bezobsluhy.conf"
}

pockej_na_trat() {
  local beh=$1 pid=$2
  for _ in $(seq 100); do
    [ -L "$beh/trat" ] && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "Simulátor dráhy nevytvořil odkaz $beh/trat:" >&2
  cat "$beh/simulator.out" >&2
  return 1
}
