#include "Artwork.h"
#include "ImageChecks.h"
#include "layout/PanelLayout.h"

#include <gtest/gtest.h>

namespace tactavo {

using namespace imagechecks;

namespace {

bool solid(const QColor& c)
{
    return c.alpha() == 255;
}

// Pressed: darker and sunk one pixel toward the lower right; the knobs are
// round or rounded, so the case shows at the corners of both pictures.
TEST(ButtonPictures, PressedPictureIsDarkerAndShifted)
{
    const struct {
        const char* name;
        artwork::ButtonPictures pictures;
    } buttons[] = {
        {"large", artwork::largeButton()},
        {"rocker", artwork::rockerButton()},
        {"small", artwork::smallButton()},
        {"tiny", artwork::tinyButton()},
    };
    for (const auto& [name, pictures] : buttons) {
        SCOPED_TRACE(name);
        EXPECT_NE(pictures.normal, pictures.pressed);
        EXPECT_LT(meanLightness(pictures.pressed), meanLightness(pictures.normal) - 3);
        const QPointF shift = centroid(pictures.pressed, solid) - centroid(pictures.normal, solid);
        EXPECT_NEAR(shift.x(), 1, 0.35);
        EXPECT_NEAR(shift.y(), 1, 0.35);
        for (const QImage& image : {pictures.normal, pictures.pressed})
            EXPECT_TRUE(transparent(at(image, 0, 0)));
    }
}

// The width of the light mark on one row of the large knob.
int markWidth(const QImage& knob, int y)
{
    return countIf(knob, QRect(0, y, knob.width(), 1), [](const QColor& c) { return c.lightness() > 150; });
}

TEST(ButtonPictures, LargeKnobShowsAnUpArrowOverADownArrow)
{
    const QImage knob = artwork::largeButton().normal;
    const int middle = layout::tempoStep1Button.height() / 2;
    EXPECT_GT(markWidth(knob, 9), 0);
    EXPECT_LT(markWidth(knob, 9), markWidth(knob, middle - 7));           // widening downward: points up
    EXPECT_GT(markWidth(knob, middle + 5), markWidth(knob, middle + 11)); // narrowing: points down
    EXPECT_GT(markWidth(knob, middle + 11), 0);
    EXPECT_EQ(markWidth(knob, middle), 0);
}

TEST(ButtonPictures, RockerIsABarSplitInTheMiddle)
{
    const QImage rocker = artwork::rockerButton().normal;
    const int y = rocker.height() / 2;
    const int split = rocker.width() / 2 - 1;
    EXPECT_LT(at(rocker, split, y).lightness() + 10, at(rocker, split - 10, y).lightness());
    EXPECT_LT(at(rocker, split, y).lightness() + 10, at(rocker, split + 10, y).lightness());
    EXPECT_TRUE(solid(at(rocker, 4, y)));
    EXPECT_TRUE(solid(at(rocker, rocker.width() - 5, y)));
}

// Frame n puts the knob in the quarter of the switch that selects position n
// (the lowest quarter is Stop, the highest A440).
TEST(SwitchFrames, KnobSitsInTheQuarterOfItsPosition)
{
    const QList<QImage> frames = artwork::switchFrames();
    ASSERT_EQ(frames.size(), 4);
    const qreal quarter = layout::modeSwitch.height() / 4.0;
    for (int position = 0; position < 4; ++position) {
        // Only the knob reaches out past the groove at the left.
        const QImage edge = frames[position].copy(3, 0, 4, frames[position].height());
        const qreal y = centroid(edge, solid).y();
        const int q = 3 - position;
        EXPECT_GE(y, q * quarter) << "position " << position;
        EXPECT_LT(y, (q + 1) * quarter) << "position " << position;
    }
}

TEST(AuxiliaryPictures, BackIsABlueCaseAndManualIsInkOnPaper)
{
    const QImage back = artwork::aboutPicture();
    long red = 0, blue = 0;
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x) {
            red += at(back, x, y).red();
            blue += at(back, x, y).blue();
        }
    EXPECT_GT(blue, red * 2);

    const QImage manual = artwork::manualPicture();
    const QRect top(0, 0, manual.width(), manual.height() / 2);
    const QRect bottom(0, manual.height() / 2, manual.width(), manual.height() / 2);
    const auto paper = [](const QColor& c) { return c.lightness() > 240; };
    const auto ink = [](const QColor& c) { return c.lightness() < 60; };
    for (const QRect& half : {top, bottom}) {
        EXPECT_GT(countIf(manual, half, paper), half.width() * half.height() / 2);
        EXPECT_GT(countIf(manual, half, ink), 2000);
    }
}

TEST(AuxiliaryPictures, IconIsOpaqueAtItsMiddle)
{
    const QImage icon = artwork::appIcon();
    EXPECT_EQ(countIf(icon, QRect(4, 8, 24, 16), [](const QColor& c) { return c.alpha() < 255; }), 0);
}

} // namespace
} // namespace tactavo
