#include "ClickTrack.h"
#include "LcdReading.h"
#include "ProgramOnDisplay.h"
#include "engine/Settings.h"
#include "layout/PanelLayout.h"
#include "resources/artwork/Artwork.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

// The practice settings as a user gives them on the command line, heard in the recording
// and seen on the screen. Every click starts after digital silence, so onsets are exact
// to the sample; the first may be heard up to 20 ms late (a sink's monitor misses the
// start of a stream), so intervals are taken from the second click on. To look and
// listen: TACTAVO_E2E_DUMP names a file for the raw recording (16-bit mono 44100),
// TACTAVO_E2E_SHOTS a folder for every screenshot taken.
class PracticeProgram : public ProgramOnDisplay {
protected:
    void SetUp() override {}

    // Plays for `ms` with the options, then stops the program and answers the clicks.
    std::vector<Click> clicksOf(const QStringList& arguments, int ms)
    {
        launch(arguments);
        wait(ms);
        return stopAndListen();
    }

    std::vector<Click> stopAndListen()
    {
        app.kill();
        app.waitForFinished();
        samples = recorder.stop();
        if (const QByteArray dump = qgetenv("TACTAVO_E2E_DUMP"); !dump.isEmpty()) {
            QFile file(QString::fromLocal8Bit(dump));
            if (file.open(QIODevice::WriteOnly))
                file.write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size() * 2));
        }
        return findClicks(samples);
    }

    int peak(const Click& c) const
    {
        int most = 0;
        for (size_t i = c.onset; i < c.onset + c.length && i < samples.size(); ++i)
            most = std::max(most, std::abs(int(samples[i])));
        return most;
    }

    // The accent ("clave") dies within 21 ms, the beat ("zoom") lasts 146 ms.
    static bool isAccent(const Click& c) { return c.length < 3000; }

    static size_t interval(const std::vector<Click>& clicks, size_t i) { return clicks[i].onset - clicks[i - 1].onset; }

    // The pendulum's frame on the screen now (0 or 1), -1 when it shows neither.
    int pendulumShown()
    {
        QImage now = screenshotOf(panel).copy(layout::pendulum.translated(1, 1)).convertToFormat(QImage::Format_RGB32);
        now.setColorSpace(QColorSpace());
        if (const QByteArray dir = qgetenv("TACTAVO_E2E_SHOTS"); !dir.isEmpty())
            screenshotOf(panel).save(
                QDir(QString::fromLocal8Bit(dir)).filePath(QString("shot-%1.png").arg(clock.elapsed())));
        for (int f = 0; f < 2; ++f)
            if (now == frames[f].convertToFormat(QImage::Format_RGB32))
                return f;
        return -1;
    }

    std::vector<int16_t> samples;
    const QList<QImage> frames = artwork::onLcd(artwork::pendulumFrames());
};

// 100 BPM: a beat is 26460 samples.
constexpr size_t beat100 = 26460;

TEST_F(PracticeProgram, LevelsGiveAccentBeatSilenceAndSoftInEveryBar)
{
    const std::vector<Click> clicks = clicksOf({"--levels", "ab-s", "--mode", "start"}, 11000); // four bars and more
    ASSERT_GE(clicks.size(), 9u);
    // From the first accent after the first click: bars of accent, beat, (silence), soft.
    size_t first = 1;
    while (first < clicks.size() && !isAccent(clicks[first]))
        ++first;
    int bars = 0;
    for (size_t a = first; a + 3 < clicks.size(); a += 3, ++bars) {
        SCOPED_TRACE("bar from click " + std::to_string(a));
        EXPECT_TRUE(isAccent(clicks[a]));
        EXPECT_FALSE(isAccent(clicks[a + 1]));
        EXPECT_FALSE(isAccent(clicks[a + 2]));
        EXPECT_EQ(interval(clicks, a + 1), beat100);
        EXPECT_EQ(interval(clicks, a + 2), 2 * beat100); // the third beat silent
        EXPECT_EQ(interval(clicks, a + 3), beat100);
        const double below = 20 * std::log10(double(peak(clicks[a + 1])) / peak(clicks[a + 2]));
        EXPECT_GE(below, 9) << "the soft beat is only " << below << " dB below the beat";
        EXPECT_LE(below, 12);
    }
    EXPECT_GE(bars, 2);
}

