// Synthesises the metronome's percussion sounds and its 440 Hz reference tone as RIFF WAVE
// files (PCM, mono, 44100 Hz, 16-bit). Usage: tactavo_make_sounds <output directory>
//
// Everything is computed in double precision from fixed noise seeds and rounded half to
// even, so every build writes the same bytes. Each hit is shaped the same way: a raw
// signal with its own timbre, a master exponential decay whose time constant is searched
// so that the hit falls to 1 % of its peak at the wanted time, a short fade, and exact
// zeros to the end of the data.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double Rate = 44100.0;
constexpr double TwoPi = 2.0 * std::numbers::pi;

using Signal = std::vector<double>;

double timeOf(std::size_t i) { return static_cast<double>(i) / Rate; }

// xorshift64*: a small generator whose sequence is the same on every machine.
class Noise {
public:
    explicit Noise(uint64_t seed) : state_(seed) {}
    double next() // uniform in [-1, 1)
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const uint64_t r = state_ * 0x2545F4914F6CDD1DULL;
        return static_cast<double>(r >> 11) / 4503599627370496.0 - 1.0;
    }

private:
    uint64_t state_;
};

// Second-order filter from the usual cookbook formulas, direct form I.
class Biquad {
public:
    static Biquad bandPass(double freq, double q) { return make(freq, q, Kind::BandPass); }
    static Biquad highPass(double freq, double q) { return make(freq, q, Kind::HighPass); }

    Signal run(const Signal& in)
    {
        Signal out(in.size());
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const double y = b0_ * in[i] + b1_ * x1 + b2_ * x2 - a1_ * y1 - a2_ * y2;
            x2 = x1; x1 = in[i]; y2 = y1; y1 = y;
            out[i] = y;
        }
        return out;
    }

private:
    enum class Kind { BandPass, HighPass };
    static Biquad make(double freq, double q, Kind kind)
    {
        const double w = TwoPi * freq / Rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        Biquad f;
        if (kind == Kind::BandPass) {
            f.b0_ = alpha / a0; f.b1_ = 0.0; f.b2_ = -alpha / a0;
        } else {
            f.b0_ = (1.0 + std::cos(w)) / 2.0 / a0; f.b1_ = -(1.0 + std::cos(w)) / a0; f.b2_ = f.b0_;
        }
        f.a1_ = -2.0 * std::cos(w) / a0;
        f.a2_ = (1.0 - alpha) / a0;
        return f;
    }
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
};

Signal whiteNoise(std::size_t n, uint64_t seed)
{
    Noise noise(seed);
    Signal s(n);
    for (double& v : s)
        v = noise.next();
    return s;
}

void addInto(Signal& to, const Signal& from, double gain)
{
    for (std::size_t i = 0; i < to.size() && i < from.size(); ++i)
        to[i] += gain * from[i];
}

// One ringing mode of a struck body: a sine at freq with its own extra decay rate (1/s)
// on top of the master decay, starting at phase 0.
struct Mode {
    double freq;
    double gain;
    double extraDecay;
};

Signal modes(std::size_t n, const std::vector<Mode>& list)
{
    Signal s(n, 0.0);
    for (const Mode& m : list)
        for (std::size_t i = 0; i < n; ++i)
            s[i] += m.gain * std::sin(TwoPi * m.freq * timeOf(i)) * std::exp(-m.extraDecay * timeOf(i));
    return s;
}

// A sine whose pitch falls from startFreq towards endFreq with the time constant drop (s),
// as the head of a drum stretches less once the strike has passed.
Signal fallingSine(std::size_t n, double startFreq, double endFreq, double drop, double extraDecay)
{
    Signal s(n);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = timeOf(i);
        s[i] = std::sin(phase) * std::exp(-extraDecay * t);
        phase += TwoPi * (endFreq + (startFreq - endFreq) * std::exp(-t / drop)) / Rate;
    }
    return s;
}

// A burst of filtered noise whose own envelope decays with the given time constant (s).
Signal strike(std::size_t n, uint64_t seed, double centre, double q, double decay)
{
    Signal s = Biquad::bandPass(centre, q).run(whiteNoise(n, seed));
    for (std::size_t i = 0; i < n; ++i)
        s[i] *= std::exp(-timeOf(i) / decay);
    return s;
}

struct HitShape {
    std::size_t lastLoud = 0; // last sample at or above 1 % of the peak
    double peak = 0.0;
};

// The raw signal under a master decay exp(-t / tau), with a 0.25 ms rise so that noise
// does not start on a step.
Signal applyDecay(const Signal& raw, double tau)
{
    const double rise = 0.00025 * Rate;
    const double step = std::exp(-1.0 / (tau * Rate));
    Signal y(raw.size());
    double envelope = 1.0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const double attack = i < rise ? 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / rise) : 1.0;
        y[i] = raw[i] * envelope * attack;
        envelope *= step;
    }
    return y;
}

