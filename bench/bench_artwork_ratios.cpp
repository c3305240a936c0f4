// What it costs to draw the pictures anew when a window moves to a screen of another
// device pixel ratio: the time to draw everything each window shows, and the pixel
// memory the main window's views then hold. Views draw only on a change of ratio,
// never on an ordinary repaint, so this is paid once per move, not per beat.
#include "resources/artwork/Artwork.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace tactavo;

namespace {

qint64 bytes(const QImage& image)
{
    return image.sizeInBytes();
}
qint64 bytes(const QList<QImage>& frames)
{
    qint64 n = 0;
    for (const QImage& f : frames)
        n += f.sizeInBytes();
    return n;
}
qint64 bytes(const artwork::ButtonPictures& p)
{
    return bytes(p.normal) + bytes(p.pressed);
}

// Everything the main window's views draw at one ratio: each view draws its own copy,
// as the four small counters and the twelve buttons do.
qint64 drawMainWindow(qreal r)
{
    qint64 held = bytes(artwork::panel(r)) + bytes(artwork::switchFrames(r)) + bytes(artwork::pendulumFrames(r))
        + bytes(artwork::meterFrames(r)) + bytes(artwork::tupletFrames(r)) + bytes(artwork::beatNumberFrames(r))
        + bytes(artwork::soundSetFrames(r)) + bytes(artwork::bigDigitStrip(r)) + 4 * bytes(artwork::smallDigitStrip(r))
        + bytes(artwork::volCaption(r)) + bytes(artwork::volumeTicks(r));
    held += 4 * bytes(artwork::largeButton(r)) + 2 * bytes(artwork::rockerButton(r))
        + 4 * bytes(artwork::smallButton(r)) + 2 * bytes(artwork::tinyButton(r));
    return held;
}

double medianMs(const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    artwork::aboutPicture(1); // loads the fonts, once per run: the main window's text is stamped from its prints

    std::printf("ratio  main window ms  held KiB  about ms  manual ms\n");
    for (const qreal r : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        qint64 held = 0;
        const double main = medianMs([&] { held = drawMainWindow(r); });
        const double about = medianMs([&] { artwork::aboutPicture(r); });
        const double manual = medianMs([&] { artwork::manualPicture(r); });
        std::printf("%5.2f  %13.1f  %8lld  %8.1f  %9.1f\n", r, main, static_cast<long long>(held / 1024), about,
                    manual);
    }
    return 0;
}
