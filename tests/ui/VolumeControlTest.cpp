#include "MainWindow.h"
#include "PictureButton.h"
#include "VirtualWaveOut.h"
#include "VolumeControl.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

class Volume : public ::testing::Test {
protected:
    Volume()
    {
        setWaveOutDriver(&device);
        window = std::make_unique<MainWindow>();
    }
    ~Volume() override
    {
        window.reset();
        setWaveOutDriver(nullptr);
    }

    void send(QEvent::Type type, Qt::MouseButton button, int x)
    {
        QWidget* rocker = window->suiImageButton6;
        const QPointF at(x, 8);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, at, rocker->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(rocker, &event);
    }
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            window->volume().Timer4.tick();
    }
    uint32_t deviceVolume()
    {
        uint32_t volume = 0;
        device.GetVolume(-1, volume);
        return volume;
    }
    int level() { return window->metronome().state.VolumeLevel; }

    VirtualWaveOut device;
    std::unique_ptr<MainWindow> window;
};

TEST_F(Volume, TheRockersHalvesLowerAndRaise)
{
    const struct { int x; int level; } presses[] = {{21, 9}, {22, 11}, {0, 9}, {42, 11}};
    for (const auto& p : presses) {
        window->metronome().state.VolumeLevel = 10;
        send(QEvent::MouseButtonPress, Qt::LeftButton, p.x);
        EXPECT_TRUE(window->volume().Timer4.Enabled());
        EXPECT_EQ(level(), 10);   // the first step waits for the first tick
        ticks(1);
        EXPECT_EQ(level(), p.level) << "x " << p.x;
        send(QEvent::MouseButtonRelease, Qt::LeftButton, p.x);
        EXPECT_FALSE(window->volume().Timer4.Enabled());
    }
}

TEST_F(Volume, HoldingReachesEachEndAndStaysThere)
{
    send(QEvent::MouseButtonPress, Qt::LeftButton, 30);
    ticks(29);
    EXPECT_EQ(level(), 39);
    ticks(5);
    EXPECT_EQ(level(), 40);
    EXPECT_EQ(window->metronome().panel.Image4.width(), 40);
    EXPECT_EQ(deviceVolume(), (65000u << 16) | 65000u);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, 30);

    send(QEvent::MouseButtonPress, Qt::MiddleButton, 3);
    ticks(45);
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(window->metronome().panel.Image4.width(), 0);
    EXPECT_EQ(deviceVolume(), 0u);
}

TEST_F(Volume, TheRightButtonNeitherStartsNorStopsAHold)
{
    send(QEvent::MouseButtonPress, Qt::RightButton, 30);
    EXPECT_FALSE(window->volume().Timer4.Enabled());
    send(QEvent::MouseButtonPress, Qt::LeftButton, 30);
    send(QEvent::MouseButtonRelease, Qt::RightButton, 30);
    EXPECT_TRUE(window->volume().Timer4.Enabled());
}

} // namespace
