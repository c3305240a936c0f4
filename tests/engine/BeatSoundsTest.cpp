/*
 * Checks how BeatSounds mixes tuplet clicks into the beat and accent sounds, and which stretches
 * of memory it hands out to be played. Most tests build a bank from known samples, a constant beat
 * and accent with a ramp as tuplet, so that a mixed sample can be worked out from its index and
 * the click spacing. A test first puts tempo and beat length into the Settings, then calls
 * prepareBeatSounds, and only then reads waves or blocks. The last tests use the built-in bank to
 * check which items a sound set selects and that no earlier mix shows through.
 */
#include "engine/sounds/BeatSounds.h"
#include "SoundTestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

using namespace soundtest;

namespace tactavo {
namespace {

constexpr std::size_t ItemSamples = 70000; // 140000 bytes, longer than the longest block

std::vector<int16_t> constant(int16_t value)
{
    return std::vector<int16_t>(ItemSamples, value);
}

// A tuplet sound whose every sample tells where in the click it came from.
int16_t rampAt(std::size_t i)
{
    // Values run from 100 to 20099, so they fit 16 bits and are never 0: a click's sample cannot
    // be taken for silence. The ramp starts over at sample 20000.
    return static_cast<int16_t>(100 + i % 20000);
}

std::vector<int16_t> ramp()
{
    std::vector<int16_t> s(ItemSamples);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = rampAt(i);
    return s;
}

// Every set holds the same beat, accent and tuplet images.
SoundBank bankOf(const std::vector<int16_t>& beat, const std::vector<int16_t>& accent,
                 const std::vector<int16_t>& tuplet)
{
    std::array<QByteArray, SoundBank::ItemCount> items;
    // The items run beat, accent, tuplet, set after set: k = 12, 13 and 14 belong to the fifth
    // set.
    for (int k = 0; k < SoundBank::ItemCount; ++k) {
        const auto& samples = k % 3 == 0 ? beat : k % 3 == 1 ? accent : tuplet;
        items[k] = QByteArray::fromStdString(waveImage(samples));
    }
    return SoundBank(items);
}

std::string bytesOf(std::span<const char> s)
{
    // A span has no == of its own, so contents are compared as strings; the explicit length keeps
    // zero bytes.
    return std::string(s.data(), s.size());
}

class BeatSoundsMixing : public ::testing::Test {
protected:
    // Opposite signs make a mix with the wrong sound stand out: a click of 100 gives 550 with the
    // beat and -450 with the accent.
    static constexpr int16_t Beat = 1000;
    static constexpr int16_t Accent = -1000;

    void setTempo(int tempo)
    {
        // Tempo and beat length are separate fields and must change together, since expectMixed
        // reads the length and not the tempo.
        settings.tempo = tempo;
        settings.beatBytes = beatBytesForTempo(tempo);
    }

    // The mixed sound as the click pattern defines it, sample by sample, over the whole data.
    void expectMixed(const WaveStream& wave, int16_t sound, int count) const
    {
        const auto beatBytes = static_cast<std::size_t>(settings.beatBytes);
        // Clicks start on whole 16-bit samples, so an odd quotient loses a byte: 16537 becomes
        // 16536.
        std::size_t spacing = beatBytes / static_cast<std::size_t>(count);
        spacing -= spacing % 2;
        // Ten clicks are laid whatever the count, so the pattern can outrun the beat: at tempo 320
        // and count 7 it takes 10 x 2362 = 23620 bytes against 16538. At count 10 it takes only
        // 16520, the beat's length wins, and the last 18 bytes are mixed with silence.
        const std::size_t patternBytes = std::max(beatBytes, 10 * spacing);
        ASSERT_EQ(wave.size(), 44 + 2 * ItemSamples) << "the stream never grows";
        // Within the pattern each whole sample is averaged with a click or with silence; past it
        // the sound keeps its full level. A beat of 1000 thus reads 500 in a silent stretch and
        // 1000 beyond the pattern. A sample only half inside the pattern stays unmixed.
        for (std::size_t i = 0; i < ItemSamples; ++i) {
            int16_t expected = sound;
            if (2 * i + 2 <= patternBytes) {
                const int click = 2 * i < 10 * spacing ? rampAt((2 * i % spacing) / 2) : 0;
                expected = static_cast<int16_t>((click + sound) / 2);
            }
            ASSERT_EQ(sampleAt(wave.dataPointer(), i), expected) << "sample " << i;
        }
    }

