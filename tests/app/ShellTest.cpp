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
#include "ui/FramePlacement.h"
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
    VirtualDevice device;
    Shell shell(device);
    shell.showMainWindow();
    EXPECT_TRUE(shell.mainWindow().isVisible());
    EXPECT_EQ(shell.mainWindow().frameGeometry().size(), QSize(362, 239));
    EXPECT_FALSE(shell.aboutWindow().isVisible());
    EXPECT_FALSE(shell.beatDisplayWindow().isVisible());
    EXPECT_FALSE(shell.manualWindow().isVisible());
    EXPECT_EQ(shell.aboutWindow().size(), QSize(362, 239));
    EXPECT_EQ(shell.beatDisplayWindow().size(), QSize(862, 606));
    EXPECT_EQ(shell.beatDisplayWindow().pos(), QPoint(0, 0));
    EXPECT_EQ(shell.manualWindow().size(), QSize(740, 641));
    EXPECT_EQ(shell.manualWindow().windowTitle(), QStringLiteral("Tactavo Manual"));
    // Frameless, they show no caption, but the desktop's window lists name them.
    EXPECT_EQ(shell.mainWindow().windowTitle(), QStringLiteral("Tactavo"));
    EXPECT_EQ(shell.beatDisplayWindow().windowTitle(), QStringLiteral("Tactavo"));
    EXPECT_TRUE(shell.mainWindow().windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(shell.beatDisplayWindow().windowFlags() & Qt::FramelessWindowHint);
}

TEST(Shell, TheWindowManagersCloseIsRefused)
{
    VirtualDevice device;
    Shell shell(device);
    shell.showMainWindow();
    EXPECT_FALSE(shell.mainWindow().close());
    EXPECT_TRUE(shell.mainWindow().isVisible());
}

TEST(EdgeSnap, PullsEdgesCloserThanTheDistance)
{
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
    for (const auto& c : cases)
        EXPECT_EQ(snapToWorkArea(QRect(c.dragged, window), work, 10), c.rests) << c.dragged.x() << "," << c.dragged.y();
}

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
    ShownDigit()
    {
        digit.showSegments(BeatDigit::upperLeft);
        view.resize(448, 578);
        view.show();
        QCoreApplication::processEvents();
    }
    void record() { view.installEventFilter(&recorder); }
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
    record();
    light(BeatDigit::upperRight);
    // The two side bars, and nothing of the others.
    for (const QPoint changed : {QPoint(31, 160), QPoint(343, 160)})
        EXPECT_TRUE(recorder.painted.contains(changed)) << changed.x() << "," << changed.y();
    for (const QPoint kept : {QPoint(187, 31), QPoint(187, 288), QPoint(187, 546), QPoint(31, 417), QPoint(343, 417)})
        EXPECT_FALSE(recorder.painted.contains(kept)) << kept.x() << "," << kept.y();
    // Their bounds with the outline, every pixel of both bars included.
    const auto bars = BeatDigitView::bars(view.size());
    EXPECT_TRUE((QRegion(bars[3].boundingRect()) + bars[4].boundingRect() - recorder.painted).isEmpty());
}

// Beats that pass while the window is hidden are not drawn, but the next change once
// it is shown again still repaints the bar they lit.
TEST_F(ShownDigit, ABeatAfterTheWindowWasHiddenRepaintsWhatTheHiddenBeatsLit)
{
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
        sendMouse(window.widgets().panelPicture, QEvent::MouseButtonPress, button, {250, 20});
        sendMouse(window.widgets().panelPicture, QEvent::MouseMove, button, {270, 35});
        EXPECT_EQ(window.pos(), start + QPoint(20, 15));
        // The panel moved with the window, so the same pointer is now at the anchor again.
        sendMouse(window.widgets().panelPicture, QEvent::MouseMove, button, {250, 20});
        EXPECT_EQ(window.pos(), start + QPoint(20, 15));
        sendMouse(window.widgets().panelPicture, QEvent::MouseButtonRelease, button, {250, 20});
        sendMouse(window.widgets().panelPicture, QEvent::MouseMove, button, {300, 60});
        EXPECT_EQ(window.pos(), start + QPoint(20, 15));
    }
}

// Where the window system lets a move go unheeded (a window manager ignoring it, or
// XWayland's), the pointer stays where it is on the panel while Qt believes the window
// moved: each move is the window's place at the press plus the pointer's travel on the
// screen, never added to the place Qt believes.
TEST(MainWindowDrag, AMoveNotHeededDoesNotAddUp)
{
    VirtualDevice device;
    Shell shell(device);
    MainWindow& window = shell.mainWindow();
    window.move(100, 100);
    window.show();
    const QPoint start = window.pos();
    const QPoint grabbed(250, 20);
    const QPoint pressedAt = window.widgets().panelPicture->mapToGlobal(grabbed);
    const auto send = [&](QEvent::Type type, QPoint local, QPoint global) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(local), QPointF(global),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(window.widgets().panelPicture, &event);
    };
    send(QEvent::MouseButtonPress, grabbed, pressedAt);
    // The real window stayed put: the pointer, 20,15 further on, is that far into the panel.
    for (int repeat = 0; repeat < 3; ++repeat) {
        send(QEvent::MouseMove, grabbed + QPoint(20, 15), pressedAt + QPoint(20, 15));
        EXPECT_EQ(window.pos(), start + QPoint(20, 15)) << "move " << repeat;
    }
    send(QEvent::MouseButtonRelease, grabbed + QPoint(20, 15), pressedAt + QPoint(20, 15));
}

// A window asked to open with its top-left off the screen's available area, as the
// centred panel on a screen smaller than itself, or at a corner a bar covers, opens with
// its top-left on the area's nearest point; every other place is kept as it was asked.
TEST(WindowPlacement, KeepsTheTopLeftOnTheAvailableArea)
{
    const QSize panel(362, 239);
    const auto centred = [&](QSize screen) {
        return QPoint((screen.width() - panel.width()) / 2, (screen.height() - panel.height()) / 2);
    };
    const struct {
        const char* what;
        QRect available;
        QPoint wanted;
        QPoint placed;
    } cases[] = {
        {"panel centred on 320 x 200", {0, 0, 320, 200}, centred({320, 200}), {0, 0}},
        {"panel centred on 360 x 480", {0, 0, 360, 480}, centred({360, 480}), {0, 120}},
        {"panel centred on 1280 x 1024", {0, 0, 1280, 1024}, centred({1280, 1024}), {459, 392}},
        {"panel centred on 1920 x 1080 under a bar", {0, 32, 1920, 1048}, centred({1920, 1080}), {779, 420}},
        {"panel at the top right of 320 x 200", {0, 0, 320, 200}, {320 - 364, 1}, {0, 1}},
        {"panel at the top right of 1280 x 1024", {0, 0, 1280, 1024}, {1280 - 364, 1}, {916, 1}},
        {"panel at the top right under a bar", {0, 27, 1280, 997}, {1280 - 364, 1}, {916, 27}},
        {"big display at 0,0 beside a dock", {64, 0, 1216, 1024}, {0, 0}, {64, 0}},
        {"manual at 0,0 on a second screen's area", {1280, 0, 1920, 1080}, {0, 0}, {1280, 0}},
        {"past the far corner", {0, 0, 800, 600}, {900, 700}, {799, 599}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(topLeftOnArea(c.wanted, c.available), c.placed) << c.what;
}

TEST(MainWindowDrag, PressingAControlNeverDragsTheWindow)
{
    VirtualDevice device;
    Shell shell(device);
    MainWindow& window = shell.mainWindow();
    window.move(100, 100);
    window.show();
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
