/*
 * Checks the assembled program from the outside: the sizes, flags and start positions of its
 * windows, the snapping of a dragged rectangle to the work area, the drawing of the big beat digit
 * and the dragging of the panel. Tests of the windows build their own VirtualDevice and Shell. The
 * digit tests need no shell: a BeatDigit holds the lit segments, a BeatDigitView draws them, and a
 * test either renders the view into an image or shows it and lets a PaintRecorder note what is
 * repainted. Repaints wait for the event loop, so events are processed before a recording is read.
 */
#include "app/Shell.h"
#include "PointerEvents.h"
#include "app/AboutWindow.h"
#include "app/BeatDisplayWindow.h"
#include "app/EdgeSnap.h"
#include "app/ManualWindow.h"
#include "support/PaintRecorder.h"
#include "support/VirtualDevice.h"
#include "ui/BeatDigitView.h"
#include "ui/CounterView.h"
#include "ui/MainWindow.h"
#include "ui/PictureButton.h"
#include "ui/PictureView.h"
#include "ui/StripView.h"

#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

TEST(Shell, BuildsFourWindowsWithOnlyTheMainOneShown)
{
    // Declared before the shell so that it is destroyed after it, as the shell is built on the
    // device.
    VirtualDevice device;
    Shell shell(device);
    shell.showMainWindow();
    EXPECT_TRUE(shell.mainWindow().isVisible());
    // The window is frameless, so its frame geometry is just its own size, with no title bar
    // added.
    EXPECT_EQ(shell.mainWindow().frameGeometry().size(), QSize(362, 239));
    EXPECT_FALSE(shell.aboutWindow().isVisible());
    EXPECT_FALSE(shell.beatDisplayWindow().isVisible());
    EXPECT_FALSE(shell.manualWindow().isVisible());
    EXPECT_EQ(shell.aboutWindow().size(), QSize(362, 239));
    EXPECT_EQ(shell.beatDisplayWindow().size(), QSize(862, 606));
    EXPECT_EQ(shell.beatDisplayWindow().pos(), QPoint(0, 0));
    // Two pixels more each way than the manual's picture, which the artwork tests hold to 738 by
    // 639.
    EXPECT_EQ(shell.manualWindow().size(), QSize(740, 641));
    EXPECT_EQ(shell.manualWindow().windowTitle(), QStringLiteral("Tactavo Manual"));
    EXPECT_TRUE(shell.mainWindow().windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(shell.beatDisplayWindow().windowFlags() & Qt::FramelessWindowHint);
}

TEST(Shell, TheWindowManagersCloseIsRefused)
{
    VirtualDevice device;
    Shell shell(device);
    shell.showMainWindow();
    // QWidget::close() returns false when the close event is ignored, and the window then stays
    // visible.
    EXPECT_FALSE(shell.mainWindow().close());
    EXPECT_TRUE(shell.mainWindow().isVisible());
}

TEST(EdgeSnap, PullsEdgesCloserThanTheDistance)
{
    // As edges, x runs from 0 to 1280 and y from 30 to 1024, so a window 862 wide touches the
    // right edge at x = 418. QRect::right() and bottom() give one less than these edges, which
    // matters to anyone changing the snapping.
    const QRect work(0, 30, 1280, 994); // a panel along the top
    const QSize window(862, 606);
    const struct {
        QPoint dragged;
        QPoint rests;
    } cases[] = {
        {{9, 200}, {0, 200}},
        {{10, 200}, {10, 200}},
        {{-9, 200}, {0, 200}},
        {{300, 39}, {300, 30}},
        {{300, 40}, {300, 40}},
        {{1280 - 862 - 9, 200}, {1280 - 862, 200}},
        {{1280 - 862 - 10, 200}, {1280 - 862 - 10, 200}},
        {{300, 1024 - 606 + 9}, {300, 1024 - 606}},
        {{300, 1024 - 606 - 10}, {300, 1024 - 606 - 10}},
    };
    // The distance itself is outside the pull: with 10, an offset of 9 snaps and one of 10 stays.
    // A window past the edge is pulled back as well, so x = -9 becomes 0 and y = 427 becomes 418.
    // The coordinate that is not near an edge must come through unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(snapToWorkArea(QRect(c.dragged, window), work, 10), c.rests) << c.dragged.x() << "," << c.dragged.y();
}

// Draws the digit without showing a window, as QWidget::render() paints straight into the image.
// RGB32 has no transparency, so the pixels read back compare exactly with opaque colours.
QImage renderDigit(const BeatDigit& digit)
{
    BeatDigitView view(digit, nullptr);
    view.resize(448, 578);
    QImage image(view.size(), QImage::Format_RGB32);
    view.render(&image);
    return image;
}

TEST(BeatDigitView, BarsSitWhereTheGeometryPutsThemInTheirColours)
{
    BeatDigit digit;
    digit.showSegments(BeatDigit::top | BeatDigit::upperLeft | BeatDigit::lowerRight);
    const QImage image = renderDigit(digit);
    const QColor lit(223, 223, 223), unlit(10, 10, 10), black(0, 0, 0);
    // A bar is sampled at its middle. The top bar's straight edges span x 64 to 310, middle 187,
    // and its height y 0 to 62, middle 31. The middle and bottom bars start at y 257 and 515,
    // which gives 288 and 546.
    const struct {
        QPoint at;
        QColor colour;
    } samples[] = {
        {{187, 31}, lit},    // top
        {{187, 288}, unlit}, // middle
        {{187, 546}, unlit}, // bottom
        {{31, 160}, lit},    // upper left
        {{343, 160}, unlit}, // upper right
        {{31, 417}, unlit},  // lower left
        {{343, 417}, lit},   // lower right
        {{187, 150}, black}, // inside the digit, no bar
        {{400, 288}, black}, // the decimal point's strip stays dark
        {{64, 0}, black},    // a corner of the top bar: outline
        {{187, 63}, black},  // the gap under the top bar
    };
    for (const auto& s : samples)
        EXPECT_EQ(image.pixelColor(s.at), s.colour) << s.at.x() << "," << s.at.y();
}

TEST(BeatDigitView, GeometryMatchesTheDigitsMeasurements)
{
    // The first five bars come in the order top, middle, bottom, upper left, upper right. The
    // repaint test below picks bars by these indices, so a new order must be carried over there.
    const auto bars = BeatDigitView::bars(QSize(448, 578));
    EXPECT_EQ(bars[0], QPolygon({{33, 31}, {64, 0}, {310, 0}, {341, 31}, {310, 62}, {64, 62}}));
    EXPECT_EQ(bars[3], QPolygon({{0, 64}, {31, 33}, {62, 64}, {62, 255}, {31, 286}, {0, 255}}));
    EXPECT_EQ(bars[1].boundingRect().top(), 257);
    EXPECT_EQ(bars[2].boundingRect().top(), 515);
    EXPECT_EQ(bars[4].boundingRect().left(), 312);
}

// The big digit on screen at its window's size, upper left lit; what repaints it is
// recorded from record() on.
class ShownDigit : public ::testing::Test {
protected:
    // The view refers to the digit, so the digit is declared first and outlives it. Processing
    // events here gets the first full paint over with before a test starts recording.
    ShownDigit()
    {
        digit.showSegments(BeatDigit::upperLeft);
        view.resize(448, 578);
        view.show();
        QCoreApplication::processEvents();
    }
    void record() { view.installEventFilter(&recorder); }
    // A new pattern only schedules a repaint; processing the events carries it out, so the
    // recorder has it when this returns.
    void light(uint8_t segments)
    {
        digit.showSegments(segments);
        QCoreApplication::processEvents();
    }

    BeatDigit digit;
    BeatDigitView view{digit, nullptr};
    PaintRecorder recorder;
};

TEST_F(ShownDigit, ABeatRepaintsOnlyTheBarsThatChange)
{
    // The fixture lit the upper left bar, so lighting only the upper right changes two bars: one
    // goes dark, the other lights up.
    record();
    light(BeatDigit::upperRight);
    // The two side bars, and nothing of the others.
    for (const QPoint changed : {QPoint(31, 160), QPoint(343, 160)})
        EXPECT_TRUE(recorder.painted.contains(changed)) << changed.x() << "," << changed.y();
    for (const QPoint kept : {QPoint(187, 31), QPoint(187, 288), QPoint(187, 546), QPoint(31, 417), QPoint(343, 417)})
        EXPECT_FALSE(recorder.painted.contains(kept)) << kept.x() << "," << kept.y();
    // Their bounds with the outline, every pixel of both bars included.
    const auto bars = BeatDigitView::bars(view.size());
    // What remains after taking away the painted region are the pixels missed, so an empty rest
    // means both bounds were covered. It doesn't limit painting elsewhere; the points checked
    // above do that.
    EXPECT_TRUE((QRegion(bars[3].boundingRect()) + bars[4].boundingRect() - recorder.painted).isEmpty());
}

// Beats that pass while the window is hidden are not drawn, but the next change once
// it is shown again still repaints the bar they lit.
TEST_F(ShownDigit, ABeatAfterTheWindowWasHiddenRepaintsWhatTheHiddenBeatsLit)
{
    // A view that compared the next beat with the last pattern drawn before hiding, upper left,
    // would repaint that bar and the lower right, and leave the upper right lit on screen.
    view.hide();
    digit.showSegments(BeatDigit::upperRight);
    view.show();
    QCoreApplication::processEvents();
    record();
    light(BeatDigit::lowerRight);
    EXPECT_TRUE(recorder.painted.contains(QPoint(343, 160))); // upper right, going dark
    EXPECT_TRUE(recorder.painted.contains(QPoint(343, 417))); // lower right, lit
    EXPECT_FALSE(recorder.painted.contains(QPoint(31, 160))); // upper left, dark all along
}

TEST(BeatDisplayWindow, RepaintsOnlyWhenThePatternChanges)
{
    BeatDigit digit;
    int repaints = 0;
    QObject::connect(&digit, &BeatDigit::changed, [&] { ++repaints; });
    digit.showBeatNumber(1);
    digit.showBeatNumber(1);
    digit.showSegments(80);
    // Only the first call counts: it lights pattern 80, and the same number and then the same
    // pattern given again change nothing.
    EXPECT_EQ(repaints, 1);
    digit.showBeatNumber(10);
    EXPECT_EQ(digit.segments(), 80);
    EXPECT_EQ(repaints, 1);
}

TEST(MainWindowDrag, AnyButtonMovesTheWindowByThePointersTravel)
{
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        VirtualDevice device;
        Shell shell(device);
        MainWindow& window = shell.mainWindow();
        window.move(100, 100);
        window.show();
        const QPoint start = window.pos();
        // Positions are in the picture's own coordinates. The press at (250, 20) sets the anchor,
        // and the move to (270, 35) is a travel of (20, 15).
        sendMouse(window.widgets().panelPicture, QEvent::MouseButtonPress, button, {250, 20});
        sendMouse(window.widgets().panelPicture, QEvent::MouseMove, button, {270, 35});
        EXPECT_EQ(window.pos(), start + QPoint(20, 15));
        // The panel moved with the window, so the same pointer is now at the anchor again.
        sendMouse(window.widgets().panelPicture, QEvent::MouseMove, button, {250, 20});
        EXPECT_EQ(window.pos(), start + QPoint(20, 15));
        sendMouse(window.widgets().panelPicture, QEvent::MouseButtonRelease, button, {250, 20});
        // The release must drop the anchor, or this move would shift the window by another (50,
        // 40).
        sendMouse(window.widgets().panelPicture, QEvent::MouseMove, button, {300, 60});
        EXPECT_EQ(window.pos(), start + QPoint(20, 15));
    }
}

TEST(MainWindowDrag, PressingAControlNeverDragsTheWindow)
{
    VirtualDevice device;
    Shell shell(device);
    MainWindow& window = shell.mainWindow();
    window.move(100, 100);
    window.show();
    // Each pointer travels (10, 20), enough to show if a press reached the window's own dragging.
    // The release ends one control's press before the next control gets its own.
    for (QWidget* control : std::initializer_list<QWidget*>{
             window.widgets().tempoStep1Button, window.widgets().tempoCounter, window.widgets().modeSwitch}) {
        sendMouse(control, QEvent::MouseButtonPress, Qt::LeftButton, {2, 2});
        sendMouse(control, QEvent::MouseMove, Qt::LeftButton, {12, 22});
        sendMouse(control, QEvent::MouseButtonRelease, Qt::LeftButton, {12, 22});
    }
    EXPECT_EQ(window.pos(), QPoint(100, 100));
}

} // namespace
} // namespace tactavo
