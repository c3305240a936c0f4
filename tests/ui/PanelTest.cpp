/*
 * Checks what the main window shows: where its controls sit and stack, which of them are visible,
 * and the pixels they paint. The pixel tests set a value through the metronome and compare the
 * view with the artwork for that value, which covers the path from setting through model to view.
 * Counters and strips are rendered one at a time off screen, while the beat test advances the
 * virtual device, lets the event loop deliver the beat and grabs the composed window. Tests that
 * ask isVisible() show the window first, since Qt reports the children of a hidden window as not
 * visible.
 */
#include "PanelFixture.h"
#include "layout/PanelLayout.h"
#include "resources/artwork/Artwork.h"
#include "support/PaintRecorder.h"
#include "ui/CounterView.h"
#include "ui/LevelBarView.h"
#include "ui/PictureButton.h"
#include "ui/PictureView.h"
#include "ui/StripView.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

class Panel : public PanelFixture {};

TEST_F(Panel, WindowIsThePanelPlusABorder)
{
    // The border is one pixel on each side: 360 + 2 by 237 + 2 gives 362 by 239, and the picture
    // starts at (1, 1).
    EXPECT_EQ(window->size(), QSize(362, 239));
    EXPECT_EQ(window->panelPicture->mapTo(window.get(), QPoint(0, 0)), QPoint(1, 1));
    EXPECT_EQ(window->panelPicture->size(), QSize(360, 237));
}

TEST_F(Panel, EveryControlSitsAtItsPlaceInStackingOrder)
{
    // Rows run from the bottom of the stack to the top, so a new control belongs at its stacking
    // position and not simply at the end. The visible column is the start-up state. The volume bar
    // takes only its corner from the layout, because its width follows the volume level.
    const struct {
        QWidget* control;
        QRect place;
        bool visible;
        bool hand;
    } controls[] = {
        {window->panelPicture, layout::panel, true, false},
        {window->modeSwitch, layout::modeSwitch, true, true},
        {window->tempoCounter, layout::tempoCounter, true, true},
        {window->pendulum, layout::pendulum, false, false},
        {window->trainerStartCounter, layout::trainerStartCounter, false, true},
        {window->trainerPeakCounter, layout::trainerPeakCounter, false, true},
        {window->trainerFinalCounter, layout::trainerFinalCounter, false, true},
        {window->trainerMinutesCounter, layout::trainerMinutesCounter, false, true},
        {window->meterPicture, layout::meterPicture, true, false},
        {window->tupletPicture, layout::tupletPicture, true, false},
        {window->beatNumber, layout::beatNumber, false, false},
        {window->soundSetName, layout::soundSetName, true, false},
        {window->volCaption, layout::volCaption, true, false},
        {window->volumeBar, QRect(layout::volumeBar.topLeft(), QSize(10, 10)), true, false},
        {window->helpButton, layout::helpButton, true, true},
        {window->tupletButton, layout::tupletButton, true, true},
        {window->meterButton, layout::meterButton, true, true},
        {window->soundButton, layout::soundButton, true, true},
        {window->halfDoubleRocker, layout::halfDoubleRocker, true, true},
        {window->volumeRocker, layout::volumeRocker, true, true},
        {window->tempoStep1Button, layout::tempoStep1Button, true, true},
        {window->tempoStep5Button, layout::tempoStep5Button, true, true},
        {window->tempoStep10Button, layout::tempoStep10Button, true, true},
        {window->tapButton, layout::tapButton, true, true},
        {window->visualButton, layout::visualButton, true, true},
        {window->offButton, layout::offButton, true, true},
    };
    window->show();
    // Qt keeps child widgets in stacking order in children(), the lowest first, so rising indexes
    // prove the order. Other children may lie between the controls, which is why the indexes need
    // only rise and not be consecutive.
    const QObjectList stack = window->panelPicture->parentWidget()->children();
    qsizetype previous = -1;
    for (const auto& c : controls) {
        // The row number in the table identifies the control in a failure message, for instance 2
        // for the tempo counter.
        const QString name = QString::number(&c - controls);
        EXPECT_EQ(c.control->geometry(), c.place) << name.toStdString();
        EXPECT_EQ(c.control->isVisible(), c.visible) << name.toStdString();
        EXPECT_EQ(c.control->cursor().shape(), c.hand ? Qt::PointingHandCursor : Qt::ArrowCursor) << name.toStdString();
        EXPECT_EQ(c.control->focusPolicy(), Qt::NoFocus) << name.toStdString();
        // A control with a different parent gives -1, which fails the next check even in the first
        // row, as previous starts at -1.
        const qsizetype index = stack.indexOf(c.control);
        EXPECT_GT(index, previous) << name.toStdString();
        previous = index;
    }
}

