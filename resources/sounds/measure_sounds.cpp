// Prints what an ear and an analyser note about percussion hits, one line per file:
// attack (onset to peak), time to 10 % and to 1 % of the peak, spectral centroid of the
// first 50 ms, the number of spectral peaks within 30 dB of the strongest in the first
// 30 ms, and the loudness (ITU-R BS.1770 K-weighting, the loudest 400 ms window).
// Usage: tactavo_measure_sounds [--peaks] <file.wav>...   (PCM 16-bit, any channels and rate)
//        --peaks also lists each peak's frequency and level, for finding a body's modes.

#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// The result of readWave, which hands it back just after a data chunk has been read. By then a
// format chunk has set rate, so a returned Wave does not keep the default 0.
struct Wave {
    double rate = 0;
    std::vector<double> samples; // channels mixed down, full scale 1
};

// Reads an unsigned little-endian number by going from its last byte to its first: the bytes 44 AC
// (hex) give 0xAC44 = 44100. The cast to unsigned char keeps a byte of 0x80 or more from being
// sign-extended over the bits above it.
uint32_t le(const std::string& b, std::size_t at, int width)
{
    uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

// Walks the chunks after the 12-byte header and returns at the first data chunk that follows a
// format chunk; other chunks are skipped by their size. A file that can't be opened reads as an
// empty string and is refused as not RIFF.
Wave readWave(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    const std::string b{std::istreambuf_iterator<char>(f), {}};
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error(path + ": not a RIFF WAVE file");
    Wave w;
    unsigned channels = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string tag = b.substr(at, 4);
        // A chunk that claims more than the file holds is cut to what is there. The loop's
        // condition keeps the subtraction from going below zero.
        const std::size_t size = std::min<std::size_t>(le(b, at + 4, 4), b.size() - at - 8);
        if (tag == "fmt ") {
            if (le(b, at + 8, 2) != 1 || le(b, at + 22, 2) != 16)
                throw std::runtime_error(path + ": not 16-bit PCM");
            channels = le(b, at + 10, 2);
            w.rate = le(b, at + 12, 4);
        } else if (tag == "data" && channels > 0) {
            // Takes whole frames only: a stereo frame is 4 bytes, so a chunk of 10 bytes gives two
            // samples and its last 2 bytes are left.
            for (std::size_t i = at + 8; i + 2 * channels <= at + 8 + size; i += 2 * channels) {
                double sum = 0;
                for (unsigned c = 0; c < channels; ++c)
                    sum += static_cast<int16_t>(le(b, i + 2 * c, 2)) / 32768.0;
                w.samples.push_back(sum / channels);
            }
            return w;
        }
        // RIFF pads a chunk of odd size with one byte that its size leaves out: size 5 moves on by
        // 8 + 5 + 1 = 14.
        at += 8 + size + size % 2;
    }
    throw std::runtime_error(path + ": no samples");
}

// Magnitudes of a Hann-windowed stretch, zero-padded to fftLength, for bins up to Nyquist.
std::vector<double> spectrum(const std::vector<double>& x, std::size_t from, std::size_t length, std::size_t fftLength)
{
    // fftLength must be a power of two for the halving and doubling below. Where x ends early, the
    // rest stays zero.
    std::vector<std::complex<double>> a(fftLength);
    for (std::size_t i = 0; i < length && from + i < x.size(); ++i)
        a[i] = x[from + i]
            * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(length)));
    // Puts the input in bit-reversed order, j being i with its bits mirrored: for a length of 8, i
    // = 3 (011) pairs with j = 6 (110). Swapping only when i < j keeps a pair from being swapped
    // back.
    for (std::size_t i = 1, j = 0; i < fftLength; ++i) { // iterative radix-2 FFT
        std::size_t bit = fftLength >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    // Each pass joins neighbouring transforms of len / 2 into one of len, in place, so u and v
    // must both be taken before either result is stored.
    for (std::size_t len = 2; len <= fftLength; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < fftLength; i += len) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
                const auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
    std::vector<double> mag(fftLength / 2);
    for (std::size_t k = 0; k < mag.size(); ++k)
        mag[k] = std::abs(a[k]);
    return mag;
}

// The times count from the onset, and a peak's level is stored as 0 or a negative number.
struct Figures {
    double attackMs, to10Ms, to1Ms, centroidHz, lufs;
    std::vector<std::pair<double, double>> peaks; // Hz, dB below the strongest
};

