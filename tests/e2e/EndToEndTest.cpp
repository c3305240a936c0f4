#include "ClickTrack.h"
#include "LcdReading.h"
#include "ProgramOnDisplay.h"
#include "layout/PanelLayout.h"
#include "resources/artwork/Artwork.h"

#include <QColorSpace>
#include <QFile>
#include <gtest/gtest.h>
#include <set>

namespace tactavo {
namespace {

using Program = ProgramOnDisplay;

TEST_F(Program, StartPlaysTheMeasureStopSilencesA440LoopsAndOffEnds)
{
    for (int press = 0; press < 3; ++press) // meter 1 -> 4
        click(layout::meterButton.center());
    wait(300);
    // Before the start's click and after the stop's: the span between them holds the play.
    const qint64 started = clock.elapsed();
    switchTo(1);
    wait(3500);
    const qint64 stopped = switchTo(0);
    wait(800);
    switchTo(3);
    wait(2200);
    switchTo(0);
    wait(300);
    click(layout::offButton.center());
    ASSERT_TRUE(app.waitForFinished(10000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    const std::vector<int16_t> samples = recorder.stop();
    if (const QByteArray dump = qgetenv("TACTAVO_E2E_DUMP"); !dump.isEmpty()) {
        QFile file(QString::fromLocal8Bit(dump));
        if (file.open(QIODevice::WriteOnly))
            file.write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size() * 2));
    }

    std::vector<Click> beats;
    std::vector<Click> tones;
    for (const Click& c : findClicks(samples))
        (c.length < 20000 ? beats : tones).push_back(c);

    // 100 BPM: 26460 samples a beat, to the sample; an accent then three plain clicks.
    // A sink's monitor misses up to about 20 ms of a stream that starts while the sink
    // runs, so the first beat may be heard that much late.
    ASSERT_GE(beats.size(), 5u);
    EXPECT_LE(beats[1].onset - beats[0].onset, 26460u);
    EXPECT_GE(beats[1].onset - beats[0].onset, 26460u - 882u);
    for (size_t i = 2; i < beats.size(); ++i)
        EXPECT_EQ(beats[i].onset - beats[i - 1].onset, 26460u) << "beat " << i;
    // The stop may cut the last click short, so it tells nothing of its kind.
    for (size_t i = 0; i + 1 < beats.size(); ++i) {
        const bool accent = i % 4 == 0;
        EXPECT_EQ(beats[i].length < 3000, accent) << "beat " << i << " lasts " << beats[i].length;
    }

    // Nothing of the seven queued blocks plays on after the stop.
    const size_t lastBeatSound = beats.back().onset + beats.back().length;
    const double playedFor = double(lastBeatSound - beats.front().onset) / 44100.0;
    EXPECT_LT(playedFor, double(stopped - started) / 1000.0 + 0.15);
    EXPECT_GE(beats.size(), size_t((stopped - started) / 600) - 1);

    // One unbroken 440 Hz tone across its loop points.
    ASSERT_EQ(tones.size(), 1u);
    const Click& tone = tones.front();
    EXPECT_GT(tone.length, 44100u);
    EXPECT_NEAR(toneFrequency(samples, tone.onset, tone.onset + tone.length), 440.0, 0.05);
    EXPECT_LT(largestStep(samples, tone.onset + 50, tone.onset + tone.length - 50), 160);
}

// On X the server keeps the pendulum's frames and the program only says which to show;
// on Wayland the program draws them. Either way the screen shows, at every moment, the
// panel's screen with one of them at the pendulum's place, each in turn while the beat
// plays, and the bare screen once it stops.
TEST_F(Program, ThePendulumOnScreenSwingsWithTheBeatAndGoesWithTheStop)
{
    const QRect place(layout::pendulum.topLeft() * scale, layout::pendulum.size() * scale);
    const QList<QImage> frames = artwork::onLcd(artwork::pendulumFrames(scale));
    const QImage bare = artwork::panel(scale).copy(place).convertToFormat(QImage::Format_RGB32);
    // Pixels alone are compared: the screenshot's file names a colour space, the pictures none.
    const auto shown = [&] {
        QImage now = panelShot().copy(place.translated(QPoint(1, 1) * scale)).convertToFormat(QImage::Format_RGB32);
        now.setColorSpace(QColorSpace());
        return now;
    };
    switchTo(1);
    std::set<int> seen;
    for (int shot = 0; shot < 8; ++shot) {
        wait(170); // 100 BPM: a beat lasts 600 ms
        const QImage now = shown();
        int frame = -1;
        for (int f = 0; f < 2; ++f)
            if (now == frames[f].convertToFormat(QImage::Format_RGB32))
                frame = f;
        EXPECT_GE(frame, 0) << "shot " << shot;
        seen.insert(frame);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    switchTo(0);
    wait(300);
    EXPECT_EQ(shown(), bare);
}

} // namespace
} // namespace tactavo
