/*
 * Checks the four-position mode switch, first as a plain mapping from pixel row to mode and then
 * through mouse events on the real widget. A press selects the mode under the pointer, a drag
 * applies each mode it passes, and rows outside the quarters change nothing. The number of opened
 * streams shows whether a mode was applied again.
 */
#include "PanelFixture.h"
#include "ui/StripView.h"
#include "ui/SwitchSlider.h"

namespace tactavo {
namespace {

class SlideSwitch : public PanelFixture {
protected:
    // The column is fixed at 10, since the tests vary only the row.
    void send(QEvent::Type type, Qt::MouseButton button, int y)
    {
        sendMouse(widgets().modeSwitch, type, button, {10, y});
    }
    size_t opens() { return device.streams().size(); }
};

TEST(SwitchQuarters, EachPixelRowSelectsItsQuarter)
{
    using enum Mode;
    // Both sides of each border are listed. The quarters cover rows 1 to 53, with 14 rows for
    // Start (27 to 40) and 13 for each of the others; row 0 and rows from 54 on select nothing.
    const struct {
        int y;
        std::optional<Mode> position;
    } rows[] = {
        {0, std::nullopt}, {1, A440},  {13, A440}, {14, Auto},         {26, Auto},         {27, Start},
        {40, Start},       {41, Stop}, {53, Stop}, {54, std::nullopt}, {-5, std::nullopt}, {80, std::nullopt},
    };
    for (const auto& r : rows)
        EXPECT_EQ(SwitchSlider::positionAt(r.y), r.position) << "y " << r.y;
}

TEST_F(SlideSwitch, APressSelectsTheQuarterUnderThePointer)
{
    send(QEvent::MouseButtonPress, Qt::LeftButton, 27);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, 27);
    EXPECT_EQ(mode(), Mode::Start);
    EXPECT_EQ(panel().switchPicture.frame(), 1);
    EXPECT_TRUE(metronome().beatPlaying());

    // Row 26 is the last of Auto, one above the row pressed before, and the right button works
    // like the left.
    send(QEvent::MouseButtonPress, Qt::RightButton, 26);
    send(QEvent::MouseButtonRelease, Qt::RightButton, 26);
    EXPECT_EQ(mode(), Mode::Auto);

    send(QEvent::MouseButtonPress, Qt::LeftButton, 0); // the top row is the edge
    send(QEvent::MouseButtonRelease, Qt::LeftButton, 0);
    EXPECT_EQ(mode(), Mode::Auto);
}

TEST_F(SlideSwitch, DraggingAppliesEveryModeOnTheWayAndEdgesKeepTheLast)
{
    send(QEvent::MouseButtonPress, Qt::LeftButton, 50);
    EXPECT_EQ(mode(), Mode::Stop);
    send(QEvent::MouseMove, Qt::LeftButton, 30);
    EXPECT_EQ(mode(), Mode::Start);
    const size_t opensInStart = opens();
    send(QEvent::MouseMove, Qt::LeftButton, 35); // same quarter: the mode is not re-applied
    EXPECT_EQ(opens(), opensInStart);
    send(QEvent::MouseMove, Qt::LeftButton, 20);
    EXPECT_EQ(mode(), Mode::Auto);
    send(QEvent::MouseMove, Qt::LeftButton, 5);
    EXPECT_EQ(mode(), Mode::A440);
    send(QEvent::MouseMove, Qt::LeftButton, -30); // beyond the top
    EXPECT_EQ(mode(), Mode::A440);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, -30);
    send(QEvent::MouseMove, Qt::NoButton, 50); // no button held: nothing
    EXPECT_EQ(mode(), Mode::A440);
}

} // namespace
} // namespace tactavo
