#include "LcdReading.h"
#include "ProgramOnDisplay.h"
#include "layout/PanelLayout.h"
#include "resources/artwork/Artwork.h"

#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <iostream>

namespace tactavo {
namespace {

constexpr QSize bigDisplaySize{862, 606};
constexpr QSize manualSize{738, 639};
// Pieces of the pictures that nothing covers: the manual's title, the About picture's
// top-left corner.
constexpr QRect manualPatch{12, 34, 120, 40};
constexpr QRect aboutPatch{4, 4, 100, 40};

QImage patchOf(const QImage& picture, QRect piece, qreal scale)
{
    return picture.copy(QRect(piece.topLeft() * scale, piece.size() * scale)).convertToFormat(QImage::Format_RGB32);
}

// Mean squared step between neighbouring pixels' brightness (0..255) across a picture:
// a sharp edge is one big step, the same edge blurred over two pixels two steps of half
// the height, with half the energy.
double edgeEnergy(const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    int steps = 0;
    for (int y = 0; y + 1 < grey.height(); ++y)
        for (int x = 0; x + 1 < grey.width(); ++x) {
            const int here = grey.constScanLine(y)[x];
            const int right = grey.constScanLine(y)[x + 1];
            const int below = grey.constScanLine(y + 1)[x];
            sum += double(right - here) * (right - here) + double(below - here) * (below - here);
            steps += 2;
        }
    return steps ? sum / steps : 0;
}

// The program as a native client of the Wayland compositor, at its scale of 2.
class OnWayland : public ProgramOnDisplay {
protected:
    void SetUp() override
    {
        if (qgetenv("TACTAVO_E2E_ON") != "wayland")
            GTEST_SKIP() << "[  SKIPPED ] needs TACTAVO_E2E_ON=wayland: ctest runs these tests as the Wayland "
                            "variant only";
        ProgramOnDisplay::SetUp();
    }

