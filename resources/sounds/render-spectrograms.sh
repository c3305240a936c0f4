#!/bin/sh
# Draws the fifteen bank items as one sheet of spectrograms, one row per sound set
# (beat, accent, tuplet), the first 300 ms of each, for checking the sounds by eye.
# Usage: render-spectrograms.sh <directory of the generated .wav files> <output.png>
# e.g.   render-spectrograms.sh build/resources/sounds/wav sounds.png
set -eu
[ $# -eq 2 ] || { echo "usage: $0 <wav directory> <output.png>" >&2; exit 2; }
dir=$1
out=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

index=0
while IFS='|' read -r file label; do
    sox "$dir/$file.wav" -n trim 0 0.3 \
        spectrogram -x 300 -y 200 -z 90 -t "$index  $label" -c "" -o "$tmp/$(printf %02d "$index").png"
    index=$((index + 1))
done <<'ITEMS'
zoom|zoom
clave|clave
maracas|Maracas
metro-click-1|Metro Click 1
lowclave|lowclave
maracas|Maracas
wood2|Wood2
wood1|Wood1
maracas|Maracas
bongo2|Bongo2
bongo1|Bongo1
maracas|Maracas
snare|Snare
kick|Kick
hat|hat
ITEMS

montage "$tmp"/*.png -tile 3x -geometry +2+2 "$out"
echo "wrote $out"
