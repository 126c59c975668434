#!/usr/bin/env bash
# Makes the seed pictures of fuzz_picture, one small ordinary picture of each
# type the program stores, drawn here from nothing (ImageMagick's convert),
# and a small one of each hostile kind (the build's picture_seeds, written by
# the bench's hostile picture writers; tools/fuzz.sh adds the same kinds at
# megabytes). The seeds stay small: the sanitizer suite replays them all.
#
#   tests/fuzz/make-picture-seeds.sh [FOLDER]   (default tests/fuzz/corpus/picture)
#   PICTURE_SEEDS: the picture_seeds program (default build/tests/fuzz/picture_seeds)
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-$here/tests/fuzz/corpus/picture}"
mkdir -p "$out"
# A 12 x 8 picture of four colours with a gradient, small enough that each
# seed stays a few hundred bytes.
draw() {
  convert -size 12x8 gradient:red-blue -depth 8 -fill yellow -draw "rectangle 2,2 5,5" "$@"
}
draw -strip -quality 80 -interlace none "$out/baseline.jpg"
draw -strip -quality 80 -interlace plane "$out/progressive.jpg"
draw -strip "$out/still.png"
draw -strip PNG32:"$out/alpha.png"
draw -strip -colors 16 "$out/still.gif"
convert -delay 10 -size 6x4 xc:red xc:lime xc:blue -loop 0 "$out/animated.gif"
draw -strip BMP3:"$out/picture.bmp"
draw -strip "$out/picture.pcx"
draw -strip "$out/binary.ppm"
draw -strip -compress none "$out/ascii.ppm"
draw -strip -colors 8 "$out/picture.xpm"
draw -strip "$out/picture.tga"
# Each hostile kind, small (tests/fuzz/PictureSeeds.cpp: one line a kind).
"${PICTURE_SEEDS:-$here/build/tests/fuzz/picture_seeds}" "$out"