    void xdotool(const QStringList& arguments) { run("xdotool", arguments); }
    // Pressed at a point of the screen, moved by steps, let go.
    void drag(QPoint from, QPoint by, const QString& button)
    {
        pointTo(from);
        xdotool({"mousedown", button});
        wait(100);
        const QPoint step = by * scale / 4;
        for (int i = 0; i < 4; ++i) {
            xdotool({"mousemove_relative", "--", QString::number(step.x()), QString::number(step.y())});
            wait(60);
        }
        xdotool({"mouseup", button});
        wait(300);
    }
    void key(const QString& name)
    {
        xdotool({"key", name});
        wait(100);
    }
    // Where a picture is on the screen now, in window pixels, found by a piece of it.
    std::optional<QPoint> find(const QImage& picture, QRect piece)
    {
        const std::optional<QPoint> at = findPicture(screenShot(), patchOf(picture, piece, scale));
        if (!at)
            return std::nullopt;
        return *at / scale - piece.topLeft();
    }
    // Waits up to 5 s for something to be seen (or no longer seen) on the screen.
    template <typename Look> auto waitFor(Look look, bool present = true)
    {
        QElapsedTimer waited;
        waited.start();
        auto seen = look();
        while (bool(seen) != present && waited.elapsed() < 5000) {
            wait(100);
            seen = look();
        }
        return seen;
    }
    // The big display, black all over: its top row is the first of the screen with
    // its width in black pixels side by side.
    std::optional<QPoint> findBigDisplay()
    {
        const QImage screen = screenShot();
        const int wanted = int((bigDisplaySize.width() - 10) * scale);
        for (int y = 0; y < screen.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
            int run = 0;
            for (int x = 0; x < screen.width(); ++x) {
                run = (row[x] & 0xffffff) == 0 ? run + 1 : 0;
                if (run == wanted)
                    return QPoint(x + 1 - wanted, y) / scale;
            }
        }
        return std::nullopt;
    }
    int lcdTempo()
    {
        int tempo = -1;
        QElapsedTimer waited;
        waited.start();
        do {
            if (findPanel())
                tempo = tempoOnLcd(panelShot(), scale);
            if (tempo >= 0)
                break;
            wait(100);
        } while (waited.elapsed() < 3000);
        return tempo;
    }
};

// The compositor moves the window from a press on the panel picture, with any button,
// by the pointer's travel (towards the middle of the screen, so that the pointer is not
// stopped at its edge).
TEST_F(OnWayland, DraggingThePanelPictureMovesThePanel)
{
    const QPoint middle = QRect(QPoint(0, 0), screenShot().size() / scale).center();
    const struct {
        const char* button;
        QPoint by;
    } cases[] = {{"1", {150, 90}}, {"3", {120, 70}}, {"2", {30, 20}}};
    for (const auto& c : cases) {
        ASSERT_TRUE(findPanel());
        const QPoint before = origin;
        const QPoint grabbed = onScreen(layout::speakerGrille.center());
        const QPoint by(grabbed.x() < middle.x() ? c.by.x() : -c.by.x(),
                        grabbed.y() < middle.y() ? c.by.y() : -c.by.y());
        drag(grabbed, by, c.button);
        ASSERT_TRUE(waitFor([&] { return findPanel() && origin == before + by; })) << "button " << c.button;
        EXPECT_EQ(origin, before + by) << "button " << c.button;
    }
}

// The compositor places the big display where it likes and gives it the keyboard: the
// keys act on the panel all the same, the display is dragged like the panel, and Escape
// closes it.
TEST_F(OnWayland, TheBigDisplayLeavesThePanelItsKeysDragsAndClosesOnEscape)
{
    click(layout::visualButton.center());
    const std::optional<QPoint> shown = waitFor([&] { return findBigDisplay(); });
    ASSERT_TRUE(shown) << "the big display never showed";
    key("Up");
    key("Up");

    const QRect screen(QPoint(0, 0), screenShot().size() / scale);
    const QPoint by(shown->x() + bigDisplaySize.width() / 2 > screen.center().x() ? -100 : 100,
                    shown->y() + bigDisplaySize.height() / 2 > screen.center().y() ? -60 : 60);
    drag(*shown + QPoint(60, 300), by, "1");
    EXPECT_EQ(waitFor([&] {
                  const auto now = findBigDisplay();
                  return now == *shown + by ? now : std::nullopt;
              }).value_or(QPoint(-1, -1)),
              *shown + by);

    key("Escape");
    EXPECT_FALSE(waitFor([&] { return findBigDisplay(); }, false)) << "Escape did not close the big display";
    EXPECT_EQ(lcdTempo(), 102) << "the keys did not reach the panel";
}

// Help opens the manual where the compositor puts it, fully on the screen, and its close
// box closes it; in Auto mode it opens About over the panel, and a click puts it away.
TEST_F(OnWayland, HelpOpensTheManualAndInAutoAboutOverThePanel)
{
    const QImage manual = artwork::manualPicture(scale);
    click(layout::helpButton.center());
    const std::optional<QPoint> at = waitFor([&] { return find(manual, manualPatch); });
    ASSERT_TRUE(at) << "the manual never showed";
    const QRect screen(QPoint(0, 0), screenShot().size() / scale);
    EXPECT_TRUE(screen.contains(QRect(*at, manualSize))) << at->x() << "," << at->y();
    // The close box of the frame Qt draws, at its top right.
    pointTo(*at + QPoint(manualSize.width() - 12, -22));
    xdotool({"click", "1"});
    EXPECT_FALSE(waitFor([&] { return find(manual, manualPatch); }, false)) << "the close box left the manual open";

    ASSERT_TRUE(waitFor([&] { return findPanel(); }));
    switchTo(2);
    click(layout::helpButton.center());
    const QImage about = artwork::aboutPicture(scale);
    const std::optional<QPoint> aboutAt = waitFor([&] { return find(about, aboutPatch); });
    ASSERT_TRUE(aboutAt) << "About never showed";
    EXPECT_EQ(*aboutAt, origin + QPoint(1, 1));
    pointTo(*aboutAt + QPoint(180, 120));
    xdotool({"click", "1"});
    EXPECT_FALSE(waitFor([&] { return find(about, aboutPatch); }, false)) << "a click left About open";
    EXPECT_TRUE(findPanel());
}

// At the compositor's scale of 2 the program draws for that scale: the LCD's digits are
// the same pixels as on X at the same scale, and as sharp by the energy of their edges,
// where a panel drawn at 1 and stretched would have lost half of it.
TEST_F(OnWayland, TheLcdDigitsAreAsSharpAsOnXAtTheSameScale)
{
    const QRect inside = layout::tempoCounter.translated(1, 1);
    const QRect digits(inside.topLeft() * scale, inside.size() * scale);
    ASSERT_EQ(lcdTempo(), 100);
    const QImage onWayland = panelShot().copy(digits);

    // The same program as an X client of the display that shows the compositor, above it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_SCALE_FACTOR", QString::number(scale));
    QProcess onX;
    onX.setProcessEnvironment(environment);
    onX.start(QStringLiteral(TACTAVO_BINARY), {});
    ASSERT_TRUE(onX.waitForStarted());
    const QString window =
        run("xdotool", {"search", "--sync", "--onlyvisible", "--class", "tactavo"}).section('\n', 0, 0);
    wait(500);
    const QImage onXShot = screenshotOf(window);
    onX.kill();
    onX.waitForFinished();
    ASSERT_FALSE(onXShot.isNull()) << "the panel on X never showed";
    EXPECT_EQ(tempoOnLcd(onXShot, scale), 100);
    const QImage x = onXShot.copy(digits);

    // What XWayland gives at a scale of 2: drawn at 1, stretched.
    const QImage stretched = x.scaled(x.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .scaled(x.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double wayland = edgeEnergy(onWayland), xEnergy = edgeEnergy(x), blurred = edgeEnergy(stretched);
    std::cout << "edge energy of the LCD digits at scale " << scale << ": Wayland " << wayland << ", X " << xEnergy
              << ", drawn at 1 and stretched " << blurred << std::endl;
    EXPECT_LT(blurred, 0.8 * xEnergy) << "the measure does not tell a stretched picture";
    EXPECT_GE(wayland, 0.97 * xEnergy);
    EXPECT_EQ(onWayland.convertToFormat(QImage::Format_RGB32), x.convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace tactavo
