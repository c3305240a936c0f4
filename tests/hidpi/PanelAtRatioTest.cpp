// The panel and the picture windows on a screen of ratio 2: the same logical size and
// hit areas as at ratio 1, every picture drawn for ratio 2 rather than enlarged.
#include "../ui/PanelFixture.h"
#include "RatioPictures.h"
#include "app/AboutWindow.h"
#include "app/ManualWindow.h"
#include "layout/PanelLayout.h"
#include "resources/artwork/Artwork.h"
#include "ui/CounterView.h"
#include "ui/PictureButton.h"
#include "ui/PictureView.h"
#include "ui/StripView.h"

#include <QPainter>
#include <QWindow>
#include <QtMath>
#include <functional>
#include <vector>

namespace tactavo {
namespace {

using namespace ratioPictures;

class PanelAtRatio : public PanelFixture {
protected:
    PanelAtRatio()
    {
        window->show();
        ratio = window->devicePixelRatioF();
    }

    // The window as the screen shows it, and what it should show at the panel's
    // logical place: the panel picture with the given button picture laid on it.
    QImage shown() { return window->grab().toImage(); }
    QImage panelWith(const QRect& place, const QImage& button)
    {
        QImage expected = artwork::panel(ratio);
        QPainter(&expected).drawImage(place.topLeft(), button);
        return expected;
    }

