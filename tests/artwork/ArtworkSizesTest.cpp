#include "Artwork.h"
#include "ui/PanelLayout.h"

#include <gtest/gtest.h>
#include <functional>

namespace layout = tactavo::layout;

namespace {

struct StripCase {
    const char* name;
    std::function<QList<QImage>()> frames;
    int count;
    QSize size;
};

const StripCase strips[] = {
    {"mode switch", artwork::switchFrames, 4, layout::modeSwitch.size()},
    {"pendulum", artwork::pendulumFrames, 3, layout::pendulum.size()},
    {"meter", artwork::meterFrames, 7, layout::meterPicture.size()},
    {"tuplet", artwork::tupletFrames, 10, layout::tupletPicture.size()},
    {"beat number", artwork::beatNumberFrames, 7, layout::beatNumber.size()},
    {"sound set", artwork::soundSetFrames, 5, layout::soundSetName.size()},
};

TEST(ArtworkStrips, EachStripHasItsFramesAtTheSizeOfItsView)
{
    for (const StripCase& strip : strips) {
        SCOPED_TRACE(strip.name);
        const QList<QImage> frames = strip.frames();
        ASSERT_EQ(frames.size(), strip.count);
        for (const QImage& frame : frames) {
            EXPECT_FALSE(frame.isNull());
            EXPECT_EQ(frame.size(), strip.size);
        }
    }
}

TEST(ArtworkStrips, NoTwoFramesOfAStripAreAlike)
{
    for (const StripCase& strip : strips) {
        SCOPED_TRACE(strip.name);
        const QList<QImage> frames = strip.frames();
        for (int i = 0; i < frames.size(); ++i)
            for (int j = i + 1; j < frames.size(); ++j)
                EXPECT_NE(frames[i], frames[j]) << "frames " << i << " and " << j;
    }
}

TEST(ArtworkPictures, EachPictureHasTheSizeItIsShownAt)
{
    const struct {
        const char* name;
        QImage image;
        QSize size;
    } pictures[] = {
        {"panel", artwork::panel(), layout::panelSize},
        {"about", artwork::aboutPicture(), layout::panelSize},
        {"manual", artwork::manualPicture(), {738, 639}},
        {"icon", artwork::appIcon(), {32, 32}},
        // Ten glyphs side by side, each as wide as one digit of its counter.
        {"big digits", artwork::bigDigitStrip(), {10 * layout::tempoCounter.width() / 3, layout::tempoCounter.height()}},
        {"small digits", artwork::smallDigitStrip(), {10 * layout::trainerStartCounter.width() / 3, layout::trainerStartCounter.height()}},
        {"vol caption", artwork::volCaption(), layout::volCaption.size()},
        {"volume ticks", artwork::volumeTicks(), layout::volumeBar.size()},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        EXPECT_EQ(picture.image.size(), picture.size);
    }
    // The two-digit Time counter uses the same small glyphs.
    EXPECT_EQ(layout::trainerMinutesCounter.width(), 2 * artwork::smallDigitStrip().width() / 10);
}

TEST(ArtworkButtons, BothPicturesOfAButtonHaveTheSizeOfItsPlace)
{
    const struct {
        const char* name;
        artwork::ButtonPictures pictures;
        QRect place;
    } buttons[] = {
        {"large", artwork::largeButton(), layout::tempoStep1Button},
        {"rocker", artwork::rockerButton(), layout::halfDoubleRocker},
        {"small", artwork::smallButton(), layout::soundButton},
        {"tiny", artwork::tinyButton(), layout::visualButton},
    };
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.name);
        EXPECT_EQ(button.pictures.normal.size(), button.place.size());
        EXPECT_EQ(button.pictures.pressed.size(), button.place.size());
    }
}

} // namespace
