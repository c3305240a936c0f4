#include "PracticeFixture.h"

#include <vector>

namespace tactavo {
namespace {

using enum BeatLevel;

class PracticeBeat : public PracticeFixture {
protected:
    void start(int meter, int tuplet = 1, int tempo = 100)
    {
        metronome.setMeter(meter);
        metronome.setTuplet(tuplet);
        metronome.setTempo(tempo);
        metronome.setMode(Mode::Start);
    }
};

// With nothing set, every block is today's accent or plain block, in today's order, in
// Start mode and under the trainer, whatever the meter, tuplet and tempo.
TEST_F(PracticeBeat, DefaultBlocksAreThePlainMetronomesByteForByte)
{
    const struct {
        int meter, tuplet, tempo;
        const char* blocks;
    } cases[] = {
        {1, 1, 100, "b b b b b b b b"},
        {2, 3, 41, "ab ab ab ab"},
        {4, 10, 320, "abbb abbb abbb"},
        {7, 7, 64, "abbbbbb abbbbbb"},
    };
    for (const auto& c : cases) {
        played.clear();
        metronome.setMode(Mode::Stop);
        start(c.meter, c.tuplet, c.tempo);
        play(int(std::string(c.blocks).size() - std::count(c.blocks, c.blocks + strlen(c.blocks), ' ')));
        EXPECT_EQ(heard(), c.blocks) << "meter " << c.meter << " tuplet " << c.tuplet << " tempo " << c.tempo;
    }

    // The trainer at its start tempo, its blocks prepared one by one.
    played.clear();
    metronome.setMode(Mode::Auto);
    metronome.setMeter(3);
    metronome.setTuplet(4);
    metronome.startTrainer();
    play(6);
    EXPECT_EQ(heard(), "abb abb");
}

TEST_F(PracticeBeat, EachBeatSoundsAtItsLevelAndItsTupletClicksFollowIt)
{
    const std::vector<BeatLevel> pattern{Accent, Beat, Silent, Soft};
    for (const int tuplet : {1, 3}) {
        played.clear();
        metronome.setMode(Mode::Stop);
        metronome.setBeatLevels(pattern);
        start(4, tuplet);
        play(12);
        EXPECT_EQ(heard(), "ab-s ab-s ab-s") << "tuplet " << tuplet;
    }
    // The soft beat is the beat, clicks and all, quieter: loud where the beat is loud.
    const std::string& soft = played[3];
    const std::string& beat = played[1];
    int16_t softPeak = 0, beatPeak = 0;
    size_t softAt = 0, beatAt = 0;
    for (size_t i = 0; i + 1 < soft.size(); i += 2) {
        int16_t s, b;
        std::memcpy(&s, soft.data() + i, 2);
        std::memcpy(&b, beat.data() + i, 2);
        if (std::abs(s) > std::abs(softPeak))
            softPeak = s, softAt = i;
        if (std::abs(b) > std::abs(beatPeak))
            beatPeak = b, beatAt = i;
    }
    EXPECT_EQ(softAt, beatAt);
    EXPECT_NEAR(20 * std::log10(double(beatPeak) / softPeak), 10, 1);
}

TEST_F(PracticeBeat, ALevelChangedWhilePlayingIsHeardFromTheNextBeatQueued)
{
    start(4);
    play(2);
    // Queued so far: blocks 0 to 6 primed and one a report, to block 8; the next queued,
    // block 9, is beat 1, block 10 beat 2 and block 12 the first of the bar.
    metronome.setBeatLevel(2, Silent);
    metronome.setBeatLevel(0, Soft);
    play(14);
    EXPECT_EQ(heard(), "abbb abbb ab-b sb-b");
    // The levels turned the queue from the plain metronome's seven blocks to the block
    // playing and one beat (0.6 s) behind it, by reports that wrote nothing; each block
    // one beat long: no gap, no beat twice.
    EXPECT_EQ(stream().queue.size(), 2u);
    EXPECT_EQ(stream().played.size(), played.size() * size_t(settings.beatBytes));
}

TEST_F(PracticeBeat, SilentBarsFollowTheirCycleWhileTheIndicatorsGoOnBeating)
{
    metronome.setSilentBars({2, 1});
    start(3);
    std::vector<int> beatFrames, swings;
    for (int i = 0; i < 18; ++i) {
        beatFrames.push_back(panel.beatNumber.frame());
        swings.push_back(panel.pendulum.frame());
        playOneBlock();
    }
    EXPECT_EQ(heard(), "abb abb --- abb abb ---");
    const std::vector<int> expectedFrames{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2};
    const std::vector<int> expectedSwings{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1};
    EXPECT_EQ(beatFrames, expectedFrames);
    EXPECT_EQ(swings, expectedSwings);
    EXPECT_TRUE(panel.beatNumber.visible());
    EXPECT_TRUE(panel.pendulum.visible());
    EXPECT_EQ(metronome.beatDigit().segments(), BeatDigit::digitPattern(1));
}

TEST_F(PracticeBeat, ACycleChangedWhilePlayingStartsAtTheNextBarLineQueuedWithAHeardBar)
{
    start(2);
    play(3);
    // Queued: ten primed and three more, bars 0 to 6 with the last begun; bar 7 is the
    // first queued under the new cycle, heard, and bar 8 silent.
    metronome.setSilentBars({1, 1});
    play(17);
    EXPECT_EQ(heard(), "ab ab ab ab ab ab ab ab -- ab");
}

TEST_F(PracticeBeat, RandomMuteIsDrawnFromItsSeedAndNeverMutesTheFirstBar)
{
    const auto run = [&](uint32_t seed, int percent, int bars) {
        played.clear();
        metronome.setMode(Mode::Stop);
        metronome.seedRandomMute(seed);
        metronome.setRandomMutePercent(percent);
        start(1);
        play(bars);
        return heard();
    };
    const std::string once = run(7, 30, 64);
    EXPECT_EQ(run(7, 30, 64), once);
    EXPECT_NE(run(8, 30, 64), once);
    EXPECT_EQ(run(7, 0, 64).find('-'), std::string::npos);

    const std::string many = run(3, 50, 400);
    const auto muted = std::count(many.begin(), many.end(), '-');
    EXPECT_GT(muted, 150);
    EXPECT_LT(muted, 250);
    for (uint32_t seed = 0; seed < 100; ++seed)
        EXPECT_EQ(run(seed, 50, 1), "b") << "seed " << seed;
}

TEST_F(PracticeBeat, RandomMuteSilencesWholeBarsBesideTheCycle)
{
    metronome.setRandomMutePercent(40);
    metronome.setSilentBars({3, 1});
    start(4);
    play(4 * 40);
    const std::string bars = heard();
    for (size_t bar = 0; bar < 40; ++bar) {
        const std::string one = bars.substr(bar * 5, 4);
        if (bar % 4 == 3)
            EXPECT_EQ(one, "----") << "bar " << bar;
        else
            EXPECT_TRUE(one == "abbb" || one == "----") << "bar " << bar << ": " << one;
    }
    int mutedAtRandom = 0;
    for (size_t bar = 0; bar < 40; ++bar)
        mutedAtRandom += bar % 4 != 3 && bars.substr(bar * 5, 4) == "----";
    EXPECT_EQ(bars.substr(0, 4), "abbb");
    EXPECT_GT(mutedAtRandom, 3);
}

TEST_F(PracticeBeat, TheCountInIsAnAccentEveryBeatCountedDownOnTheLcd)
{
    const struct {
        int meter, bars;
        const char* blocks;
        std::vector<int> countdown; // shown on the beat number and the big digit; 0 past it
        std::vector<int> left;      // beats of the count-in left, as the model has it
    } cases[] = {
        {3, 1, "aaa abb abb", {3, 2, 1, 0, 0, 0}, {3, 2, 1, 0, 0, 0}},
        {1, 2, "a a b b", {2, 1, 0, 0}, {2, 1, 0, 0}},
        {2, 2, "aa aa ab", {2, 1, 2, 1, 0, 0}, {4, 3, 2, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        played.clear();
        metronome.setMode(Mode::Stop);
        metronome.setCountInBars(c.bars);
        metronome.setMeter(c.meter);
        metronome.setMode(Mode::Start);
        std::vector<int> countdown, left;
        for (size_t i = 0; i < c.countdown.size(); ++i) {
            const bool counting = metronome.practice().countInBeatsLeft() > 0;
            countdown.push_back(counting ? panel.beatNumber.frame() + 1 : 0);
            if (counting) {
                EXPECT_TRUE(panel.beatNumber.visible());
                EXPECT_EQ(metronome.beatDigit().segments(), BeatDigit::digitPattern(uint8_t(countdown.back())));
            }
            left.push_back(metronome.practice().countInBeatsLeft());
            playOneBlock();
        }
        play(int(strlen(c.blocks)) - int(played.size()) - int(std::count(c.blocks, c.blocks + strlen(c.blocks), ' ')));
        EXPECT_EQ(heard(), c.blocks) << "meter " << c.meter;
        EXPECT_EQ(countdown, c.countdown) << "meter " << c.meter;
        EXPECT_EQ(left, c.left) << "meter " << c.meter;
    }
}

TEST_F(PracticeBeat, PastTheCountInTheIndicatorsBeatAsWithout)
{
    metronome.setCountInBars(1);
    metronome.setMeter(1);
    metronome.setMode(Mode::Start);
    playOneBlock();
    // One beat a bar: the beat number the count-in showed goes, the digit swings from the left.
    EXPECT_FALSE(panel.beatNumber.visible());
    EXPECT_EQ(metronome.beatDigit().segments(), BeatDigit::upperLeft);
    playOneBlock();
    EXPECT_EQ(metronome.beatDigit().segments(), BeatDigit::upperRight);

    metronome.setMode(Mode::Stop);
    metronome.setMeter(4);
    metronome.setMode(Mode::Start);
    for (int i = 0; i < 4; ++i)
        playOneBlock();
    EXPECT_TRUE(panel.beatNumber.visible());
    EXPECT_EQ(panel.beatNumber.frame(), 0);
    EXPECT_EQ(metronome.beatDigit().segments(), BeatDigit::digitPattern(1));
    playOneBlock();
    EXPECT_EQ(panel.beatNumber.frame(), 1);
}

} // namespace
} // namespace tactavo