HitShape measure(const Signal& y)
{
    HitShape h;
    for (double v : y)
        h.peak = std::max(h.peak, std::abs(v));
    for (std::size_t i = 0; i < y.size(); ++i)
        if (std::abs(y[i]) >= 0.01 * h.peak)
            h.lastLoud = i;
    return h;
}

// Shapes a raw hit to fall to 1 % of its peak after hitSeconds, scales it to the peak
// magnitude, fades what is left over 3 ms and rounds to 16-bit samples, half to even.
std::vector<int16_t> shapeHit(const Signal& raw, double hitSeconds, double peak)
{
    const auto target = static_cast<std::size_t>(std::lround(hitSeconds * Rate));
    double lo = hitSeconds / 50.0, hi = hitSeconds * 4.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (measure(applyDecay(raw, mid)).lastLoud < target)
            lo = mid;
        else
            hi = mid;
    }
    Signal y = applyDecay(raw, hi);
    const HitShape h = measure(y);
    const double fade = 0.003 * Rate;
    std::vector<int16_t> out(y.size(), 0);
    for (std::size_t i = 0; i < y.size(); ++i) {
        double gain = peak / h.peak;
        if (i > h.lastLoud) {
            const double k = static_cast<double>(i - h.lastLoud) / fade;
            gain = k >= 1.0 ? 0.0 : gain * (0.5 + 0.5 * std::cos(std::numbers::pi * k));
        }
        out[i] = static_cast<int16_t>(std::clamp(std::nearbyint(y[i] * gain), -32768.0, 32767.0));
    }
    return out;
}

void put16(std::ofstream& f, uint32_t v) { const char b[2] = {char(v & 0xFF), char(v >> 8 & 0xFF)}; f.write(b, 2); }
void put32(std::ofstream& f, uint32_t v) { put16(f, v & 0xFFFF); put16(f, v >> 16); }

// Writes a PCM mono 44100 Hz 16-bit image with dataBytes of sample data (the samples given,
// then zeros) and a format chunk of 16 bytes, or 18 with an empty extension field.
void writeWave(const std::string& path, const std::vector<int16_t>& samples, uint32_t dataBytes, uint32_t formatBytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write("RIFF", 4);
    put32(f, 4 + 8 + formatBytes + 8 + dataBytes);
    f.write("WAVEfmt ", 8);
    put32(f, formatBytes);
    put16(f, 1);
    put16(f, 1);
    put32(f, 44100);
    put32(f, 88200);
    put16(f, 2);
    put16(f, 16);
    if (formatBytes == 18)
        put16(f, 0);
    f.write("data", 4);
    put32(f, dataBytes);
    for (uint32_t i = 0; i < dataBytes / 2; ++i)
        put16(f, static_cast<uint16_t>(i < samples.size() ? samples[i] : 0));
    if (!f)
        throw std::runtime_error("cannot write " + path);
}

struct Sound {
    const char* file;
    uint32_t dataBytes;
    double hitSeconds;
    double peak;
    std::function<Signal(std::size_t)> raw;
};

