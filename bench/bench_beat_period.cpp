// Whether every beat of a recording of a steady click track came on time: reads 16-bit
// mono 44100 raw PCM (as parec writes it) of the metronome playing one beat a measure at
// a known tempo, and checks that each whole beat repeats the one before sample for sample.
//   bench_beat_period FILE BPM
// Prints the beats and the ones off time (with where the first few start); exits with 1
// when the recording cannot be read or holds no sound, with 3 when a beat is off time.
#include "BeatPeriod.h"
#include "RawRecording.h"
#include "engine/Settings.h"

#include <cstdio>
#include <vector>

using namespace tactavo;

int main(int argc, char** argv)
{
    TempoRecording recording;
    if (const int failed = readTempoRecording(argc, argv, recording))
        return failed;
    const std::vector<int16_t>& samples = recording.samples;
    const size_t period = size_t(beatBytesForTempo(int(recording.bpm)) / 2);

    const BeatPeriodCheck check = checkBeatPeriod(samples, period);
    if (check.beats == 0) {
        std::printf("no whole beat in %.1f s of recording\n", double(samples.size()) / 44100);
        return 1;
    }
    std::printf("%zu beats of %zu samples in %.1f s, %zu off time", check.beats, period, double(samples.size()) / 44100,
                check.offTime.size());
    for (size_t i = 0; i < check.offTime.size() && i < 5; ++i)
        std::printf("%s%.3f s", i == 0 ? " (at " : ", ", double(check.offTime[i]) / 44100);
    std::printf("%s\n", check.offTime.empty() ? "" : ")");
    return check.offTime.empty() ? 0 : 3;
}
