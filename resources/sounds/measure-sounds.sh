#!/bin/sh
# Measures the twelve distinct hits of the sound bank beside recorded percussion of the
# same kinds, says how far each hit is from the nearest recording of its kind against how
# far those recordings are from each other, and draws each hit's spectrogram next to a
# recording's. The recordings come from Debian packages: General MIDI drum notes rendered
# with fluidsynth from two sound fonts of separate origin (FluidR3 and TimGM6mb), and
# single hits of the Hydrogen drum kits' acoustic sets. They are a yardstick for ear and
# eye only and never leave the output directory.
# Usage: measure-sounds.sh <build directory> <output directory>
# e.g.   measure-sounds.sh build /tmp/sounds   (then open /tmp/sounds/*.png)
set -eu
[ $# -eq 2 ] || { echo "usage: $0 <build directory> <output directory>" >&2; exit 2; }
mkdir -p "$2"
build=$(cd "$1" && pwd)
out=$(cd "$2" && pwd)
bank=$build/resources/sounds/wav
measure=$build/resources/sounds/tactavo_measure_sounds
fonts="fluid:/usr/share/sounds/sf2/FluidR3_GM.sf2 tim:/usr/share/sounds/sf2/TimGM6mb.sf2"
kits=/usr/share/hydrogen/data/drumkits

if [ ! -f /usr/share/sounds/sf2/TimGM6mb.sf2 ] || [ ! -d "$kits" ] || ! command -v fluidsynth >/dev/null; then
    [ "$(id -u)" -eq 0 ] && sudo="" || sudo=sudo
    $sudo apt-get install -y -q --no-install-recommends fluidsynth fluid-soundfont-gm timgm6mb-soundfont \
        hydrogen-drumkits
fi
cmake --build "$build" --target tactavo_measure_sounds tactavo_sounds >/dev/null
mkdir -p "$out/recordings"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One General MIDI drum note, velocity 112, held 2 s: a one-track file of 96 ticks a beat.
drum_note() {
    byte=$(printf '\\%03o' "$1")
    printf "MThd\0\0\0\6\0\0\0\1\0\140MTrk\0\0\0\15\0\231${byte}\160\203\0\211${byte}\0\0\377\57\0"
}

# Mixed to mono, the silence before the strike cut, 16-bit like the bank.
cut() {
    sox "$1" -b 16 -r 44100 "$2" remix - silence 1 1s 0.2% trim 0 0.6 2>/dev/null
}

for note in 33 37 75 70 77 76 61 60 38 36 42; do
    drum_note "$note" >"$tmp/$note.mid"
    for font in $fonts; do
        fluidsynth -ni -q -R 0 -C 0 -g 1 -r 44100 -F "$tmp/stereo.wav" "${font#*:}" "$tmp/$note.mid" >/dev/null 2>&1
        cut "$tmp/stereo.wav" "$out/recordings/${font%%:*}-$note.wav"
    done
done
hand="$kits/Gimme A Hand 1.0" pearl="$kits/The Black Pearl 1.0" colombo=$kits/ColomboAcousticDrumkit
cut "$hand/BongoLo-Hard.wav" "$out/recordings/kit-bongo-low.wav"
cut "$hand/BongoHi-Hard.wav" "$out/recordings/kit-bongo-high.wav"
cut "$hand/Clave-Hard.wav" "$out/recordings/kit-clave.wav"
cut "$hand/Maraca-Hard.wav" "$out/recordings/kit-maraca.wav"
cut "$pearl/SabianHatClosed-Hard.wav" "$out/recordings/pearl-hat.wav"
cut "$colombo/hihat-closed-1.flac" "$out/recordings/colombo-hat.wav"
cut "$pearl/PearlSnare-Hard.wav" "$out/recordings/pearl-snare.wav"
cut "$colombo/snare-opaque-normal-mic-normal_shot2.flac" "$out/recordings/colombo-snare.wav"
cut "$pearl/PearlKick-Hard.wav" "$out/recordings/pearl-kick.wav"
cut "$colombo/bassdrum-4mics-br-stereo-normal3.flac" "$out/recordings/colombo-kick.wav"
cut "$pearl/PearlSideStick-Hard.wav" "$out/recordings/pearl-side-stick.wav"
cut "$colombo/stick-rim-9.flac" "$out/recordings/colombo-side-stick.wav"

# file | label | the recordings of its kind (the first one drawn beside it)
ticks="fluid-33 tim-33 fluid-37 tim-37 pearl-side-stick colombo-side-stick"
claves="fluid-75 tim-75 kit-clave"
kinds="zoom|zoom (metro1 beat)|$ticks
clave|clave (metro1 accent)|$claves
maracas|Maracas (tuplet, sets 1-4)|fluid-70 tim-70 kit-maraca
metro-click-1|Metro Click 1 (metro2 beat)|$ticks
lowclave|lowclave (metro2 accent)|$claves
wood2|Wood2 (wood beat)|fluid-77 tim-77
wood1|Wood1 (wood accent)|fluid-76 tim-76
bongo2|Bongo2 (bongo beat)|kit-bongo-low fluid-61 tim-61
bongo1|Bongo1 (bongo accent)|kit-bongo-high fluid-60 tim-60
snare|Snare (drum beat)|fluid-38 tim-38 pearl-snare colombo-snare
kick|Kick (drum accent)|fluid-36 tim-36 pearl-kick colombo-kick
hat|hat (drum tuplet)|pearl-hat colombo-hat fluid-42 tim-42"

echo "$kinds" | while IFS='|' read -r file label recordings; do
    first=${recordings%% *}
    sox "$bank/$file.wav" -n trim 0 0.2 \
        spectrogram -x 300 -y 257 -z 90 -t "$label" -c "" -o "$tmp/$file-a.png"
    sox "$out/recordings/$first.wav" -n trim 0 0.2 \
        spectrogram -x 300 -y 257 -z 90 -t "recording: $first" -c "" -o "$tmp/$file-b.png"
    montage "$tmp/$file-a.png" "$tmp/$file-b.png" -tile 2x -geometry +2+2 "$tmp/pair-$file.png"
done

for half in 1 2; do
    if [ $half -eq 1 ]; then set -- zoom clave maracas metro-click-1 lowclave wood2
    else set -- wood1 bongo2 bongo1 snare kick hat; fi
    files=""
    for f; do files="$files $tmp/pair-$f.png"; done
    # shellcheck disable=SC2086
    montage $files -tile 1x -geometry +0+4 "$out/spectrograms-$half.png"
done

echo "The bank (first 200 ms of each spectrogram; figures from the onset):"
(cd "$bank" && "$measure" zoom.wav clave.wav maracas.wav metro-click-1.wav lowclave.wav \
    wood2.wav wood1.wav bongo2.wav bongo1.wav snare.wav kick.wav hat.wav) | tee "$tmp/bank.txt"
echo
echo "Recordings (fluid-N, tim-N: General MIDI drum note N of FluidR3 and TimGM6mb; the rest drum kits'):"
(cd "$out/recordings" && "$measure" *.wav) | tee "$tmp/recordings.txt"
echo
# Two hits are apart by the larger of their distances, in octaves, in the time to fall to
# -20 dB (10 %) and in the energy centre (centroid): how far the ear hears them apart in
# length and in brightness. A kind's spread is how far its most isolated recording is from
# the nearest other one; a hit is as close to its kind as the recordings are to each other
# when its nearest recording is no further away than that.
echo "Distance of each hit to the nearest recording of its kind, in octaves of length or brightness:"
echo "$kinds" | awk -F'|' -v bank="$tmp/bank.txt" -v recordings="$tmp/recordings.txt" '
    function octaves(a, b) { return (a > b ? log(a / b) : log(b / a)) / log(2) }
    function apart(a, b,   t, c) { t = octaves(fall[a], fall[b]); c = octaves(centre[a], centre[b]); return t > c ? t : c }
    BEGIN {
        while ((getline line < bank) > 0) { split(line, f, " "); sub(/\.wav$/, "", f[1]); fall[f[1]] = f[3]; centre[f[1]] = f[5] }
        while ((getline line < recordings) > 0) { split(line, f, " "); sub(/\.wav$/, "", f[1]); fall[f[1]] = f[3]; centre[f[1]] = f[5] }
        printf "%-16s %-20s %8s %8s\n", "hit", "nearest recording", "octaves", "spread"
    }
    {
        n = split($3, r, " "); spread = 0
        for (i = 1; i <= n; ++i) {
            nearest = 99
            for (j = 1; j <= n; ++j) if (j != i && apart(r[i], r[j]) < nearest) nearest = apart(r[i], r[j])
            if (nearest > spread) spread = nearest
        }
        best = 99
        for (i = 1; i <= n; ++i) if (apart($1, r[i]) < best) { best = apart($1, r[i]); who = r[i] }
        printf "%-16s %-20s %8.2f %8.2f %s\n", $1, who, best, spread, best <= spread ? "" : "further than the recordings"
    }'
echo
echo "wrote $out/spectrograms-1.png and $out/spectrograms-2.png"
