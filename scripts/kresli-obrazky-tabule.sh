#!/usr/bin/env bash
# Draws the scoreboard's pictures with ImageMagick, 24-bit bitmaps in resources/bitmapy:
# flags 115..122 (78 x 60), tank gauges 123..130 (52 x 69, 0..7 bars lit) and 131 (70 x 70,
# eight bars lit), the action buttons' pictures 132 (green circular arrow) and 133 (red cross),
# 30 x 30. The results are committed; run this only to change them.
set -euo pipefail
cd "$(dirname "$0")/../resources/bitmapy"

ulož() { local cil=$1; shift; convert "$@" -alpha off -type TrueColor "BMP3:$cil"; }

# A flag on a pole: the cloth 56 x 38 from (14, 6), the pole on the left.
vlajka() {  # $1 file, $2 cloth colour, then extra draw arguments
    local cil=$1 barva=$2; shift 2
    ulož "$cil" -size 78x60 xc:white \
        -fill '#6b4a2b' -draw "rectangle 8,3 11,57" -fill '#c0a000' -draw "circle 9,3 9,1" \
        -fill "$barva" -stroke '#202020' -strokewidth 1 -draw "rectangle 12,6 70,42" \
        -stroke none "$@"
}

vlajka 115.bmp '#303030'
vlajka 116.bmp '#14a02a'
# Chequered: 6 x 4 squares of 9.5 pixels.
sachy=()
for r in 0 1 2 3; do
    for c in 0 1 2 3 4 5; do
        if [ $(((r + c) % 2)) -eq 0 ]; then
            x=$((13 + c * 29 / 3)); y=$((7 + r * 9))
            sachy+=(-draw "rectangle $x,$y $((x + 9)),$((y + 8))")
        fi
    done
done
vlajka 117.bmp white -fill black "${sachy[@]}"
for i in 1 2 3; do
    vlajka $((117 + i)).bmp '#d01818' -fill black -draw "circle 41,24 41,10" \
        -fill white -font DejaVu-Sans-Bold -pointsize 20 -gravity northwest \
        -annotate +35+11 "$i"
done
# Low fuel: a red warning triangle with a pump and the word WARNING.
ulož 121.bmp -size 78x60 xc:white \
    -fill '#e01010' -stroke '#700000' -draw "polygon 39,2 66,44 12,44" \
    -fill white -stroke none -draw "polygon 39,12 57,40 21,40" \
    -fill black -draw "rectangle 32,22 42,38" -fill white -draw "rectangle 34,24 40,28" \
    -fill black -draw "rectangle 42,25 46,27" -draw "rectangle 45,25 47,34" \
    -fill '#e01010' -font DejaVu-Sans-Bold -pointsize 10 -gravity south -annotate +0+2 "WARNING"
# Empty tank: a red ring with a bar over a pump, and NO FUEL.
ulož 122.bmp -size 78x60 xc:white \
    -fill black -draw "rectangle 32,10 42,30" -fill white -draw "rectangle 34,12 40,17" \
    -fill black -draw "rectangle 42,14 46,16" -draw "rectangle 45,14 47,24" \
    -fill none -stroke '#e01010' -strokewidth 4 -draw "circle 39,20 39,3" \
    -draw "line 27,8 51,32" \
    -stroke none -fill '#e01010' -font DejaVu-Sans-Bold -pointsize 10 -gravity south \
    -annotate +0+2 "NO FUEL"

# Tank gauges: bars from the bottom two red, one yellow, the rest green; unlit bars are dark.
merka() {  # $1 file, $2 width, $3 height, $4 bars, $5 lit
    local cil=$1 w=$2 h=$3 pocet=$4 svitici=$5
    local args=() vyska=$(((h - 8) / pocet))
    for ((i = 0; i < pocet; i++)); do
        local barva
        if [ "$i" -lt 2 ]; then barva='#e02020'; tma='#4a1010'
        elif [ "$i" -eq 2 ]; then barva='#f0d020'; tma='#4a4010'
        else barva='#20c030'; tma='#104a18'; fi
        [ "$i" -lt "$svitici" ] || barva=$tma
        local spodek=$((h - 4 - i * vyska))
        args+=(-fill "$barva" -draw "rectangle 8,$((spodek - vyska + 2)) $((w - 9)),$spodek")
    done
    ulož "$cil" -size "${w}x${h}" xc:'#202020' -fill '#808080' \
        -draw "rectangle 1,1 $((w - 2)),$((h - 2))" -fill '#101010' \
        -draw "rectangle 4,3 $((w - 5)),$((h - 4))" "${args[@]}"
}
for lit in 0 1 2 3 4 5 6 7; do
    merka $((123 + lit)).bmp 52 69 7 "$lit"
done
merka 131.bmp 70 70 8 8

# Action buttons: a green circular arrow (back into the race) and a thin red cross.
ulož 132.bmp -size 30x30 xc:white -fill none -stroke '#14a02a' -strokewidth 3 \
    -draw "arc 6,6 24,24 300,210" -fill '#14a02a' -stroke none -draw "polygon 20,3 27,9 18,12"
ulož 133.bmp -size 30x30 xc:white -stroke '#d01818' -strokewidth 2 \
    -draw "line 7,7 23,23" -draw "line 23,7 7,23"
