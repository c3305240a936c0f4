/*
 * Checks the drawn front panel by counting pixels of a given ink inside rectangles taken from the
 * layout or derived from a control's rectangle. The fixture supplies the picture and the strips
 * around a control, and each test compares counts with a threshold or with zero. No reference
 * picture is stored, so letter shapes may change while ink, place and the number of printed lines
 * may not.
 */
#include "Artwork.h"
#include "ImageChecks.h"
#include "layout/PanelLayout.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace tactavo {

using namespace imagechecks;

namespace {

// The two inks leave a gap, a blue-red difference below 60 here and above 80 in blueInk, so no
// pixel counts as both. The colour (100, 150, 230) has lightness 165 but a difference of 130,
// which makes it blue only.
bool lightInk(const QColor& c)
{
    return c.lightness() > 140 && c.blue() - c.red() < 60;
}

bool blueInk(const QColor& c)
{
    return c.blue() > 170 && c.blue() - c.red() > 80;
}

class PanelPicture : public ::testing::Test {
protected:
    const QImage image = artwork::panel();

    // Strips beside, above and below a control where its label is printed.
    static QRect leftOf(const QRect& control, int width)
    {
        // One column stays free beside the control: with left 50 and width 20 the strip covers
        // columns 29 to 48. rightOf keeps the same gap, while above and below touch the control.
        return {control.left() - width - 1, control.top(), width, control.height()};
    }
    static QRect rightOf(const QRect& control, int width)
    {
        return {control.right() + 2, control.top(), width, control.height()};
    }
    static QRect above(const QRect& control, int height)
    {
        return {control.left(), control.top() - height, control.width(), height};
    }
    static QRect below(const QRect& control, int height)
    {
        return {control.left(), control.bottom() + 1, control.width(), height};
    }
    static QRect switchRow(int position)
    {
        const int y = layout::modeSwitch.top() + layout::switchKnobCentreY[position];
        return {layout::modeSwitch.left() - 30, y - 5, 28, 11};
    }
    // With an odd height both halves keep the middle row: of 11 rows, the upper half has 0 to 5
    // and the lower 5 to 10.
    static QRect upperHalf(const QRect& r) { return r.adjusted(0, 0, 0, -r.height() / 2); }
    static QRect lowerHalf(const QRect& r) { return r.adjusted(0, r.height() / 2, 0, 0); }
};

TEST_F(PanelPicture, IsOpaqueEverywhere)
{
    EXPECT_EQ(countIf(image, image.rect(), [](const QColor& c) { return c.alpha() < 255; }), 0);
}

// The counters and strips draw over the LCD with a transparent ground, so the
// screen must be one flat light grey wherever they can land.
TEST_F(PanelPicture, LcdScreenIsFlatLightGrey)
{
    // The outermost rows and columns of the screen are left out; inside them every pixel must
    // equal the centre pixel exactly, without tolerance.
    const QRect inside = layout::lcdScreen.adjusted(2, 2, -1, -1);
    const QColor grey = at(image, inside.center().x(), inside.center().y());
    EXPECT_GT(grey.lightness(), 150);
    EXPECT_LT(grey.hslSaturation(), 60);
    EXPECT_EQ(countIf(image, inside, [&](const QColor& c) { return c != grey; }), 0);
    for (const QRect& view : {layout::tempoCounter, layout::trainerStartCounter, layout::trainerMinutesCounter,
                              layout::pendulum, layout::meterPicture, layout::tupletPicture, layout::beatNumber,
                              layout::soundSetName, layout::volCaption, layout::volumeBar})
        EXPECT_TRUE(layout::lcdScreen.contains(view)) << view.x() << "," << view.y();
}

// Every printed label is where the panel's controls say it is, in its ink:
// white or grey for what a control does, blue for what it does in Auto mode.
TEST_F(PanelPicture, EveryLabelIsPrintedBesideItsControl)
{
    using namespace layout;
    // The "change tempo" area starts 12 rows below the button's last row because the digit strips
    // under the buttons take rows 1 to 11.
    const struct {
        const char* label;
        QRect area;
        bool blue;
    } labels[] = {
        {"Tactavo", productName, false},
        {"bpm", QRect(tempoCounter.left(), lcdScreen.bottom() + 1, tempoCounter.width(), 9), false},
        {"half", leftOf(halfDoubleRocker, 20), false},
        {"double", rightOf(halfDoubleRocker, 22), false},
        {"vol -", leftOf(volumeRocker, 16), false},
        {"vol +", rightOf(volumeRocker, 20), false},
        {"T1", above(tempoStep1Button, 10), true},
        {"T2", above(tempoStep5Button, 10), true},
        {"T3", above(tempoStep10Button, 10), true},
        {"Time", above(tapButton, 10), true},
        {"1", below(tempoStep1Button, 11), false},
        {"5", below(tempoStep5Button, 11), false},
        {"10", below(tempoStep10Button, 11), false},
        {"TAP", below(tapButton, 11), false},
        {"change tempo", QRect(tempoStep1Button.left(), tempoStep1Button.bottom() + 12, 130, 14), false},
        {"Help", upperHalf(rightOf(helpButton, 30)), false},
        {"About", lowerHalf(rightOf(helpButton, 30)), true},
        {"Tuplet", rightOf(tupletButton, 30), false},
        {"Meter", rightOf(meterButton, 30), false},
        {"Sound", upperHalf(rightOf(soundButton, 30)), false},
        {"Start (Sound button)", lowerHalf(rightOf(soundButton, 30)), true},
        {"off", leftOf(offButton, 16), false},
        {"visual", leftOf(visualButton, 28), false},
        {"Stop", switchRow(0), false},
        {"Start", switchRow(1), false},
        {"Auto", switchRow(2), true},
        {"A440", switchRow(3), false},
    };
    // Ink is counted in image and blanked in this copy, so areas that overlap cannot erase each
    // other's print before it is counted.
    QImage unprinted = image;
    for (const auto& label : labels) {
        SCOPED_TRACE(label.label);
        EXPECT_GE(countIf(image, label.area, label.blue ? blueInk : lightInk), 8);
        QPainter(&unprinted).fillRect(label.area, Qt::black);
    }
    // Blue ink appears nowhere but on the Auto-mode labels.
    EXPECT_EQ(countIf(unprinted, unprinted.rect(), blueInk), 0);
}

TEST_F(PanelPicture, TempoRangeLegendHasATitleAndEightLines)
{
    const QRect legend = layout::tempoRangeLegend;
    ASSERT_TRUE(QRect(QPoint(0, 0), layout::panelSize).contains(legend));
    // Rows holding print, counted from the title down: the title plus eight lines of text.
    int runs = 0;
    // A run starts where a printed row follows an unprinted one: print, print, blank, print makes
    // two. Two text lines without a clear row between them would count as one.
    bool inRun = false;
    for (int y = legend.top() - 4; y < legend.bottom() - 1; ++y) {
        const bool printed = countIf(image, QRect(legend.left() + 3, y, legend.width() - 6, 1), lightInk) > 0;
        runs += printed && !inRun;
        inRun = printed;
    }
    EXPECT_EQ(runs, 9);
}

TEST_F(PanelPicture, SpeakerGrilleIsHolesAtTheLowerRight)
{
    const QRect grille = layout::speakerGrille;
    EXPECT_GT(grille.left(), layout::tapButton.right());
    EXPECT_GT(grille.top(), layout::panelSize.height() / 2);
    const auto hole = [](const QColor& c) { return c.lightness() < 15; };
    // A 60 by 40 grille would need more than 240 hole pixels. The zero count over the product name
    // shows that the case there is not dark enough to pass for a hole.
    EXPECT_GT(countIf(image, grille, hole), grille.width() * grille.height() / 10);
    EXPECT_EQ(countIf(image, layout::productName, hole), 0);
}

} // namespace
} // namespace tactavo
