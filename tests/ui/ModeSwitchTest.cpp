#include "MainWindow.h"
#include "StripView.h"
#include "VirtualWaveOut.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

class SlideSwitch : public ::testing::Test {
protected:
    SlideSwitch()
    {
        setWaveOutDriver(&device);
        window = std::make_unique<MainWindow>();
    }
    ~SlideSwitch() override
    {
        window.reset();
        setWaveOutDriver(nullptr);
    }

    void send(QEvent::Type type, Qt::MouseButton button, int y)
    {
        QWidget* picture = window->VrBitmapImage1;
        const QPointF at(10, y);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, picture->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                          held, Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &event);
    }
    int mode() { return window->metronome().panel.VrSwitch1.Offset(); }
    size_t opens() { return device.Streams().size(); }

    VirtualWaveOut device;
    std::unique_ptr<MainWindow> window;
};

TEST(SwitchQuarters, EachPixelRowSelectsItsQuarter)
{
    const struct { int y; int position; } rows[] = {
        {0, -1}, {1, 3}, {13, 3}, {14, 2}, {26, 2}, {27, 1}, {40, 1}, {41, 0}, {53, 0}, {54, -1}, {-5, -1}, {80, -1},
    };
    for (const auto& r : rows)
        EXPECT_EQ(MainWindow::switchPositionAt(r.y), r.position) << "y " << r.y;
}

TEST_F(SlideSwitch, APressSelectsTheQuarterUnderThePointer)
{
    send(QEvent::MouseButtonPress, Qt::LeftButton, 27);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, 27);
    EXPECT_EQ(mode(), 1);
    EXPECT_EQ(window->metronome().panel.VrBitmapImage1.frame(), 1);
    EXPECT_TRUE(window->metronome().kaAudioOut1.Active());

    send(QEvent::MouseButtonPress, Qt::RightButton, 26);
    send(QEvent::MouseButtonRelease, Qt::RightButton, 26);
    EXPECT_EQ(mode(), 2);

    send(QEvent::MouseButtonPress, Qt::LeftButton, 0);   // the top row is the edge
    send(QEvent::MouseButtonRelease, Qt::LeftButton, 0);
    EXPECT_EQ(mode(), 2);
}

TEST_F(SlideSwitch, DraggingAppliesEveryModeOnTheWayAndEdgesKeepTheLast)
{
    send(QEvent::MouseButtonPress, Qt::LeftButton, 50);
    EXPECT_EQ(mode(), 0);
    send(QEvent::MouseMove, Qt::LeftButton, 30);
    EXPECT_EQ(mode(), 1);
    const size_t opensInStart = opens();
    send(QEvent::MouseMove, Qt::LeftButton, 35);   // same quarter: the mode is not re-applied
    EXPECT_EQ(opens(), opensInStart);
    send(QEvent::MouseMove, Qt::LeftButton, 20);
    EXPECT_EQ(mode(), 2);
    send(QEvent::MouseMove, Qt::LeftButton, 5);
    EXPECT_EQ(mode(), 3);
    send(QEvent::MouseMove, Qt::LeftButton, -30);  // beyond the top
    EXPECT_EQ(mode(), 3);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, -30);
    send(QEvent::MouseMove, Qt::NoButton, 50);     // no button held: nothing
    EXPECT_EQ(mode(), 3);
}

} // namespace
