#!/usr/bin/env bash
# Draws the program's own pictures with ImageMagick: icon 101 (16, 32, 48 px) and the splash
# picture 102 (350 x 170, 24 bits). The results are committed; run this only to change them.
set -euo pipefail
cd "$(dirname "$0")/../resources"

# Icon 101: eight red squares around a grey one, turned into a diamond.
ctverce=()
for radek in 0 1 2; do
  for sloupec in 0 1 2; do
    x=$((2 + sloupec * 11)); y=$((2 + radek * 11))
    barva='#d42020'
    if [ "$radek" = 1 ] && [ "$sloupec" = 1 ]; then barva='#8c8c8c'; fi
    ctverce+=(-fill "$barva" -draw "rectangle $x,$y $((x + 9)),$((y + 9))")
  done
done
convert -size 36x36 xc:none -stroke '#501010' -strokewidth 1 "${ctverce[@]}" \
  -background none -rotate 45 -trim +repage ikony/zaklad.png
for velikost in 16 32 48; do
  convert ikony/zaklad.png -resize "${velikost}x${velikost}" -background none -gravity center \
    -extent "${velikost}x${velikost}" "PNG32:ikony/101-${velikost}.png"
done
rm ikony/zaklad.png

# Picture 102: a single-seater racing car from the side, drawn in pencil.
tuzka='#3a3a3a'
convert -size 350x170 xc:white \
  -fill none -stroke "$tuzka" -strokewidth 2 \
  -draw "path 'M 40,112 L 60,96 L 120,90 L 150,70 L 175,66 L 190,78 L 230,80 L 290,88 L 318,100 L 322,112 Z'" \
  -draw "path 'M 150,70 Q 168,52 186,66'" \
  -draw "path 'M 24,70 L 66,70 L 66,78 L 24,78 Z'" \
  -draw "line 44,78 52,96" \
  -draw "path 'M 300,104 L 336,104 L 336,116 L 300,116 Z'" \
  -draw "line 228,80 236,100" -draw "line 120,90 128,108" \
  -fill white -strokewidth 3 -draw "circle 82,118 82,146" -draw "circle 270,120 270,146" \
  -strokewidth 1 -draw "circle 82,118 82,132" -draw "circle 270,120 270,134" \
  -draw "circle 172,62 172,70" -fill none \
  -stroke '#7a7a7a' -strokewidth 1 \
  -draw "line 130,96 200,96" -draw "line 135,100 210,100" -draw "line 140,104 220,104" \
  -draw "line 40,150 320,150" -draw "line 60,154 300,154" \
  -draw "line 240,86 300,94" -draw "line 244,92 306,98" \
  -draw "line 10,60 40,60" -draw "line 4,66 20,66" \
  -stroke "$tuzka" -draw "text 196,76 '7'" \
  -attenuate 0.25 +noise Gaussian -blur 0x0.6 -colorspace Gray -colorspace sRGB \
  -type TrueColor "BMP3:bitmapy/102.bmp"