// Renders a control alone onto transparency, as it paints itself over the panel.
QImage render(QWidget* control)
{
    // The expected images use this same format, because QImage's == treats images of different
    // formats as unequal.
    QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Empty flags leave out the window background and the child widgets that render() draws by
    // default, so only the control's own painting reaches the image.
    control->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QImage glyph(const QImage& strip, int digit)
{
    // The strip holds the digits 0 to 9 side by side at equal widths, so digit 3 starts at 3 * w.
    const int w = strip.width() / 10;
    return strip.copy(digit * w, 0, w, strip.height()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST_F(Panel, CountersShowLeadingZeros)
{
    // These wrappers give the setters one signature, so that a single table can drive the tempo
    // and the trainer's values.
    const auto tempo = [this](int64_t value) { metronome().setTempo(value); };
    const auto minutes = [this](int64_t value) { metronome().setTrainerValue(TrainerValue::Minutes, value); };
    const auto startTempo = [this](int64_t value) { metronome().setTrainerValue(TrainerValue::StartTempo, value); };
    const struct {
        std::function<void(int64_t)> set;
        CounterView* view;
        uint32_t value;
        const char* digits;
        QImage strip;
    } cases[] = {
        {tempo, window->tempoCounter, 60, "060", artwork::bigDigitStrip()},
        {tempo, window->tempoCounter, 305, "305", artwork::bigDigitStrip()},
        {minutes, window->trainerMinutesCounter, 5, "05", artwork::smallDigitStrip()},
        {startTempo, window->trainerStartCounter, 47, "047", artwork::smallDigitStrip()},
    };
    for (const auto& c : cases) {
        c.set(c.value);
        const QImage shown = render(c.view);
        const int w = c.strip.width() / 10;
        // The text's length sets how many places are compared: 47 as "047" checks the glyphs 0, 4
        // and 7, and the minutes counter stops after two.
        for (int place = 0; c.digits[place]; ++place)
            EXPECT_EQ(shown.copy(place * w, 0, w, c.strip.height()), glyph(c.strip, c.digits[place] - '0'))
                << c.digits << " place " << place;
    }
}

TEST_F(Panel, StripsShowTheFrameTheirModelSelects)
{
    // Frames count from 0 but meter, tuplet and sound set count from 1, hence frame + 1. The
    // mode's own value is its frame.
    const struct {
        std::function<void(int)> select;
        StripView* view;
        QList<QImage> frames;
    } cases[] = {
        {[this](int frame) { metronome().setMode(Mode(frame)); }, window->modeSwitch, artwork::switchFrames()},
        {[this](int frame) { metronome().setMeter(frame + 1); }, window->meterPicture, artwork::meterFrames()},
        {[this](int frame) { metronome().setTuplet(frame + 1); }, window->tupletPicture, artwork::tupletFrames()},
        {[this](int frame) { metronome().setSoundSet(frame + 1); }, window->soundSetName, artwork::soundSetFrames()},
    };
    for (const auto& c : cases) {
        // Meter, tuplet and sound set start at 1, which is frame 0. Going down from the last frame
        // makes every selection a real change, including the one back to frame 0.
        for (int frame = c.frames.size() - 1; frame >= 0; --frame) {
            c.select(frame);
            // Painting the frame onto a transparent image repeats what render() does with the
            // view, whatever format the artwork itself has.
            QImage expected(c.frames[frame].size(), QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::transparent);
            QPainter(&expected).drawImage(0, 0, c.frames[frame]);
            EXPECT_EQ(render(c.view), expected) << "frame " << frame;
        }
    }
}

// The pendulum and the beat number move with every beat: they are repainted alone, not
// with the panel beneath, and still show the screen around their marks as the panel has it.
TEST_F(Panel, TheBeatsIndicatorsRepaintAloneAndShowTheScreenBeneathThem)
{
    metronome().setMeter(3);
    window->show();
    metronome().setMode(Mode::Start);
    // The paints due from showing the window and starting the mode are handled here, before the
    // recorders are installed, so that they are not taken for the beat's.
    QCoreApplication::processEvents();
    PaintRecorder beneath, moved;
    window->panelPicture->installEventFilter(&beneath);
    window->pendulum->installEventFilter(&moved);

    device.advance(30000);             // a beat at 100 BPM and a little more
    QCoreApplication::processEvents(); // the report
    QCoreApplication::processEvents(); // the repaint it asks for
    EXPECT_EQ(panel().beatNumber.frame(), 1);
    EXPECT_EQ(panel().pendulum.frame(), 1);
    EXPECT_TRUE(beneath.painted.isEmpty());
    EXPECT_FALSE(moved.painted.isEmpty());

    // Grabbing the common parent composes the indicators over the panel. RGB32 on both sides keeps
    // the alpha channel out of the comparison.
    const QImage shown = window->panelPicture->parentWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const struct {
        QRect place;
        QImage frame;
    } cases[] = {
        {layout::pendulum, artwork::pendulumFrames()[1]},
        {layout::beatNumber, artwork::beatNumberFrames()[1]},
    };
    for (const auto& c : cases) {
        // What should be seen is the panel's own piece at that place with the indicator's frame
        // laid over it.
        QImage expected = artwork::panel().copy(c.place).convertToFormat(QImage::Format_RGB32);
        QPainter(&expected).drawImage(0, 0, c.frame);
        EXPECT_EQ(shown.copy(c.place), expected) << c.place.x() << "," << c.place.y();
    }
}

TEST_F(Panel, HiddenIndicatorsFollowTheirModels)
{
    window->show();
    metronome().setMode(Mode::Auto);
    metronome().startTrainer(); // shows the pendulum and the trainer's counters over the sound set
    EXPECT_TRUE(window->pendulum->isVisible());
    EXPECT_TRUE(window->trainerPeakCounter->isVisible());
    EXPECT_FALSE(window->soundSetName->isVisible());
}

TEST_F(Panel, VolumeBarIsClippedToTheLevel)
{
    window->show();
    // Level 0 hides the bar instead of leaving it empty. The 7 after it shows that the bar comes
    // back, at a width of 7 pixels.
    const struct {
        int level;
        bool visible;
    } cases[] = {{40, true}, {0, false}, {7, true}};
    for (const auto& c : cases) {
        metronome().setVolume(c.level);
        EXPECT_EQ(window->volumeBar->isVisible(), c.visible) << c.level;
        if (c.visible) {
            EXPECT_EQ(window->volumeBar->width(), c.level);
        }
    }
}

} // namespace
} // namespace tactavo