// 60 BPM in 2/4: bars of two seconds, the third, sixth and ninth silent; the pendulum
// swings on through them.
TEST_F(PracticeProgram, SilentBarsLeaveEveryThirdBarSilentWhileThePendulumSwings)
{
    launch({"--tempo", "60", "--meter", "2", "--silent-bars", "2:1", "--mode", "start"});
    std::vector<std::pair<qint64, int>> shown; // when, which frame
    const qint64 until = clock.elapsed() + 19500;
    while (clock.elapsed() < until) {
        const int frame = pendulumShown();
        shown.emplace_back(clock.elapsed(), frame);
        wait(150);
    }
    const std::vector<Click> clicks = stopAndListen();

    // Heard: bars 1 and 2, 4 and 5, 7 and 8, then 10: a gap of three beats after every
    // fourth click.
    ASSERT_GE(clicks.size(), 13u);
    for (size_t i = 2; i < 13; ++i)
        EXPECT_EQ(interval(clicks, i), i % 4 == 0 ? 3 * 44100u : 44100u) << "click " << i;
    for (size_t i = 1; i < 13; ++i)
        EXPECT_EQ(isAccent(clicks[i]), i % 2 == 0) << "click " << i;

    // The pendulum shows one of its frames throughout and never holds one for much more
    // than a beat, silent bars (two beats) included. Only screenshots less than 0.7 s
    // apart tell: a busy machine may take longer over one, and then nothing is known of
    // the time between.
    ASSERT_GE(shown.size(), 20u);
    qint64 heldSince = shown.front().first;
    qint64 longest = 0;
    int closePairs = 0;
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i].second, 0) << "at " << shown[i].first << " ms";
        const bool close = shown[i].first - shown[i - 1].first < 700;
        closePairs += close;
        if (!close || shown[i].second != shown[i - 1].second)
            heldSince = shown[i].first;
        longest = std::max(longest, shown[i].first - heldSince);
    }
    EXPECT_GE(closePairs, 40);
    EXPECT_LT(longest, 1600) << "the pendulum stood still for " << longest << " ms";
}

TEST_F(PracticeProgram, ACountInBarOfAccentsComesBeforeTheOrdinaryBars)
{
    const std::vector<Click> clicks = clicksOf({"--meter", "3", "--count-in", "1", "--mode", "start"}, 4000);
    ASSERT_GE(clicks.size(), 6u);
    // Three accents counting in, then accent, beat, beat.
    const bool accents[] = {true, true, true, true, false, false};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(isAccent(clicks[i]), accents[i]) << "click " << i;
    for (size_t i = 2; i < clicks.size(); ++i)
        EXPECT_EQ(interval(clicks, i), beat100) << "click " << i;
}

// In 2/4 from 100 towards 130 by 10 BPM a bar, then back to 100: each bar's two beats at
// one tempo, the tempo changing only at an accent.
TEST_F(PracticeProgram, TheTrainerStepsByBarsExactlyAtBarLines)
{
    launch({"--meter", "2", "--trainer", "100,130,100,5", "--trainer-steps", "10/1", "--mode", "auto"});
    wait(500);
    click(layout::soundButton.center()); // Start, in Auto
    wait(10500);                         // the eight bars and a beat take 8.7 s
    const std::vector<Click> clicks = stopAndListen();

    const int barTempos[] = {100, 110, 120, 130, 120, 110, 100, 100};
    ASSERT_GE(clicks.size(), 2 * std::size(barTempos) + 1);
    for (size_t bar = 0; bar < std::size(barTempos); ++bar) {
        const auto samplesPerBeat = size_t(beatBytesForTempo(barTempos[bar]) / 2);
        SCOPED_TRACE("bar " + std::to_string(bar) + " at " + std::to_string(barTempos[bar]) + " BPM");
        EXPECT_TRUE(isAccent(clicks[2 * bar]));
        EXPECT_FALSE(isAccent(clicks[2 * bar + 1]));
        if (bar > 0) {
            EXPECT_EQ(interval(clicks, 2 * bar + 1), samplesPerBeat);
        }
        EXPECT_EQ(interval(clicks, 2 * bar + 2), samplesPerBeat);
    }
}

// At 320 BPM a minute is 320 beats; then the switch is at Stop and nothing more sounds.
TEST_F(PracticeProgram, TheSessionTimerStopsTheClick)
{
    launch({"--tempo", "320", "--stop-after", "1", "--mode", "start"});
    wait(63000);
    const QImage shot = screenshotOf(panel);
    ASSERT_EQ(app.state(), QProcess::Running);
    const std::vector<Click> clicks = stopAndListen();
    EXPECT_EQ(clicks.size(), 320u);
    for (size_t i = 2; i < clicks.size(); ++i)
        EXPECT_EQ(interval(clicks, i), size_t(beatBytesForTempo(320) / 2)) << "click " << i;

    // The knob at Stop, as the panel paints it over its picture.
    QImage knob = shot.copy(layout::modeSwitch.translated(1, 1)).convertToFormat(QImage::Format_RGB32);
    knob.setColorSpace(QColorSpace());
    QImage atStop = artwork::panel().copy(layout::modeSwitch).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter(&atStop).drawImage(0, 0, artwork::switchFrames().front());
    EXPECT_EQ(knob, atStop.convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace tactavo
