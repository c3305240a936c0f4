#pragma once

#include "engine/Metronome.h"
#include "support/VirtualDevice.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace tactavo {

// The metronome on the virtual device, played one block at a time. Every block it
// plays is kept as it was written, in the order heard, so that a test can say which
// block and which sample it looks at; a block is named by what it sounds like beside
// the sounds a separate BeatSounds prepares from the same settings.
class PracticeFixture : public ::testing::Test {
protected:
    PracticeFixture()
    {
        metronome.switchOn();
        metronome.seedRandomMute(1);
    }

    static void deliver()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    VirtualDevice::Stream& stream() { return *device.streams().back(); }

    // Plays exactly the block at the head of the queue, keeps it and hands its report over.
    void playOneBlock()
    {
        ASSERT_FALSE(stream().queue.empty());
        const BlockHeader& head = *stream().queue.front().header;
        played.emplace_back(reinterpret_cast<const char*>(head.data), head.size);
        device.advance(head.size / 2);
        deliver();
    }

    void play(int blocks)
    {
        for (int i = 0; i < blocks && metronome.beatPlaying(); ++i)
            playOneBlock();
    }

    // What `count` kept blocks from `first` on sound like, a letter a block: a the accent,
    // b the beat, s the beat at least 9 and at most 12 dB quieter, - silence, ? anything
    // else; every `meter` blocks a space. Each must be one beat long at `tempo` (by
    // default the settings').
    std::string heard(size_t first = 0, int tempo = 0, size_t count = SIZE_MAX)
    {
        Settings at = settings;
        at.tempo = tempo ? tempo : settings.tempo;
        at.beatBytes = beatBytesForTempo(at.tempo);
        BeatSounds reference(at, bank);
        reference.prepareBeatSounds(at.tuplet);
        const auto bytes = static_cast<size_t>(at.beatBytes);
        const std::string accent(reference.accentBlock().data(), bytes);
        const std::string beat(reference.plainBlock().data(), bytes);
        std::string letters;
        for (size_t i = first; i < played.size() && i - first < count; ++i) {
            if (i > first && (i - first) % size_t(settings.meter) == 0)
                letters += ' ';
            letters += nameOf(played[i], accent, beat);
            EXPECT_EQ(played[i].size(), bytes) << "block " << i;
        }
        return letters;
    }

    static double rms(const std::string& block)
    {
        double sum = 0;
        for (size_t i = 0; i + 1 < block.size(); i += 2) {
            int16_t s;
            std::memcpy(&s, block.data() + i, 2);
            sum += double(s) * s;
        }
        return std::sqrt(sum / double(block.size() / 2));
    }

    static char nameOf(const std::string& block, const std::string& accent, const std::string& beat)
    {
        if (block == accent)
            return 'a';
        if (block == beat)
            return 'b';
        if (std::all_of(block.begin(), block.end(), [](char c) { return c == 0; }))
            return '-';
        const double below = 20 * std::log10(rms(beat) / rms(block));
        return block.size() == beat.size() && below >= 9 && below <= 12 ? 's' : '?';
    }

    // The block lengths kept so far, each divided into beats per minute (a block of the
    // tempo's length gives the tempo; 0 for any other).
    std::vector<int> tempos() const
    {
        std::vector<int> bpm;
        for (const auto& block : played) {
            int found = 0;
            for (int tempo = 40; tempo <= 320 && !found; ++tempo)
                found = beatBytesForTempo(tempo) == int32_t(block.size()) ? tempo : 0;
            bpm.push_back(found);
        }
        return bpm;
    }

    VirtualDevice device;
    Metronome metronome{device};
    const Settings& settings = metronome.settings();
    const FrontPanel& panel = metronome.panel();
    const SoundBank bank;
    std::vector<std::string> played;
};

} // namespace tactavo
