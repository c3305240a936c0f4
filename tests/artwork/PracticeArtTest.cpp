#include "Artwork.h"
#include "ImageChecks.h"
#include "Palette.h"
#include "layout/PracticeLayout.h"

#include <gtest/gtest.h>
#include <vector>

namespace tactavo {
namespace {

namespace at = layout::practice;

bool dark(const QColor& c)
{
    return c.alpha() > 128 && c.lightness() < 80;
}

// The colour at a logical point of a picture drawn for its ratio.
QColor colourAt(const QImage& image, QPointF logical)
{
    const qreal r = image.devicePixelRatio();
    return imagechecks::at(image, int(logical.x() * r), int(logical.y() * r));
}

// The case is drawn around the places the window lays its controls at: an LCD screen
// behind every field, the beat cells and the clock, a dark well under every knob.
TEST(PracticeArt, TheCaseHasAScreenUnderEveryFieldAndAWellUnderEveryKnob)
{
    const QRect fields[] = {at::playBars,  at::silentBars, at::randomMute, at::countIn,     at::trainerWay,
                            at::stepTempo, at::stepBars,   at::stopAfter,  at::sessionClock};
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage art = artwork::practicePanel(ratio);
        const QColor caseColour = colourAt(art, QPointF(at::rightColumn.left() - 8, at::rowTop[1] + 14));
        for (const QRect& field : fields) {
            SCOPED_TRACE(field.left() * 1000 + field.top());
            EXPECT_EQ(colourAt(art, QRectF(at::screenOf(field)).center()), artwork::palette::lcd);
            // The bezel: darker than the case, and than the screen it frames.
            EXPECT_LT(colourAt(art, QPointF(field.left() + 1.5, field.center().y())).lightness(),
                      caseColour.lightness());
        }
        for (int beat = 0; beat < 7; ++beat)
            EXPECT_EQ(colourAt(art, QRectF(at::beatCellAt(beat)).center()), artwork::palette::lcd) << beat;
        for (const QRect& field : {at::playBars, at::countIn, at::stepBars, at::stopAfter}) {
            const QRect well = at::stepperBeside(field);
            EXPECT_LT(colourAt(art, QRectF(well).center()).lightness(), caseColour.lightness() - 10);
        }
        EXPECT_LT(colourAt(art, QRectF(at::trainerWayKnob).center()).lightness(), caseColour.lightness() - 10);
    }
}

// A louder level lights more of its cell: accent three blocks and its mark, beat two,
// soft one, silent none; every cell carries its beat's number.
TEST(PracticeArt, EachLevelLightsItsShareOfTheCell)
{
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QList<QImage> frames = artwork::beatLevelFrames(2, ratio);
        ASSERT_EQ(frames.size(), 4);
        const QRect blocks(0, qRound(12 * ratio), frames[0].width(), frames[0].height() - qRound(12 * ratio));
        const QRect number(qRound(14 * ratio), 0, frames[0].width() - qRound(14 * ratio), qRound(11 * ratio));
        std::vector<int> lit;
        for (const QImage& frame : frames) {
            lit.push_back(imagechecks::countIf(frame, blocks, dark));
            EXPECT_GT(imagechecks::countIf(frame, number, dark), 0);
        }
        EXPECT_EQ(lit[3], 0);
        EXPECT_NEAR(lit[1], 2 * lit[2], lit[2] / 5);
        EXPECT_NEAR(lit[0], 3 * lit[2], lit[2] / 5);
        // The accent's mark, over the blocks, beside the number.
        const QRect mark(0, 0, qRound(12 * ratio), qRound(11 * ratio));
        EXPECT_GT(imagechecks::countIf(frames[0], mark, dark), 0);
        EXPECT_EQ(imagechecks::countIf(frames[1], mark, dark), 0);
    }
    EXPECT_NE(artwork::beatLevelFrames(0).at(1), artwork::beatLevelFrames(1).at(1));
}

} // namespace
} // namespace tactavo
