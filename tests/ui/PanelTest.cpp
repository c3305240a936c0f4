#include "Artwork.h"
#include "CounterView.h"
#include "LevelBarView.h"
#include "PanelFixture.h"
#include "PanelLayout.h"
#include "PictureButton.h"
#include "PictureView.h"
#include "StripView.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

class Panel : public PanelFixture {
protected:
    FrontPanel& model = panel();
};

TEST_F(Panel, WindowIsThePanelPlusABorder)
{
    EXPECT_EQ(window->size(), QSize(362, 239));
    EXPECT_EQ(window->Image1->mapTo(window.get(), QPoint(0, 0)), QPoint(1, 1));
    EXPECT_EQ(window->Image1->size(), QSize(360, 237));
}

TEST_F(Panel, EveryControlSitsAtItsPlaceInStackingOrder)
{
    const struct { QWidget* control; QRect place; bool visible; bool hand; } controls[] = {
        {window->Image1, layout::Image1, true, false},
        {window->VrBitmapImage1, layout::VrBitmapImage1, true, true},
        {window->VrCounter1, layout::VrCounter1, true, true},
        {window->VrBitmapImage2, layout::VrBitmapImage2, false, false},
        {window->VrCounter2, layout::VrCounter2, false, true},
        {window->VrCounter3, layout::VrCounter3, false, true},
        {window->VrCounter4, layout::VrCounter4, false, true},
        {window->VrCounter5, layout::VrCounter5, false, true},
        {window->VrBitmapImage3, layout::VrBitmapImage3, true, false},
        {window->VrBitmapImage4, layout::VrBitmapImage4, true, false},
        {window->VrBitmapImage5, layout::VrBitmapImage5, false, false},
        {window->VrBitmapImage6, layout::VrBitmapImage6, true, false},
        {window->Image3, layout::Image3, true, false},
        {window->Image4, QRect(layout::Image4.topLeft(), QSize(10, 10)), true, false},
        {window->suiImageButton10, layout::suiImageButton10, true, true},
        {window->suiImageButton9, layout::suiImageButton9, true, true},
        {window->suiImageButton8, layout::suiImageButton8, true, true},
        {window->suiImageButton7, layout::suiImageButton7, true, true},
        {window->suiImageButton5, layout::suiImageButton5, true, true},
        {window->suiImageButton6, layout::suiImageButton6, true, true},
        {window->suiImageButton1, layout::suiImageButton1, true, true},
        {window->suiImageButton2, layout::suiImageButton2, true, true},
        {window->suiImageButton3, layout::suiImageButton3, true, true},
        {window->suiImageButton4, layout::suiImageButton4, true, true},
        {window->suiImageButton11, layout::suiImageButton11, true, true},
        {window->suiImageButton12, layout::suiImageButton12, true, true},
    };
    window->show();
    const QObjectList stack = window->Image1->parentWidget()->children();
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
    const struct { Counter* counter; CounterView* view; uint32_t value; const char* digits; QImage strip; } cases[] = {
        {&model.VrCounter1, window->VrCounter1, 60, "060", artwork::bigDigitStrip()},
        {&model.VrCounter1, window->VrCounter1, 305, "305", artwork::bigDigitStrip()},
        {&model.VrCounter5, window->VrCounter5, 5, "05", artwork::smallDigitStrip()},
        {&model.VrCounter2, window->VrCounter2, 47, "047", artwork::smallDigitStrip()},
    };
    for (const auto& c : cases) {
        c.counter->setValue(c.value);
        const QImage shown = render(c.view);
        const int w = c.strip.width() / 10;
        for (int place = 0; c.digits[place]; ++place)
            EXPECT_EQ(shown.copy(place * w, 0, w, c.strip.height()), glyph(c.strip, c.digits[place] - '0'))
                << c.digits << " place " << place;
    }
}

TEST_F(Panel, StripsShowTheFrameTheirModelSelects)
{
    const struct { Strip* strip; StripView* view; QList<QImage> frames; } cases[] = {
        {&model.VrBitmapImage1, window->VrBitmapImage1, artwork::switchFrames()},
        {&model.VrBitmapImage3, window->VrBitmapImage3, artwork::meterFrames()},
        {&model.VrBitmapImage4, window->VrBitmapImage4, artwork::tupletFrames()},
        {&model.VrBitmapImage6, window->VrBitmapImage6, artwork::soundSetFrames()},
    };
    for (const auto& c : cases) {
        for (int frame = c.frames.size() - 1; frame >= 0; --frame) {
            c.strip->setFrame(frame);
            QImage expected(c.frames[frame].size(), QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::transparent);
            QPainter(&expected).drawImage(0, 0, c.frames[frame]);
            EXPECT_EQ(render(c.view), expected) << "frame " << frame;
        }
    }
}

TEST_F(Panel, HiddenIndicatorsFollowTheirModels)
{
    window->show();
    model.VrBitmapImage2.setVisible(true);
    model.VrCounter3.setVisible(true);
    model.VrBitmapImage6.setVisible(false);
    EXPECT_TRUE(window->VrBitmapImage2->isVisible());
    EXPECT_TRUE(window->VrCounter3->isVisible());
    EXPECT_FALSE(window->VrBitmapImage6->isVisible());
}

TEST_F(Panel, VolumeBarIsClippedToTheLevel)
{
    window->show();
    const struct { int level; bool visible; } cases[] = {{40, true}, {0, false}, {7, true}};
    for (const auto& c : cases) {
        model.Image4.setWidth(c.level);
        EXPECT_EQ(window->Image4->isVisible(), c.visible) << c.level;
        if (c.visible) {
            EXPECT_EQ(window->Image4->width(), c.level);
        }
    }
}

} // namespace
