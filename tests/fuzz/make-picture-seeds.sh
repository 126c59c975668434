#!/usr/bin/env bash
# Makes the seed pictures of fuzz_picture, one small ordinary picture of each
# type the program stores, drawn here from nothing (ImageMagick's convert),
# and JPEGs of a megabyte that make their decoder repeat its work,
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
# A GIF of one pixel whose frame data is a megabyte of LZW clear codes,
# each of which resets the decoder's table and makes no pixel: a seed that
# a bounded decoder refuses after its first few.
{
  printf 'GIF89a\001\000\001\000\200\000\000\000\000\000\377\377\377'
  printf ',\000\000\000\000\001\000\001\000\000\002'
  # Eight clear codes of 3 bits fill three bytes; 85 of them a sub-block.
  block="$(printf '\\377'; for _ in $(seq 85); do printf '\\044\\111\\222'; done)"
  for _ in $(seq 4096); do printf "$block"; done
  # A clear, the pixel, the end; the empty sub-block; the trailer.
  printf '\002\104\001\000;'
} >"$out/clear-flood.gif"

# JPEGs whose refinement scan is replayed to a megabyte, Huffman- and
# arithmetic-coded: made by a small libjpeg program of ours, since no tool
# here writes them.
seed="$(mktemp -d)"
trap 'rm -rf "$seed"' EXIT
cc -O2 -o "$seed/jpeg-seed" "$here/tests/fuzz/jpeg-seed.c" -ljpeg
"$seed/jpeg-seed" "$out/refinement-replayed.jpg" 96 64 0
"$seed/jpeg-seed" "$out/arithmetic-replayed.jpg" 96 64 1

# Hostile PNGs of a megabyte or so: a picture of a pixel whose thousand text
# chunks each inflate to a megabyte of noughts, and a sixteen-bit RGBA
# interlaced picture of noughts.
python3 - "$out/text-bomb.png" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
text = chunk(b"zTXt", b"Comment\0\0" + zlib.compress(bytes(1 << 20), 9))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0)) + text * 1000 +
       chunk(b"IDAT", zlib.compress(bytes(4))) + chunk(b"IEND", b""))
open(sys.argv[1], "wb").write(png)
PY
convert -size 3000x3000 xc:none -depth 16 -interlace PNG -strip PNG64:"$out/interlaced-16.png"

# Each hostile kind, small (tests/fuzz/PictureSeeds.cpp: one line a kind).
"${PICTURE_SEEDS:-$here/build/tests/fuzz/picture_seeds}" "$out"
