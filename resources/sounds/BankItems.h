#pragma once

#include <array>
#include <cstdint>

// The one list of the built-in sounds. The generator (make_sounds.cpp) writes each file
// with its length and peak, the build embeds every file named here (CMakeLists.txt picks
// the quoted names ending in .wav out of this header, so keep one to a line), the engine's
// SoundBank finds its items' names and files here, and the bank's tests check the built
// files against these figures. Plain data of the standard library alone, as the generator
// links nothing else.

namespace tactavo {

// One sound file of the bank: its sample data's length, and its hit's length (to 1 % of
// the peak) and peak, which the generator shapes the hit to.
struct BankSound {
    const char* file;
    uint32_t dataBytes;
    double hitSeconds;
    double peak;
};

// One of the bank's items: a name (a label; the engine finds items by index) and its sound.
struct BankItem {
    const char* name;
    const BankSound* sound;
};

namespace bankSounds {
inline constexpr BankSound zoom{"zoom.wav", 132418, 0.110, 32700};
inline constexpr BankSound clave{"clave.wav", 132762, 0.026, 32700};
inline constexpr BankSound maracas{"maracas.wav", 133104, 0.041, 32700};
inline constexpr BankSound metroClick1{"metro-click-1.wav", 132626, 0.106, 32700};
inline constexpr BankSound lowClave{"lowclave.wav", 132904, 0.036, 32700};
inline constexpr BankSound wood2{"wood2.wav", 132944, 0.132, 32700};
inline constexpr BankSound wood1{"wood1.wav", 133566, 0.086, 32700};
inline constexpr BankSound bongo2{"bongo2.wav", 134856, 0.104, 32700};
inline constexpr BankSound bongo1{"bongo1.wav", 134316, 0.160, 32700};
inline constexpr BankSound snare{"snare.wav", 134154, 0.194, 32700};
inline constexpr BankSound kick{"kick.wav", 133042, 0.195, 32700};
inline constexpr BankSound hat{"hat.wav", 132606, 0.090, 20650};
} // namespace bankSounds

// Five sets of three: item k belongs to sound set k / 3 + 1 and has the role k % 3, 0 the
// beat, 1 the accent, 2 the tuplet click. The four sets that click with maracas share one
// sound.
inline constexpr std::array<BankItem, 15> bankItems = {{
    {"zoom", &bankSounds::zoom},
    {"clave", &bankSounds::clave},
    {"Maracas", &bankSounds::maracas},
    {"Metro Click 1", &bankSounds::metroClick1},
    {"lowclave", &bankSounds::lowClave},
    {"Maracas", &bankSounds::maracas},
    {"Wood2", &bankSounds::wood2},
    {"Wood1", &bankSounds::wood1},
    {"Maracas", &bankSounds::maracas},
    {"Bongo2", &bankSounds::bongo2},
    {"Bongo1", &bankSounds::bongo1},
    {"Maracas", &bankSounds::maracas},
    {"Snare", &bankSounds::snare},
    {"Kick", &bankSounds::kick},
    {"hat", &bankSounds::hat},
}};

// The looping 440 Hz reference tone, written by the generator beside the bank.
inline constexpr const char* referenceToneFile = "a440.wav";

} // namespace tactavo
