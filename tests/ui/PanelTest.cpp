#include "PanelFixture.h"
#include "layout/PanelLayout.h"
#include "resources/artwork/Artwork.h"
#include "support/PaintRecorder.h"
#include "ui/CounterView.h"
#include "ui/LevelBarView.h"
#include "ui/NumberBox.h"
#include "ui/NumericEntry.h"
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
    EXPECT_EQ(window->size(), QSize(362, 239));
    EXPECT_EQ(widgets().panelPicture->mapTo(window.get(), QPoint(0, 0)), QPoint(1, 1));
    EXPECT_EQ(widgets().panelPicture->size(), QSize(360, 237));
}

TEST_F(Panel, EveryControlSitsAtItsPlaceInStackingOrder)
{
    const struct {
        QWidget* control;
        QRect place;
        bool visible;
        bool hand;
    } controls[] = {
        {widgets().panelPicture, layout::panel, true, false},
        {widgets().modeSwitch, layout::modeSwitch, true, true},
        {widgets().tempoCounter, layout::tempoCounter, true, true},
        {widgets().pendulum, layout::pendulum, false, false},
        {widgets().trainerStartCounter, layout::trainerStartCounter, false, true},
        {widgets().trainerPeakCounter, layout::trainerPeakCounter, false, true},
        {widgets().trainerFinalCounter, layout::trainerFinalCounter, false, true},
        {widgets().trainerMinutesCounter, layout::trainerMinutesCounter, false, true},
        {widgets().meterPicture, layout::meterPicture, true, false},
        {widgets().tupletPicture, layout::tupletPicture, true, false},
        {widgets().beatNumber, layout::beatNumber, false, false},
        {widgets().soundSetName, layout::soundSetName, true, false},
        {widgets().volCaption, layout::volCaption, true, false},
        {widgets().volumeBar, QRect(layout::volumeBar.topLeft(), QSize(10, 10)), true, false},
        {widgets().helpButton, layout::helpButton, true, true},
        {widgets().tupletButton, layout::tupletButton, true, true},
        {widgets().meterButton, layout::meterButton, true, true},
        {widgets().soundButton, layout::soundButton, true, true},
        {widgets().halfDoubleRocker, layout::halfDoubleRocker, true, true},
        {widgets().volumeRocker, layout::volumeRocker, true, true},
        {widgets().tempoStep1Button, layout::tempoStep1Button, true, true},
        {widgets().tempoStep5Button, layout::tempoStep5Button, true, true},
        {widgets().tempoStep10Button, layout::tempoStep10Button, true, true},
        {widgets().tapButton, layout::tapButton, true, true},
        {widgets().visualButton, layout::visualButton, true, true},
        {widgets().offButton, layout::offButton, true, true},
    };
    window->show();
    const QObjectList stack = widgets().panelPicture->parentWidget()->children();
    qsizetype previous = -1;
    for (const auto& c : controls) {
        const QString name = QString::number(&c - controls);
        EXPECT_EQ(c.control->geometry(), c.place) << name.toStdString();
        EXPECT_EQ(c.control->isVisible(), c.visible) << name.toStdString();
        EXPECT_EQ(c.control->cursor().shape(), c.hand ? Qt::PointingHandCursor : Qt::ArrowCursor) << name.toStdString();
        EXPECT_EQ(c.control->focusPolicy(), Qt::NoFocus) << name.toStdString();
        const qsizetype index = stack.indexOf(c.control);
        EXPECT_GT(index, previous) << name.toStdString();
        previous = index;
    }
}

