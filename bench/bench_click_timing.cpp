// How steadily the clicks of a recording land: reads 16-bit mono 44100 raw PCM (as parec
// writes it) of a metronome playing at a known tempo and prints the beats, how many came
// late and by how much, and the spread of the intervals.
//   bench_click_timing FILE BPM
// A beat is late when the interval before it is more than 10 ms longer than the
// recording's usual (median) interval; the first interval is left out, as a sink's
// monitor misses the first milliseconds of a stream.
#include "Onsets.h"
#include "RawRecording.h"

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    TempoRecording recording;
    if (const int failed = readTempoRecording(argc, argv, recording))
        return failed;
    const std::vector<int16_t>& samples = recording.samples;
    const double nominal = 44100.0 * 60 / recording.bpm;

    // Clicks ring down to near silence well within a beat at 320 BPM (187 ms); anything
    // under 1 % of full scale counts as quiet, for players that dither their silence.
    const std::vector<size_t> found = onsets(samples, 0, samples.size(), 327);
    std::vector<double> intervals;
    for (size_t i = 2; i < found.size(); ++i)
        intervals.push_back(double(found[i] - found[i - 1]));
    if (intervals.size() < 3) {
        std::printf("%zu clicks: too few to measure\n", found.size());
        return 1;
    }
    std::vector<double> sorted = intervals;
    std::sort(sorted.begin(), sorted.end());
    const double usual = sorted[sorted.size() / 2];
    size_t late = 0;
    double worstMs = 0;
    for (double interval : intervals) {
        const double overMs = (interval - usual) * 1000 / 44100;
        if (overMs > 10) {
            ++late;
            worstMs = std::max(worstMs, overMs);
        }
    }
    std::printf("%zu beats, %zu late (worst %.1f ms); usual interval %.0f samples (nominal %.1f), "
                "intervals from %.0f to %.0f\n",
                found.size(), late, worstMs, usual, nominal, sorted.front(), sorted.back());
    return 0;
}