    int16_t plainSample(std::size_t i) const { return sampleAt(sounds.plainBlock().data(), i); }

    // The order matters: sounds is built from settings and bank, so both must be declared before
    // it. Tests change settings afterwards and prepare again.
    Settings settings;
    SoundBank bank = bankOf(constant(Beat), constant(Accent), ramp());
    BeatSounds sounds{settings, bank};
};

TEST_F(BeatSoundsMixing, ClicksFallEveryTupletSpacingFromFreshCopies)
{
    // Spacings are in bytes. The cases include a click longer than the ramp's 20000 samples (44100
    // bytes are 22050), patterns that run past the end of the data, and counts that do not divide
    // the beat evenly.
    const struct {
        int tempo;
        int count;
        std::size_t spacing;
    } cases[] = {
        {100, 2, 26460}, {100, 7, 7560}, {320, 10, 1652}, {41, 2, 64536},
        {40, 3, 44100},  {320, 7, 2362}, {319, 10, 1658}, {64, 5, 16536},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("tempo " + std::to_string(c.tempo) + ", count " + std::to_string(c.count));
        setTempo(c.tempo);
        sounds.prepareBeatSounds(4); // a different mix first: nothing of it may remain
        sounds.prepareBeatSounds(c.count);
        EXPECT_EQ(static_cast<std::size_t>(settings.beatBytes) / c.count / 2 * 2, c.spacing);
        expectMixed(sounds.beatWave(), Beat, c.count);
        expectMixed(sounds.accentWave(), Accent, c.count);
        EXPECT_EQ(bytesOf(sounds.tupletWave().bytes()), waveImage(ramp())) << "the source stays unmixed";
    }
}

TEST_F(BeatSoundsMixing, BlocksEndWithAPartialClickOrWithSilence)
{
    // Silence is mixed as a click of 0 and gives 500.
    const auto mixed = [](int click) { return static_cast<int16_t>((click + Beat) / 2); };

    setTempo(320);               // 16538 bytes, 8269 samples
    sounds.prepareBeatSounds(7); // 7 x 2362 = 16534: two samples of an eighth click at the end
    // Seven clicks of 1181 samples fill 8267, so 8266 is the last sample of the seventh, and 8267
    // opens an eighth that the block cuts off.
    EXPECT_EQ(plainSample(8266), mixed(rampAt(1180)));
    EXPECT_EQ(plainSample(8267), mixed(rampAt(0)));
    EXPECT_EQ(plainSample(8268), mixed(rampAt(1)));

    sounds.prepareBeatSounds(10); // 10 x 1652 = 16520: the last 18 bytes are silence
    EXPECT_EQ(plainSample(8259), mixed(rampAt(825)));
    for (std::size_t i = 8260; i < 8269; ++i)
        EXPECT_EQ(plainSample(i), mixed(0)) << "sample " << i;

    setTempo(100);
    sounds.prepareBeatSounds(2); // clicks at 0 ms and 300 ms
    EXPECT_EQ(plainSample(0), mixed(rampAt(0)));
    // A click lasts 13230 samples here; the second starts from the ramp's first value, not where
    // the first one stopped.
    EXPECT_EQ(plainSample(13229), mixed(rampAt(13229)));
    EXPECT_EQ(plainSample(13230), mixed(rampAt(0)));
}

TEST_F(BeatSoundsMixing, BlocksAreTheFirstBeatBytesOfTheData)
{
    setTempo(41); // odd: the block ends in half a sample
    sounds.prepareBeatSounds(1);
    // Each block must be a view into the wave itself, just past its 44-byte header, and not a
    // copy.
    for (const auto& [block, wave] :
         {std::pair{sounds.plainBlock(), &sounds.beatWave()}, std::pair{sounds.accentBlock(), &sounds.accentWave()}}) {
        EXPECT_EQ(block.data(), wave->bytes().data() + 44);
        EXPECT_EQ(block.size(), 129073u);
    }
    EXPECT_EQ(bytesOf(sounds.plainBlock()), waveImage(constant(Beat)).substr(44, 129073));
    EXPECT_EQ(bytesOf(sounds.accentBlock()), waveImage(constant(Accent)).substr(44, 129073));
}

// Soft and silent blocks of every length, the soft one the beat (clicks and all) 9 to
// 12 dB down, from memory taken once.
TEST_F(BeatSoundsMixing, LevelBlocksAreOneBeatLongAndSoftFollowsTheMixedBeat)
{
    setTempo(41); // odd: each block ends in half a sample
    sounds.prepareBeatSounds(3);
    // Noted at tempo 41, before the loop reaches the longer beat of tempo 40: blocks that grew on
    // demand could move there.
    const char* softMemory = sounds.block(BeatLevel::Soft, settings.beatBytes).data();
    const char* silentMemory = sounds.block(BeatLevel::Silent, settings.beatBytes).data();
    // Going from count 3 to 2 moves the clicks, so a soft block left from the earlier mix would
    // miss the decibel band.
    for (const int count : {3, 2}) {
        for (const int tempo : {41, 320, 40}) {
            SCOPED_TRACE("tempo " + std::to_string(tempo) + ", count " + std::to_string(count));
            setTempo(tempo);
            sounds.prepareBeatSounds(count);
            const auto bytes = static_cast<std::size_t>(settings.beatBytes);
            const std::span<const char> soft = sounds.block(BeatLevel::Soft, settings.beatBytes);
            const std::span<const char> silent = sounds.block(BeatLevel::Silent, settings.beatBytes);
            EXPECT_EQ(sounds.block(BeatLevel::Accent, settings.beatBytes).size(), bytes);
            EXPECT_EQ(bytesOf(sounds.block(BeatLevel::Beat, settings.beatBytes)), bytesOf(sounds.plainBlock()));
            ASSERT_EQ(soft.size(), bytes);
            ASSERT_EQ(silent.size(), bytes);
            EXPECT_EQ(soft.data(), softMemory);
            EXPECT_EQ(silent.data(), silentMemory);
            EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](char c) { return c == 0; }));
            for (std::size_t i = 0; i < bytes / 2; ++i) {
                // The logarithm needs a positive ratio, and the beat side is positive throughout:
                // at the ramp's lowest it is (100 + 1000) / 2 = 550. The band then allows soft
                // samples from 139 to 195.
                const double below = 20 * std::log10(double(plainSample(i)) / sampleAt(soft.data(), i));
                ASSERT_GE(below, 9) << "sample " << i;
                ASSERT_LE(below, 12) << "sample " << i;
            }
        }
    }
}

