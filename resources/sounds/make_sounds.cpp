// Synthesises the metronome's percussion sounds and its 440 Hz reference tone as RIFF WAVE
// files (PCM, mono, 44100 Hz, 16-bit). Usage: tactavo_make_sounds <output directory>
//
// Everything is computed in double precision from fixed noise seeds and rounded half to
// even, so every build writes the same bytes. Each instrument gives a raw hit with its own
// timbre and decay; shapeHit sets its length, peak and the silence after it.

#include "BankItems.h"
#include "HitShaper.h"
#include "Shakers.h"
#include "Skins.h"
#include "StruckBodies.h"
#include "WaveFile.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tactavo {
namespace {

// How each of the bank's sounds is made: the instrument that gives its raw hit.
struct Recipe {
    const BankSound* sound;
    std::function<Signal(std::size_t)> raw;
};

const std::vector<Recipe>& recipes()
{
    namespace b = bankSounds;
    static const std::vector<Recipe> list = {
        {&b::zoom, [](std::size_t n) { return electronicClick(n, 1800, 11); }},
        {&b::clave, [](std::size_t n) { return clave(n, 2500, 0.014, 13); }},
        {&b::maracas, [](std::size_t n) { return maracas(n, 7); }},
        {&b::metroClick1, [](std::size_t n) { return mechanicalClick(n, 23); }},
        {&b::lowClave, [](std::size_t n) { return clave(n, 2060, 0.019, 29); }},
        {&b::wood2, [](std::size_t n) { return woodBlock(n, 720, 31); }},
        {&b::wood1, [](std::size_t n) { return woodBlock(n, 1100, 37); }},
        {&b::bongo2, [](std::size_t n) { return bongo(n, 360, 1.6, 41); }},
        {&b::bongo1, [](std::size_t n) { return bongo(n, 700, 0.4, 43); }},
        {&b::snare, [](std::size_t n) { return snareDrum(n, 53); }},
        {&b::kick, [](std::size_t n) { return kickDrum(n, 59); }},
        {&b::hat, [](std::size_t n) { return closedHat(n, 61); }},
    };
    return list;
}

// The bank's sounds, each once, in the order of the bank's items.
std::vector<const BankSound*> distinctSounds()
{
    std::vector<const BankSound*> sounds;
    for (const BankItem& item : bankItems)
        if (std::find(sounds.begin(), sounds.end(), item.sound) == sounds.end())
            sounds.push_back(item.sound);
    return sounds;
}

const Recipe& recipeFor(const BankSound* sound)
{
    const auto& list = recipes();
    const auto found = std::find_if(list.begin(), list.end(), [&](const Recipe& r) { return r.sound == sound; });
    if (found == list.end())
        throw std::runtime_error(std::string(sound->file) + ": no recipe");
    return *found;
}

void writeHit(const std::string& dir, const BankSound& sound)
{
    const auto rawLength = static_cast<std::size_t>(sound.hitSeconds * 3.0 * Rate) + 2205;
    try {
        writeWave(dir + "/" + sound.file, shapeHit(recipeFor(&sound).raw(rawLength), sound.hitSeconds, sound.peak),
                  sound.dataBytes, 16);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(sound.file) + ": " + e.what());
    }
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
        const std::vector<const BankSound*> sounds = distinctSounds();
        if (sounds.size() != recipes().size())
            throw std::runtime_error("a recipe for a sound that is not in the bank");
        for (const BankSound* sound : sounds)
            writeHit(dir, *sound);
        writeWave(dir + "/" + referenceToneFile, referenceTone(), 44100, 18);
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
