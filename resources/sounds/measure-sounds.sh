#!/bin/sh
# Measures the twelve distinct hits of the sound bank beside recorded percussion of the
# same kinds, and draws them as spectrograms, each hit next to its recording.
# The recordings are rendered from Debian's General MIDI sound font with fluidsynth; they
# are a yardstick for ear and eye only and never leave the output directory.
# Usage: measure-sounds.sh <build directory> <output directory>
# e.g.   measure-sounds.sh build /tmp/sounds   (then open /tmp/sounds/*.png)
set -eu
[ $# -eq 2 ] || { echo "usage: $0 <build directory> <output directory>" >&2; exit 2; }
mkdir -p "$2"
build=$(cd "$1" && pwd)
out=$(cd "$2" && pwd)
bank=$build/resources/sounds/wav
measure=$build/resources/sounds/tactavo_measure_sounds
font=/usr/share/sounds/sf2/FluidR3_GM.sf2

if [ ! -f "$font" ] || ! command -v fluidsynth >/dev/null; then
    [ "$(id -u)" -eq 0 ] && sudo="" || sudo=sudo
    $sudo apt-get install -y -q --no-install-recommends fluidsynth fluid-soundfont-gm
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

# file | label | General MIDI drum note of the same kind | its name
pairs='zoom|zoom (metro1 beat)|34|Metronome Bell
clave|clave (metro1 accent)|75|Claves
maracas|Maracas (tuplet, sets 1-4)|70|Maracas
metro-click-1|Metro Click 1 (metro2 beat)|33|Metronome Click
lowclave|lowclave (metro2 accent)|75|Claves
wood2|Wood2 (wood beat)|77|Low Wood Block
wood1|Wood1 (wood accent)|76|Hi Wood Block
bongo2|Bongo2 (bongo beat)|61|Low Bongo
bongo1|Bongo1 (bongo accent)|60|Hi Bongo
snare|Snare (drum beat)|38|Acoustic Snare
kick|Kick (drum accent)|36|Bass Drum 1
hat|hat (drum tuplet)|42|Closed Hi-Hat'

echo "$pairs" | while IFS='|' read -r file label note name; do
    drum_note "$note" >"$tmp/$note.mid"
    fluidsynth -ni -q -R 0 -C 0 -g 1 -r 44100 -F "$tmp/$note-stereo.wav" "$font" "$tmp/$note.mid" >/dev/null 2>&1
    # Mixed to mono, the silence before the strike cut, 16-bit like the bank.
    sox "$tmp/$note-stereo.wav" -b 16 "$out/recordings/$note.wav" remix - silence 1 1s 0.2% trim 0 0.6
    sox "$bank/$file.wav" -n trim 0 0.2 \
        spectrogram -x 300 -y 257 -z 90 -t "$label" -c "" -o "$tmp/$file-a.png"
    sox "$out/recordings/$note.wav" -n trim 0 0.2 \
        spectrogram -x 300 -y 257 -z 90 -t "recording: $name ($note)" -c "" -o "$tmp/$file-b.png"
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
    wood2.wav wood1.wav bongo2.wav bongo1.wav snare.wav kick.wav hat.wav) 2>&1 || true
echo
echo "Recordings of the same kinds (General MIDI drum notes):"
(cd "$out/recordings" && "$measure" 34.wav 75.wav 70.wav 33.wav 77.wav 76.wav 61.wav 60.wav 38.wav 36.wav 42.wav)
echo
echo "wrote $out/spectrograms-1.png and $out/spectrograms-2.png"