const std::vector<Sound>& sounds()
{
    static const std::vector<Sound> list = {
        // An electronic beep that swoops down from 3 kHz to 1.5 kHz in its first
        // milliseconds, with two weaker harmonics and a tiny noise tick on the front.
        {"zoom.wav", 132418, 0.146, 32700, [](std::size_t n) {
             Signal s = fallingSine(n, 3000, 1500, 0.008, 0);
             addInto(s, fallingSine(n, 6000, 3000, 0.008, 30), 0.35);
             addInto(s, fallingSine(n, 9000, 4500, 0.008, 60), 0.2);
             addInto(s, strike(n, 11, 6000, 0.7, 0.0006), 1.2);
             return s;
         }},
        // A high clave: one strong resonance at 2.5 kHz and the bar's next mode at 2.76 times it.
        {"clave.wav", 132762, 0.021, 32700, [](std::size_t n) {
             return modes(n, {{2500, 1.0, 0}, {6900, 0.3, 80}});
         }},
        // Shaken seeds: band-passed noise in a few quick grains, loudest first.
        {"maracas.wav", 133104, 0.041, 32700, [](std::size_t n) {
             Signal s = Biquad::highPass(2500, 0.7).run(Biquad::bandPass(5000, 1.2).run(whiteNoise(n, 7)));
             const double grains[][2] = {{0.0, 1.0}, {0.0045, 0.7}, {0.009, 0.8}, {0.015, 0.55}, {0.022, 0.45}};
             for (std::size_t i = 0; i < n; ++i) {
                 double g = 0.0;
                 for (const auto& grain : grains)
                     if (timeOf(i) >= grain[0])
                         g += grain[1] * std::exp(-(timeOf(i) - grain[0]) / 0.004);
                 s[i] *= g + 0.15;
             }
             return s;
         }},
        // A mechanical metronome's tick: a sharp noise click exciting three inharmonic
        // resonances of the case, the higher ones dying first.
        {"metro-click-1.wav", 132626, 0.141, 32700, [](std::size_t n) {
             Signal s = modes(n, {{1250, 1.0, 0}, {3150, 0.6, 25}, {5400, 0.4, 45}});
             addInto(s, strike(n, 23, 3500, 0.8, 0.0008), 2.0);
             return s;
         }},
        // The low clave: a longer bar, 1.75 kHz, with the same 2.76 mode.
        {"lowclave.wav", 132904, 0.029, 32700, [](std::size_t n) {
             return modes(n, {{1750, 1.0, 0}, {4830, 0.3, 60}});
         }},
        // The lower wood block: a hollow 720 Hz body with two faster upper modes and a stick knock.
        {"wood2.wav", 132944, 0.132, 32700, [](std::size_t n) {
             Signal s = modes(n, {{720, 1.0, 0}, {1820, 0.5, 20}, {2850, 0.3, 35}});
             addInto(s, strike(n, 31, 2500, 0.9, 0.0012), 0.8);
             return s;
         }},
        // The higher wood block, 1.05 kHz, struck the same way.
        {"wood1.wav", 133566, 0.086, 32700, [](std::size_t n) {
             Signal s = modes(n, {{1050, 1.0, 0}, {2650, 0.5, 30}, {4100, 0.3, 50}});
             addInto(s, strike(n, 37, 3500, 0.9, 0.001), 0.8);
             return s;
         }},
        // The low bongo: a skin whose pitch drops from 290 to 240 Hz just after the strike,
        // with the membrane's 1.59 and 2.14 modes and a slap of noise.
        {"bongo2.wav", 134856, 0.104, 32700, [](std::size_t n) {
             Signal s = fallingSine(n, 290, 240, 0.015, 0);
             addInto(s, fallingSine(n, 461, 382, 0.015, 25), 0.45);
             addInto(s, fallingSine(n, 620, 514, 0.015, 40), 0.25);
             addInto(s, strike(n, 41, 2500, 0.8, 0.002), 0.9);
             return s;
         }},
        // The high bongo: the same skin tighter, 470 falling to 400 Hz.
        {"bongo1.wav", 134316, 0.160, 32700, [](std::size_t n) {
             Signal s = fallingSine(n, 470, 400, 0.012, 0);
             addInto(s, fallingSine(n, 747, 636, 0.012, 25), 0.45);
             addInto(s, fallingSine(n, 1006, 856, 0.012, 40), 0.25);
             addInto(s, strike(n, 43, 3500, 0.8, 0.002), 0.9);
             return s;
         }},
        // The snare: a 200 Hz head tone with its 330 Hz mode, both short, under a longer
        // rattle of band-passed wire noise.
        {"snare.wav", 134154, 0.194, 32700, [](std::size_t n) {
             Signal s = Biquad::highPass(1500, 0.7).run(Biquad::bandPass(4500, 0.6).run(whiteNoise(n, 53)));
             addInto(s, fallingSine(n, 200, 185, 0.01, 25), 1.5);
             addInto(s, fallingSine(n, 330, 320, 0.01, 35), 0.8);
             return s;
         }},
        // The kick: a sine swept down from about 160 Hz to 48 Hz with a soft beater click.
        {"kick.wav", 133042, 0.195, 32700, [](std::size_t n) {
             Signal s = fallingSine(n, 160, 48, 0.035, 0);
             addInto(s, strike(n, 59, 1500, 0.7, 0.001), 0.5);
             return s;
         }},
        // The closed hi-hat: white noise with everything below 7 kHz taken out.
        {"hat.wav", 132606, 0.073, 20650, [](std::size_t n) {
             return Biquad::highPass(7000, 0.7).run(Biquad::highPass(7000, 0.7).run(whiteNoise(n, 61)));
         }},
    };
    return list;
}

// 22050 samples of a 440 Hz sine of amplitude 8230 from phase 0: exactly 220 periods, so
// the half second loops without a click. The phase is taken from the exact integer
// position in the cycle to keep the periods identical.
std::vector<int16_t> referenceTone()
{
    std::vector<int16_t> s(22050);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto cycle = static_cast<double>((440 * i) % 44100) / 44100.0;
        s[i] = static_cast<int16_t>(std::nearbyint(8230.0 * std::sin(TwoPi * cycle)));
    }
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output directory>\n";
        return 2;
    }
    const std::string dir = argv[1];
    try {
        for (const Sound& sound : sounds()) {
            const auto rawLength = static_cast<std::size_t>(sound.hitSeconds * 3.0 * Rate) + 2205;
            writeWave(dir + "/" + sound.file, shapeHit(sound.raw(rawLength), sound.hitSeconds, sound.peak), sound.dataBytes, 16);
        }
        writeWave(dir + "/a440.wav", referenceTone(), 44100, 18);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
