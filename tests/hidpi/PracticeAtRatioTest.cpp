// The Practice window on a screen of ratio 2: the same logical size and places as at
// ratio 1, every picture drawn for the ratio it is shown at.
#include "RatioPictures.h"
#include "app/ManualWindow.h"
#include "app/PracticeWindow.h"
#include "engine/Metronome.h"
#include "layout/PracticeLayout.h"
#include "resources/artwork/Artwork.h"
#include "support/VirtualDevice.h"
#include "ui/NumberField.h"
#include "ui/PictureView.h"
#include "ui/PracticePanel.h"

#include <QCoreApplication>
#include <QPainter>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

using namespace ratioPictures;

namespace at = layout::practice;

// Members are destroyed in reverse order, so the window goes before the manual and the metronome
// it was given, and the metronome before its device.
class PracticeAtRatio : public ::testing::Test {
protected:
    PracticeAtRatio() { metronome.switchOn(); }

    VirtualDevice device;
    Metronome metronome{device};
    ManualWindow manual{nullptr};
    PracticeWindow window{metronome, nullptr, &manual};
};

TEST_F(PracticeAtRatio, KeepsItsLogicalSizeAndShowsThePicturesDrawnForItsRatio)
{
    window.show();
    ASSERT_DOUBLE_EQ(window.devicePixelRatioF(), 2);
    EXPECT_EQ(window.size(), at::size + QSize(2, 2));
    const QImage screen = window.grab().toImage();
    EXPECT_EQ(screen.size(), (at::size + QSize(2, 2)) * 2);
    // The window is one logical pixel larger than the picture on each side, so a place in the
    // picture lies (1, 1) further in. A left edge of 12 is thus read from device column (12 + 1) *
    // 2 = 26.
    const auto onScreen = [&](const QRect& r) { return part(screen, r.translated(1, 1)); };
    const QImage art = artwork::practicePanel(2);
    // Printing between the controls is the ratio-2 picture pixel for pixel.
    for (const QRect& printed : {at::productName, at::beatLevelsLegend, QRect(12, at::columnsTitleTop, 40, 10)})
        EXPECT_EQ(onScreen(printed), part(art, printed));

    // A field shows its digits from the glyphs drawn for ratio 2.
    QImage expected = art;
    {
        // The painter lives in its own block so that it has finished with the picture before the
        // comparison reads it.
        QPainter p(&expected);
        const QRect screenOfField = at::screenOf(at::playBars);
        const QPoint digits(screenOfField.left() + at::digitInset,
                            screenOfField.top() + (screenOfField.height() - at::digit.height()) / 2);
        const QImage glyphs = artwork::fieldDigitStrip(2);
        artwork::drawPart(p, digits, glyphs, QRectF(QPointF(0, 0), at::digit));
        // The field shows its value 4 as two digits: the glyph at the start of the strip, then the
        // one four digit widths in, laid one digit width further right.
        artwork::drawPart(p, digits + QPoint(at::digit.width(), 0), glyphs,
                          QRectF(QPointF(4 * at::digit.width(), 0), at::digit));
    }
    EXPECT_EQ(window.panel->playBars->value(), 4);
    EXPECT_EQ(onScreen(at::screenOf(at::playBars)), part(expected, at::screenOf(at::playBars)));
}

TEST_F(PracticeAtRatio, TheCaseFollowsTheRatioItIsPaintedAt)
{
    for (const qreal r : {1.0, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(r);
        // Image equality also compares size and format, so the expected picture is converted and
        // cropped to the size renderAt gives its image, the logical size times r.
        EXPECT_EQ(renderAt(window.panel->casePicture, r),
                  argb(artwork::practicePanel(r)).copy(QRect(QPoint(0, 0), at::size * r)));
    }
}

TEST_F(PracticeAtRatio, TheManualsPracticePageIsDrawnForTheRatio)
{
    window.show();
    QCoreApplication::processEvents();
    manual.openAt(ManualWindow::Page::Practice);
    const QImage screen = manual.grab().toImage();
    // The page also sits inside a border of one logical pixel, so at ratio 2 the comparison starts
    // at device pixel (2, 2).
    EXPECT_EQ(part(screen, QRect(QPoint(1, 1), artwork::manualSize)),
              part(artwork::manualPracticePage(2), QRect(QPoint(0, 0), artwork::manualSize)));
    manual.hide();
}

} // namespace
} // namespace tactavo