    qreal ratio = 1;
};

TEST_F(PanelAtRatio, KeepsItsLogicalSizeWithTwiceThePixels)
{
    ASSERT_DOUBLE_EQ(ratio, 2);
    EXPECT_EQ(window->size(), QSize(362, 239));
    EXPECT_EQ(widgets().panelPicture->geometry(), layout::panel);
    const QImage image = shown();
    EXPECT_EQ(image.size(), QSize(724, 478));
    EXPECT_DOUBLE_EQ(image.devicePixelRatio(), 2);
}

// The printing and the knobs on screen are the ratio-2 pictures pixel for pixel, not a
// ratio-1 picture blown up.
TEST_F(PanelAtRatio, ShowsThePicturesDrawnForItsRatio)
{
    const QImage screen = shown();
    const auto onScreen = [&](const QRect& r) { return part(screen, r.translated(1, 1)); };
    const struct {
        const char* name;
        QRect place;
        QImage expected;
    } cases[] = {
        {"product name", layout::productName, artwork::panel(ratio)},
        {"tempo range legend", layout::tempoRangeLegend, artwork::panel(ratio)},
        {"tap button", layout::tapButton, panelWith(layout::tapButton, artwork::largeButton(ratio).normal)},
        {"help button", layout::helpButton, panelWith(layout::helpButton, artwork::smallButton(ratio).normal)},
        {"mode switch", layout::modeSwitch, panelWith(layout::modeSwitch, artwork::switchFrames(ratio).at(0))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(onScreen(c.place), part(c.expected, c.place));
    }
}

TEST_F(PanelAtRatio, ThePanelFollowsTheRatioItIsPaintedAt)
{
    for (const qreal r : {3.0, 1.0, 1.5, 2.0}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(renderAt(widgets().panelPicture, r),
                  argb(artwork::panel(r)).copy(QRect(QPoint(0, 0), layout::panelSize * r)));
    }
}

// At a fractional ratio the pictures and the places they are painted at fall between
// device pixels; the panel must still cover its whole place, with no line of the
// window's border colour, or of nothing, showing between or beside its pictures.
TEST_F(PanelAtRatio, LeavesNoSeamAtFractionalRatios)
{
    const QRgb border = argb(renderAt(window.get(), 1)).pixel(0, 0);
    const QRgb nothing = qRgba(255, 0, 255, 255);
    for (const qreal r : {1.25, 1.5, 1.75, 2.5}) {
        SCOPED_TRACE(r);
        QImage image(qCeil(window->width() * r), qCeil(window->height() * r), QImage::Format_ARGB32);
        image.setDevicePixelRatio(r);
        image.fill(nothing);
        window->render(&image);
        // The panel's place, less the device pixels its edges share with the border.
        const QRect inside(QPoint(qCeil(r) + 1, qCeil(r) + 1), QPoint(qFloor(361 * r) - 2, qFloor(238 * r) - 2));
        int seams = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                seams += image.pixel(x, y) == border || image.pixel(x, y) == nothing;
        EXPECT_EQ(seams, 0);
    }
}

// Drawing the pictures costs far more than painting them, so repaints reuse them.
TEST(PictureViewAtRatios, DrawsItsPictureForEachNewRatioAndOnlyThen)
{
    std::vector<qreal> drawnFor;
    PictureView view(
        [&](qreal r) {
            drawnFor.push_back(r);
            return artwork::volCaption(r);
        },
        layout::volCaption, nullptr);
    for (const qreal r : {2.0, 2.0, 3.0, 3.0, 1.25, 2.0})
        renderAt(&view, r);
    EXPECT_EQ(drawnFor, (std::vector<qreal>{2, 3, 1.25, 2}));
}

// A press at a logical point of the window reaches the control laid out there, as at
// ratio 1: the window routes it by its logical layout.
TEST_F(PanelAtRatio, PressesAtLogicalPointsReachTheControlsThere)
{
    const struct {
        const char* name;
        QWidget* control;
    } controls[] = {
        {"tempo +1", widgets().tempoStep1Button},
        {"tap", widgets().tapButton},
        {"help", widgets().helpButton},
        {"meter", widgets().meterButton},
        {"rocker", widgets().volumeRocker},
        {"visual", widgets().visualButton},
        {"tempo counter", widgets().tempoCounter},
        {"mode switch", widgets().modeSwitch},
        {"panel", widgets().panelPicture},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        const QPoint centre = c.control->geometry().center() + QPoint(1, 1);
        EXPECT_EQ(window->childAt(centre), c.control);
    }

    QWindow* screenWindow = window->windowHandle();
    const auto click = [screenWindow](QPoint logical) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, QPointF(logical), screenWindow->mapToGlobal(QPointF(logical)), Qt::LeftButton, held,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(screenWindow, &event);
        }
    };
    // The upper half of the first large button raises the tempo by one, the lower half lowers it.
    const QPoint step1 = layout::tempoStep1Button.topLeft() + QPoint(1, 1);
    click(step1 + QPoint(21, 10));
    EXPECT_EQ(settings().tempo, 101);
    click(step1 + QPoint(21, 32));
    click(step1 + QPoint(21, 32));
    EXPECT_EQ(settings().tempo, 99);
    click(layout::meterButton.center() + QPoint(1, 1));
    EXPECT_EQ(settings().meter, 2);
    // The panel's own printing between controls is no button.
    click(QPoint(layout::productName.center()) + QPoint(1, 1));
    EXPECT_EQ(settings().tempo, 99);
    EXPECT_EQ(settings().meter, 2);
}

TEST_F(PanelAtRatio, AboutAndManualShowTheirPicturesDrawnForTheRatio)
{
    AboutWindow about(window.get());
    ManualWindow manual(window.get());
    const struct {
        const char* name;
        QWidget* window;
        QSize size;
        std::function<QImage(qreal)> picture;
    } cases[] = {
        {"about", &about, layout::panelSize, artwork::aboutPicture},
        {"manual", &manual, artwork::manualSize, artwork::manualPicture},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.window->show();
        EXPECT_EQ(c.window->size(), c.size + QSize(2, 2));
        const QImage screen = c.window->grab().toImage();
        EXPECT_EQ(screen.size(), (c.size + QSize(2, 2)) * 2);
        EXPECT_EQ(part(screen, QRect(QPoint(1, 1), c.size)), part(c.picture(ratio), QRect(QPoint(0, 0), c.size)));
        c.window->hide();
    }
}

} // namespace
} // namespace tactavo