// Renders a control alone onto transparency, as it paints itself over the panel.
QImage render(QWidget* control)
{
    QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    control->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QImage glyph(const QImage& strip, int digit)
{
    const int w = strip.width() / 10;
    return strip.copy(digit * w, 0, w, strip.height()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST_F(Panel, CountersShowLeadingZeros)
{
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
        {tempo, widgets().tempoCounter, 60, "060", artwork::bigDigitStrip()},
        {tempo, widgets().tempoCounter, 305, "305", artwork::bigDigitStrip()},
        {minutes, widgets().trainerMinutesCounter, 5, "05", artwork::smallDigitStrip()},
        {startTempo, widgets().trainerStartCounter, 47, "047", artwork::smallDigitStrip()},
    };
    for (const auto& c : cases) {
        c.set(c.value);
        const QImage shown = render(c.view);
        const int w = c.strip.width() / 10;
        for (int place = 0; c.digits[place]; ++place)
            EXPECT_EQ(shown.copy(place * w, 0, w, c.strip.height()), glyph(c.strip, c.digits[place] - '0'))
                << c.digits << " place " << place;
    }
}

TEST_F(Panel, StripsShowTheFrameTheirModelSelects)
{
    const struct {
        std::function<void(int)> select;
        StripView* view;
        QList<QImage> frames;
    } cases[] = {
        {[this](int frame) { metronome().setMode(Mode(frame)); }, widgets().modeSwitch, artwork::switchFrames()},
        {[this](int frame) { metronome().setMeter(frame + 1); }, widgets().meterPicture, artwork::meterFrames()},
        {[this](int frame) { metronome().setTuplet(frame + 1); }, widgets().tupletPicture, artwork::tupletFrames()},
        {[this](int frame) { metronome().setSoundSet(frame + 1); }, widgets().soundSetName, artwork::soundSetFrames()},
    };
    for (const auto& c : cases) {
        for (int frame = c.frames.size() - 1; frame >= 0; --frame) {
            c.select(frame);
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
    QCoreApplication::processEvents();
    PaintRecorder beneath, moved;
    widgets().panelPicture->installEventFilter(&beneath);
    widgets().pendulum->installEventFilter(&moved);

    device.advance(30000);             // a beat at 100 BPM and a little more
    QCoreApplication::processEvents(); // the report
    QCoreApplication::processEvents(); // the repaint it asks for
    EXPECT_EQ(panel().beatNumber.frame(), 1);
    EXPECT_EQ(panel().pendulum.frame(), 1);
    EXPECT_TRUE(beneath.painted.isEmpty());
    EXPECT_FALSE(moved.painted.isEmpty());

    const QImage shown = widgets().panelPicture->parentWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const struct {
        QRect place;
        QImage frame;
    } cases[] = {
        {layout::pendulum, artwork::pendulumFrames()[1]},
        {layout::beatNumber, artwork::beatNumberFrames()[1]},
    };
    for (const auto& c : cases) {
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
    EXPECT_TRUE(widgets().pendulum->isVisible());
    EXPECT_TRUE(widgets().trainerPeakCounter->isVisible());
    EXPECT_FALSE(widgets().soundSetName->isVisible());
}

// On X the pendulum's frames are a window of the server's own over the panel, which
// hides whatever the panel draws beneath it: no control stacked over the pendulum, and
// no number box wherever it opens, may reach its place.
TEST_F(Panel, NothingIsDrawnOverThePendulum)
{
    window->show();
    const QRect pendulum = widgets().pendulum->geometry();
    const QWidget* client = widgets().pendulum->parentWidget();
    const auto above = [&] {
        const QObjectList stack = client->children();
        return QObjectList(stack.begin() + stack.indexOf(widgets().pendulum) + 1, stack.end());
    };
    for (const QObject* child : above()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        if (!control)
            continue; // what assistive technology is told of the panel
        EXPECT_FALSE(control->geometry().intersects(pendulum))
            << control->metaObject()->className() << " at " << control->x() << "," << control->y();
    }

    const PanelControl counters[] = {PanelControl::TempoCounter, PanelControl::TrainerStartCounter,
                                     PanelControl::TrainerPeakCounter, PanelControl::TrainerFinalCounter,
                                     PanelControl::TrainerMinutesCounter};
    int opened = 0;
    for (const Mode m : {Mode::Stop, Mode::Auto}) {
        metronome().setMode(m);
        for (const PanelControl counter : counters) {
            input().press(counter);
            if (!window->entry().open())
                continue; // the tempo takes no number in Auto mode
            ++opened;
            const QWidget& box = window->entry().box();
            EXPECT_TRUE(above().contains(&box)) << int(counter);
            EXPECT_FALSE(box.geometry().intersects(pendulum))
                << "box on counter " << int(counter) << " at " << box.x() << "," << box.y();
            window->entry().close();
        }
    }
    EXPECT_EQ(opened, 9);
}

TEST_F(Panel, VolumeBarIsClippedToTheLevel)
{
    window->show();
    const struct {
        int level;
        bool visible;
    } cases[] = {{40, true}, {0, false}, {7, true}};
    for (const auto& c : cases) {
        metronome().setVolume(c.level);
        EXPECT_EQ(widgets().volumeBar->isVisible(), c.visible) << c.level;
        if (c.visible) {
            EXPECT_EQ(widgets().volumeBar->width(), c.level);
        }
    }
}

} // namespace
} // namespace tactavo