TEST_F(BeatSoundsMixing, BlocksOfAnotherLengthThanTheSettingsHaveTheirOwnClicks)
{
    const auto mixed = [](int click) { return static_cast<int16_t>((click + Beat) / 2); };
    setTempo(100);
    sounds.prepareBeatSounds(2, beatBytesForTempo(200)); // 26460 bytes, a click every 13230
    const std::span<const char> block = sounds.block(BeatLevel::Beat, beatBytesForTempo(200));
    ASSERT_EQ(block.size(), 26460u);
    // 13230 bytes are 6615 samples, so 6614 ends the first click and 6615 starts the second.
    // Clicks spaced by the settings' tempo would start only every 13230 samples.
    EXPECT_EQ(sampleAt(block.data(), 6614), mixed(rampAt(6614)));
    EXPECT_EQ(sampleAt(block.data(), 6615), mixed(rampAt(0)));
    EXPECT_EQ(sounds.plainBlock().size(), 52920u);
}

TEST(BeatSoundsArithmetic, AveragesIn32BitsTruncatingTowardZero)
{
    // Click and sound are constant in each row, so one expected value holds for the whole block.
    // The two lowest values add up to -65536, which 16 bits cannot hold, and half of that is
    // -32768 again. -3 / 2 truncates to -1, where an arithmetic shift would give -2.
    const struct {
        int16_t click;
        int16_t sound;
        int16_t expected;
    } cases[] = {
        {-32768, -32768, -32768}, {32767, -32768, 0}, {-32768, 32767, 0}, {-3, 0, -1}, {3, 0, 1},
        {32767, 32767, 32767},    {-1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.click) + " + " + std::to_string(c.sound));
        Settings settings;
        const SoundBank bank = bankOf(constant(c.sound), constant(c.sound), constant(c.click));
        BeatSounds sounds(settings, bank);
        // Two clicks of 26460 bytes fill the 52920 exactly, so no silent stretch replaces the
        // click's value with 0.
        sounds.prepareBeatSounds(2);
        for (std::span<const char> block : {sounds.plainBlock(), sounds.accentBlock()}) {
            ASSERT_EQ(block.size(), 52920u);
            for (std::size_t i = 0; i < block.size() / 2; ++i)
                ASSERT_EQ(sampleAt(block.data(), i), c.expected) << "sample " << i;
        }
    }
}

