#include "LcdReading.h"

#include "layout/PanelLayout.h"
#include "resources/artwork/Artwork.h"

#include <QProcess>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tactavo {

QImage screenshotOf(const QString& window)
{
    QProcess import;
    import.start("import", {"-silent", "-window", window, "png:-"});
    if (!import.waitForFinished(15000) || import.exitCode() != 0)
        return {};
    return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_ARGB32);
}

namespace {

// How far a digit cell of the screenshot is from a glyph laid over the LCD's ground:
// the mean difference per colour channel. The ground is the cell's colour where no
// glyph ever draws (not even an unlit bar).
double mismatch(const QImage& cell, const QImage& glyph, const QImage& eight)
{
    double ground[3] = {0, 0, 0};
    int groundPixels = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (qAlpha(eight.pixel(x, y)) == 0) {
                const QRgb c = cell.pixel(x, y);
                ground[0] += qRed(c);
                ground[1] += qGreen(c);
                ground[2] += qBlue(c);
                ++groundPixels;
            }
    for (double& channel : ground)
        channel /= std::max(groundPixels, 1);

    double difference = 0;
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x) {
            const QRgb g = glyph.pixel(x, y); // premultiplied: colour already times alpha
            const double cover = qAlpha(g) / 255.0;
            const QRgb c = cell.pixel(x, y);
            difference += std::abs(qRed(g) + (1 - cover) * ground[0] - qRed(c))
                + std::abs(qGreen(g) + (1 - cover) * ground[1] - qGreen(c))
                + std::abs(qBlue(g) + (1 - cover) * ground[2] - qBlue(c));
        }
    return difference / (3.0 * cell.width() * cell.height());
}

} // namespace

int tempoOnLcd(const QImage& panelShot, qreal ratio)
{
    const QImage strip = artwork::bigDigitStrip(ratio).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int glyphWidth = strip.width() / 10;
    const QImage eight = strip.copy(8 * glyphWidth, 0, glyphWidth, strip.height());
    const QRect inside = layout::tempoCounter.translated(1, 1); // inside the border
    const QRect counter(qRound(inside.x() * ratio), qRound(inside.y() * ratio), qRound(inside.width() * ratio),
                        strip.height());
    if (!panelShot.rect().contains(counter))
        return -1;
    int value = 0;
    for (int place = 0; place < counter.width() / glyphWidth; ++place) {
        const QImage cell = panelShot.copy(counter.left() + place * glyphWidth, counter.top(), glyphWidth,
                                           strip.height());
        double best = std::numeric_limits<double>::max(), second = best;
        int bestDigit = -1;
        for (int digit = 0; digit < 10; ++digit) {
            const double m = mismatch(cell, strip.copy(digit * glyphWidth, 0, glyphWidth, strip.height()), eight);
            if (m < best) {
                second = best;
                best = m;
                bestDigit = digit;
            } else {
                second = std::min(second, m);
            }
        }
        // A drawn digit matches its glyph to the rounding of the blend; any other glyph
        // misses whole bars.
        if (best > 4 || second < 3 * best + 4)
            return -1;
        value = value * 10 + bestDigit;
    }
    return value;
}

} // namespace tactavo
