/*
 * Checks that the drawn pictures have the sizes the layouts give their places, at each device
 * pixel ratio in a fixed list. Tables pair a drawing function with its logical size, and the tests
 * call each function once for ratio 1 and then for every ratio, passing the images to
 * expectDrawnFor. Frame strips are also checked for their number of frames and for frames that
 * look the same. A picture added to a table is covered by the loops without further code.
 */
#include "Artwork.h"
#include "layout/PanelLayout.h"
#include "layout/PracticeLayout.h"

#include <QtMath>
#include <functional>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

// The device pixel ratios of the screens the pictures must be sharp on.
constexpr qreal ratios[] = {1, 1.25, 1.5, 2, 3};

// A picture drawn for a ratio holds its logical size times the ratio, rounded up
// so it covers its place whole, and carries the ratio so it paints at that size.
void expectDrawnFor(const QImage& image, QSize logical, qreal ratio)
{
    // The trace names the ratio in any failure below, next to the picture's name that the caller
    // has traced.
    SCOPED_TRACE(ratio);
    EXPECT_FALSE(image.isNull());
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), ratio);
    // A width of 362 at ratio 1.25 is 452.5, so the image needs 453 pixels. The small amount taken
    // off first keeps a product that should be whole, but lies a rounding error above it, from
    // gaining an extra pixel.
    EXPECT_EQ(image.width(), qCeil(logical.width() * ratio - 1e-6));
    EXPECT_EQ(image.height(), qCeil(logical.height() * ratio - 1e-6));
}

// One strip of frames. A std::function holds both plain drawing functions and lambdas that fix a
// further argument, such as the beat; count is the number of frames and size the logical size of
// each.
struct StripCase {
    const char* name;
    std::function<QList<QImage>(qreal)> frames;
    int count;
    QSize size;
};

// The table holds functions rather than images, so nothing is drawn until a test calls them. Beats
// are passed counting from 0, which is why beat 7 is asked for as 6.
const StripCase strips[] = {
    {"mode switch", artwork::switchFrames, 4, layout::modeSwitch.size()},
    {"pendulum", artwork::pendulumFrames, 3, layout::pendulum.size()},
    {"meter", artwork::meterFrames, 7, layout::meterPicture.size()},
    {"tuplet", artwork::tupletFrames, 10, layout::tupletPicture.size()},
    {"beat number", artwork::beatNumberFrames, 7, layout::beatNumber.size()},
    {"sound set", artwork::soundSetFrames, 5, layout::soundSetName.size()},
    {"trainer way", artwork::trainerWayFrames, 2, layout::practice::screenOf(layout::practice::trainerWay).size()},
    {"beat levels", [](qreal r) { return artwork::beatLevelFrames(0, r); }, 4, layout::practice::beatCell},
    {"beat levels of beat 7", [](qreal r) { return artwork::beatLevelFrames(6, r); }, 4, layout::practice::beatCell},
};

TEST(ArtworkStrips, EachStripHasItsFramesAtTheSizeOfItsViewAtEveryRatio)
{
    for (const StripCase& strip : strips) {
        SCOPED_TRACE(strip.name);
        // For an empty list value(0) gives a null image, whose size fails the comparison, where
        // indexing would be out of range. Only at ratio 1 does an image's pixel size equal its
        // logical size.
        EXPECT_EQ(strip.frames(1).value(0).size(), strip.size);
        for (const qreal ratio : ratios) {
            const QList<QImage> frames = strip.frames(ratio);
            // A wrong number of frames ends the whole test, so the strips after this one are not
            // checked in that run.
            ASSERT_EQ(frames.size(), strip.count);
            for (const QImage& frame : frames)
                expectDrawnFor(frame, strip.size, ratio);
        }
    }
}

// Two equal frames would make two different states look the same on the panel. Each pair is
// compared once, with j starting after i, so the ten tuplet frames give 45 comparisons.
TEST(ArtworkStrips, NoTwoFramesOfAStripAreAlike)
{
    for (const StripCase& strip : strips) {
        SCOPED_TRACE(strip.name);
        const QList<QImage> frames = strip.frames(1);
        for (int i = 0; i < frames.size(); ++i)
            for (int j = i + 1; j < frames.size(); ++j)
                EXPECT_NE(frames[i], frames[j]) << "frames " << i << " and " << j;
    }
}

