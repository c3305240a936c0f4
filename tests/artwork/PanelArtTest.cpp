#include "Artwork.h"
#include "ImageChecks.h"
#include "PanelLayout.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace imagechecks;

namespace {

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
    static QRect leftOf(const QRect& control, int width) { return {control.left() - width - 1, control.top(), width, control.height()}; }
    static QRect rightOf(const QRect& control, int width) { return {control.right() + 2, control.top(), width, control.height()}; }
    static QRect above(const QRect& control, int height) { return {control.left(), control.top() - height, control.width(), height}; }
    static QRect below(const QRect& control, int height) { return {control.left(), control.bottom() + 1, control.width(), height}; }
    static QRect switchRow(int position)
    {
        const int y = layout::VrBitmapImage1.top() + layout::switchKnobCentreY[position];
        return {layout::VrBitmapImage1.left() - 30, y - 5, 28, 11};
    }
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
    const QRect inside = layout::lcdScreen.adjusted(2, 2, -1, -1);
    const QColor grey = at(image, inside.center().x(), inside.center().y());
    EXPECT_GT(grey.lightness(), 150);
    EXPECT_LT(grey.hslSaturation(), 60);
    EXPECT_EQ(countIf(image, inside, [&](const QColor& c) { return c != grey; }), 0);
    for (const QRect& view : {layout::VrCounter1, layout::VrCounter2, layout::VrCounter5, layout::VrBitmapImage2,
                              layout::VrBitmapImage3, layout::VrBitmapImage4, layout::VrBitmapImage5,
                              layout::VrBitmapImage6, layout::Image3, layout::Image4})
        EXPECT_TRUE(layout::lcdScreen.contains(view)) << view.x() << "," << view.y();
}

// Every printed label is where the panel's controls say it is, in its ink:
// white or grey for what a control does, blue for what it does in Auto mode.
TEST_F(PanelPicture, EveryLabelIsPrintedBesideItsControl)
{
    using namespace layout;
    const struct {
        const char* label;
        QRect area;
        bool blue;
    } labels[] = {
        {"Tactavo", productName, false},
        {"bpm", QRect(VrCounter1.left(), lcdScreen.bottom() + 1, VrCounter1.width(), 9), false},
        {"half", leftOf(suiImageButton5, 20), false},
        {"double", rightOf(suiImageButton5, 22), false},
        {"vol -", leftOf(suiImageButton6, 16), false},
        {"vol +", rightOf(suiImageButton6, 20), false},
        {"T1", above(suiImageButton1, 10), true},
        {"T2", above(suiImageButton2, 10), true},
        {"T3", above(suiImageButton3, 10), true},
        {"Time", above(suiImageButton4, 10), true},
        {"1", below(suiImageButton1, 11), false},
        {"5", below(suiImageButton2, 11), false},
        {"10", below(suiImageButton3, 11), false},
        {"TAP", below(suiImageButton4, 11), false},
        {"change tempo", QRect(suiImageButton1.left(), suiImageButton1.bottom() + 12, 130, 14), false},
        {"Help", upperHalf(rightOf(suiImageButton10, 30)), false},
        {"About", lowerHalf(rightOf(suiImageButton10, 30)), true},
        {"Tuplet", rightOf(suiImageButton9, 30), false},
        {"Meter", rightOf(suiImageButton8, 30), false},
        {"Sound", upperHalf(rightOf(suiImageButton7, 30)), false},
        {"Start (Sound button)", lowerHalf(rightOf(suiImageButton7, 30)), true},
        {"off", leftOf(suiImageButton12, 16), false},
        {"visual", leftOf(suiImageButton11, 28), false},
        {"Stop", switchRow(0), false},
        {"Start", switchRow(1), false},
        {"Auto", switchRow(2), true},
        {"A440", switchRow(3), false},
    };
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
    EXPECT_GT(grille.left(), layout::suiImageButton4.right());
    EXPECT_GT(grille.top(), layout::panelSize.height() / 2);
    const auto hole = [](const QColor& c) { return c.lightness() < 15; };
    EXPECT_GT(countIf(image, grille, hole), grille.width() * grille.height() / 10);
    EXPECT_EQ(countIf(image, layout::productName, hole), 0);
}

} // namespace
