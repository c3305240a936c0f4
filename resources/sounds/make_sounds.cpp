// Synthesises the metronome's percussion sounds and its 440 Hz reference tone as RIFF WAVE
// files (PCM, mono, 44100 Hz, 16-bit). Usage: tactavo_make_sounds <output directory>
//
// Everything is computed in double precision from fixed noise seeds and rounded half to
// even, so every build writes the same bytes. Each instrument gives a raw hit with its own
// timbre and decay; shapeHit sets its length, peak and the silence after it.

#include "HitShaper.h"
#include "Shakers.h"
#include "Skins.h"
#include "StruckBodies.h"
#include "WaveFile.h"

#include <cmath>
#include <exception>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tactavo {
namespace {

struct Sound {
    const char* file;
    uint32_t dataBytes;
    double hitSeconds; // to 1 % of the peak
    double peak;
    std::function<Signal(std::size_t)> raw;
};

// The twelve distinct hits; the bank plays Maracas in four sets.
const std::vector<Sound>& sounds()
{
    static const std::vector<Sound> list = {
        {"zoom.wav", 132418, 0.110, 32700, [](std::size_t n) { return electronicClick(n, 1800, 11); }},
        {"clave.wav", 132762, 0.026, 32700, [](std::size_t n) { return clave(n, 2500, 13); }},
        {"maracas.wav", 133104, 0.041, 32700, [](std::size_t n) { return maracas(n, 7); }},
        {"metro-click-1.wav", 132626, 0.106, 32700, [](std::size_t n) { return mechanicalClick(n, 23); }},
        {"lowclave.wav", 132904, 0.036, 32700, [](std::size_t n) { return clave(n, 2060, 29); }},
        {"wood2.wav", 132944, 0.132, 32700, [](std::size_t n) { return woodBlock(n, 720, 31); }},
        {"wood1.wav", 133566, 0.086, 32700, [](std::size_t n) { return woodBlock(n, 1100, 37); }},
        {"bongo2.wav", 134856, 0.104, 32700, [](std::size_t n) { return bongo(n, 360, 1.6, 41); }},
        {"bongo1.wav", 134316, 0.160, 32700, [](std::size_t n) { return bongo(n, 700, 0.4, 43); }},
        {"snare.wav", 134154, 0.194, 32700, [](std::size_t n) { return snareDrum(n, 53); }},
        {"kick.wav", 133042, 0.195, 32700, [](std::size_t n) { return kickDrum(n, 59); }},
        {"hat.wav", 132606, 0.090, 20650, [](std::size_t n) { return closedHat(n, 61); }},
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
} // namespace tactavo

int main(int argc, char** argv)
{
    using namespace tactavo;
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <output directory>\n";
        return 2;
    }
    const std::string dir = argv[1];
    try {
        for (const Sound& sound : sounds()) {
            const auto rawLength = static_cast<std::size_t>(sound.hitSeconds * 3.0 * Rate) + 2205;
            try {
                writeWave(dir + "/" + sound.file, shapeHit(sound.raw(rawLength), sound.hitSeconds, sound.peak),
                          sound.dataBytes, 16);
            } catch (const std::exception& e) {
                throw std::runtime_error(std::string(sound.file) + ": " + e.what());
            }
        }
        writeWave(dir + "/a440.wav", referenceTone(), 44100, 18);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