TEST(ArtworkPictures, EachPictureHasTheSizeItIsShownAtAtEveryRatio)
{
    // Digit strips are sized from the counters that use them: a three-digit counter's width
    // divided by 3 is one glyph, and the strip holds ten. Changing a counter's width in the layout
    // therefore requires glyphs of the new width.
    const struct {
        const char* name;
        std::function<QImage(qreal)> image;
        QSize size;
    } pictures[] = {
        {"panel", artwork::panel, layout::panelSize},
        {"about", artwork::aboutPicture, layout::panelSize},
        {"manual", artwork::manualPicture, {738, 639}},
        // Ten glyphs side by side, each as wide as one digit of its counter.
        {"big digits", artwork::bigDigitStrip, {10 * layout::tempoCounter.width() / 3, layout::tempoCounter.height()}},
        {"small digits",
         artwork::smallDigitStrip,
         {10 * layout::trainerStartCounter.width() / 3, layout::trainerStartCounter.height()}},
        {"vol caption", artwork::volCaption, layout::volCaption.size()},
        {"volume ticks", artwork::volumeTicks, layout::volumeBar.size()},
        {"practice panel", artwork::practicePanel, layout::practice::size},
        {"manual's practice page", artwork::manualPracticePage, {738, 639}},
        {"field digits",
         artwork::fieldDigitStrip,
         {10 * layout::practice::digit.width(), layout::practice::digit.height()}},
        {"field colon", artwork::fieldColon, layout::practice::colon},
        // "off" fills the screen of a one-digit field as far as its digit would.
        {"off",
         [](qreal r) { return artwork::fieldOffWord(1, r); },
         {layout::practice::fieldWidth(1) - 2 * layout::practice::bezelWidth, layout::practice::digit.height()}},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        EXPECT_EQ(picture.image(1).size(), picture.size);
        for (const qreal ratio : ratios)
            expectDrawnFor(picture.image(ratio), picture.size, ratio);
    }
    // The icon is asked for without a ratio, so it is checked once here, outside the loop over the
    // ratios.
    EXPECT_EQ(artwork::appIcon().size(), QSize(32, 32));
    // The two-digit Time counter uses the same small glyphs.
    EXPECT_EQ(layout::trainerMinutesCounter.width(), 2 * artwork::smallDigitStrip().width() / 10);
}

TEST(ArtworkButtons, BothPicturesOfAButtonHaveTheSizeOfItsPlaceAtEveryRatio)
{
    // The same small button is drawn for two places, the Sound button and the trainer's way knob,
    // so those two places must keep the same size.
    const struct {
        const char* name;
        std::function<artwork::ButtonPictures(qreal)> pictures;
        QRect place;
    } buttons[] = {
        {"large", artwork::largeButton, layout::tempoStep1Button},
        {"rocker", artwork::rockerButton, layout::halfDoubleRocker},
        {"small", artwork::smallButton, layout::soundButton},
        {"tiny", artwork::tinyButton, layout::visualButton},
        {"stepper", artwork::stepperButton, layout::practice::stepperBeside(layout::practice::playBars)},
        {"trainer's way", artwork::smallButton, layout::practice::trainerWayKnob},
    };
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.name);
        // The normal and the pressed picture must both fill the place exactly, so that pressing a
        // button doesn't change the area it covers.
        EXPECT_EQ(button.pictures(1).normal.size(), button.place.size());
        EXPECT_EQ(button.pictures(1).pressed.size(), button.place.size());
        for (const qreal ratio : ratios) {
            // Both pictures come from one call and carry the same ratio, so they are checked
            // against the same expected size.
            const artwork::ButtonPictures pictures = button.pictures(ratio);
            expectDrawnFor(pictures.normal, button.place.size(), ratio);
            expectDrawnFor(pictures.pressed, button.place.size(), ratio);
        }
    }
}

} // namespace
} // namespace tactavo