Figures measure(const Wave& w)
{
    const std::vector<double>& x = w.samples;
    double peak = 0;
    std::size_t peakAt = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (std::abs(x[i]) > peak)
            peak = std::abs(x[i]), peakAt = i;
    // Catches an empty file too. It must come before the onset search, which relies on some sample
    // reaching a tenth of a peak above zero.
    if (peak == 0)
        throw std::runtime_error("silence");
    std::size_t onset = 0, last10 = 0, last1 = 0;
    while (std::abs(x[onset]) < 0.1 * peak)
        ++onset;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (std::abs(x[i]) >= 0.1 * peak)
            last10 = i;
        if (std::abs(x[i]) >= 0.01 * peak)
            last1 = i;
    }
    // The differences can't wrap: the onset is at or before the peak, and the peak itself counts
    // for last10 and last1.
    const auto ms = [&](std::size_t n) { return 1000.0 * static_cast<double>(n) / w.rate; };
    Figures f{ms(peakAt - onset),
              ms(last10 - onset),
              ms(last1 - onset),
              0,
              tactavo::momentaryLoudness(w.samples, w.rate),
              {}};

    const auto centroidLength = static_cast<std::size_t>(0.05 * w.rate);
    const std::vector<double> wide = spectrum(x, onset, centroidLength, 8192);
    double weighted = 0, total = 0;
    for (std::size_t k = 0; k < wide.size(); ++k)
        weighted += wide[k] * static_cast<double>(k) * w.rate / 8192, total += wide[k];
    f.centroidHz = weighted / total;

    // A peak is the strongest bin within 40 Hz either side, no more than 30 dB below the
    // strongest bin above 20 Hz.
    const std::vector<double> early = spectrum(x, onset, static_cast<std::size_t>(0.03 * w.rate), 8192);
    // At 44100 Hz a bin is about 5.4 Hz wide, so reach is 7 bins and lowest is bin 3, which keeps
    // a constant offset in bin 0 from setting the level the peaks are compared with.
    const double binHz = w.rate / 8192;
    const auto reach = static_cast<std::size_t>(40 / binHz);
    const auto lowest = static_cast<std::size_t>(20 / binHz);
    const double top = *std::max_element(early.begin() + static_cast<std::ptrdiff_t>(lowest), early.end());
    for (std::size_t k = lowest; k < early.size(); ++k) {
        if (early[k] < top * std::pow(10.0, -30.0 / 20))
            continue;
        const std::size_t from = k > reach ? k - reach : 0, to = std::min(early.size() - 1, k + reach);
        bool highest = true;
        // The comparison is strict, so two equal bins within reach of each other rule each other
        // out.
        for (std::size_t j = from; j <= to && highest; ++j)
            highest = j == k || early[j] < early[k];
        if (highest)
            f.peaks.emplace_back(static_cast<double>(k) * binHz, 20 * std::log10(early[k] / top));
    }
    return f;
}

} // namespace

// A file that fails is reported and the rest are still measured; the exit status is then 1, and 2
// is kept for wrong usage.
int main(int argc, char** argv)
{
    const bool listPeaks = argc > 1 && std::string(argv[1]) == "--peaks";
    // listPeaks counts as 1 here and in the loop's start, so with --peaks the first file is
    // argument 2.
    if (argc < 2 + listPeaks) {
        std::fprintf(stderr, "usage: %s [--peaks] <file.wav>...\n", argv[0]);
        return 2;
    }
    std::printf("%-28s %8s %8s %8s %9s %6s %8s\n", "file", "attack", "to 10%", "to 1%", "centroid", "peaks",
                "loudness");
    std::printf("%-28s %8s %8s %8s %9s %6s %8s\n", "", "ms", "ms", "ms", "Hz", "-30dB", "LUFS");
    int status = 0;
    for (int i = 1 + listPeaks; i < argc; ++i) {
        std::string name = argv[i];
        // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
        // name.
        name = name.substr(name.find_last_of('/') + 1);
        try {
            const Figures f = measure(readWave(argv[i]));
            std::printf("%-28s %8.1f %8.1f %8.1f %9.0f %6d %8.1f\n", name.c_str(), f.attackMs, f.to10Ms, f.to1Ms,
                        f.centroidHz, static_cast<int>(f.peaks.size()), f.lufs);
            for (std::size_t k = 0; listPeaks && k < f.peaks.size(); ++k)
                std::printf("    %7.0f Hz %6.1f dB\n", f.peaks[k].first, f.peaks[k].second);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", argv[i], e.what());
            status = 1;
        }
    }
    return status;
}
