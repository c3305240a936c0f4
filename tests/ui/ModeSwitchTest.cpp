#include "PanelFixture.h"
#include "StripView.h"

namespace {

class SlideSwitch : public PanelFixture {
protected:
    void send(QEvent::Type type, Qt::MouseButton button, int y)
    {
        sendMouse(window->VrBitmapImage1, type, button, {10, y});
    }
    size_t opens() { return device.Streams().size(); }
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
    EXPECT_EQ(panel().VrBitmapImage1.frame(), 1);
    EXPECT_TRUE(metronome().kaAudioOut1.Active());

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