class BeatSoundsBuiltIn : public ::testing::Test {
protected:
    static const SoundBank& bank()
    {
        // Built on first use and shared by the tests of this fixture, which can only read it.
        static const SoundBank builtIn;
        return builtIn;
    }
    Settings settings;
};

TEST_F(BeatSoundsBuiltIn, CountOneLeavesTheItemsUnmixed)
{
    BeatSounds sounds(settings, bank());
    sounds.prepareBeatSounds(1);
    EXPECT_EQ(bytesOf(sounds.plainBlock()), bytesOf(bank().item(0).subspan(44, 52920)));
    EXPECT_EQ(bytesOf(sounds.accentBlock()), bytesOf(bank().item(1).subspan(44, 52920)));
}

TEST_F(BeatSoundsBuiltIn, ASetChangeLeavesNoTraceOfTheOldSet)
{
    BeatSounds sounds(settings, bank());
    settings.soundSet = 4;
    // Mixing set 4 first means that leftover clicks would show in the unmixed waves of set 5.
    sounds.prepareBeatSounds(4);
    settings.soundSet = 5;
    sounds.prepareBeatSounds(1);
    // Set n starts at item 3 x (n - 1), so set 5 owns items 12 to 14.
    EXPECT_EQ(bytesOf(sounds.beatWave().bytes()), bytesOf(bank().item(12)));
    EXPECT_EQ(bytesOf(sounds.accentWave().bytes()), bytesOf(bank().item(13)));
    EXPECT_EQ(bytesOf(sounds.tupletWave().bytes()), bytesOf(bank().item(14)));

    settings.soundSet = 4;
    sounds.prepareBeatSounds(4);
    settings.soundSet = 5;
    sounds.prepareBeatSounds(4);
    // The reference for the mixed case is an object that has never held set 4.
    BeatSounds fresh(settings, bank());
    fresh.prepareBeatSounds(4);
    EXPECT_EQ(bytesOf(sounds.beatWave().bytes()), bytesOf(fresh.beatWave().bytes()));
    EXPECT_EQ(bytesOf(sounds.accentWave().bytes()), bytesOf(fresh.accentWave().bytes()));
}

TEST_F(BeatSoundsBuiltIn, RefillLoadsTheCurrentSet)
{
    settings.soundSet = 3;
    BeatSounds sounds(settings, bank());
    // Nothing is prepared here: refill alone must bring in items 6 to 8, unmixed.
    sounds.refill();
    EXPECT_EQ(bytesOf(sounds.beatWave().bytes()), bytesOf(bank().item(6)));
    EXPECT_EQ(bytesOf(sounds.accentWave().bytes()), bytesOf(bank().item(7)));
    EXPECT_EQ(bytesOf(sounds.tupletWave().bytes()), bytesOf(bank().item(8)));
}

} // namespace
} // namespace tactavo
