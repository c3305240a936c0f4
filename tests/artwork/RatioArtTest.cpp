// Pictures drawn for a finer screen carry real detail: drawn anew at twice the
// resolution, a label's letters have sharp edges, where a ratio-1 picture blown up
// to the same size has blocks or blur.
#include "Artwork.h"
#include "ImageChecks.h"
#include "layout/PanelLayout.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

// The share of a label's inked pixels that only partly cover the ink: the pixels
// along the letters' edges, against all pixels the letters touch. The finer the
// drawing, the fewer of the letters' pixels lie on an edge; enlarging a picture
// keeps that share (blocks) or raises it (blur) but never lowers it.
double edgeShare(const QImage& image, const QRect& area)
{
    int lo = 255, hi = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            lo = std::min(lo, imagechecks::at(image, x, y).lightness());
            hi = std::max(hi, imagechecks::at(image, x, y).lightness());
        }
    const double span = hi - lo;
    const auto level = [&](const QColor& c) { return (c.lightness() - lo) / span; };
    const int touched = imagechecks::countIf(image, area, [&](const QColor& c) { return level(c) > 0.2; });
    const int edge = imagechecks::countIf(image, area,
                                          [&](const QColor& c) { return level(c) > 0.2 && level(c) < 0.8; });
    return touched ? double(edge) / touched : 1;
}

QRect scaledRect(const QRect& r, int factor)
{
    return QRect(r.topLeft() * factor, r.size() * factor);
}

// White and grey print on the dark case: the product name, small print and the legend.
const struct LabelCase {
    const char* name;
    QRect area; // logical pixels, on the panel
} labels[] = {
    {"product name", QRect(layout::productName.topLeft(), QSize(90, 28))},
    {"digital metronome", QRect(110, 16, 80, 12)},
    {"TAP", QRect(144, 195, 42, 10)},
    {"tempo range legend", layout::tempoRangeLegend.adjusted(3, 6, -3, -3)},
};

TEST(ArtAtRatio2, LabelsHaveSharperEdgesThanAnEnlargedRatio1Panel)
{
    const QImage one = artwork::panel(1);
    const QImage two = artwork::panel(2);
    const QImage blocky = one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage smooth = one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (const LabelCase& label : labels) {
        SCOPED_TRACE(label.name);
        const QRect area = scaledRect(label.area, 2);
        const double real = edgeShare(two, area);
        EXPECT_LT(real, 0.8 * edgeShare(blocky, area));
        EXPECT_LT(real, 0.8 * edgeShare(smooth, area));
    }
}

// Mean difference per channel (0..255) between two pictures of one size.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))
                + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum / (4.0 * x.width() * x.height());
}

// The finer picture is the same picture: brought back down to its logical size it
// matches the ratio-1 one, every part in its place, at every ratio.
TEST(ArtAtAnyRatio, ShrunkToItsLogicalSizeEachPictureIsTheRatio1Picture)
{
    const struct {
        const char* name;
        std::function<QImage(qreal)> draw;
    } pictures[] = {
        {"panel", artwork::panel},
        {"about", artwork::aboutPicture},
        {"manual", artwork::manualPicture},
        {"manual's practice page", artwork::manualPracticePage},
        {"practice panel", artwork::practicePanel},
        {"field digits", artwork::fieldDigitStrip},
        {"accent cell", [](qreal r) { return artwork::beatLevelFrames(0, r).at(0); }},
        {"big digits", artwork::bigDigitStrip},
        {"large button", [](qreal r) { return artwork::largeButton(r).normal; }},
        {"pendulum right", [](qreal r) { return artwork::pendulumFrames(r).at(1); }},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        const QImage one = picture.draw(1);
        for (const qreal ratio : {1.25, 1.5, 2.0, 3.0}) {
            SCOPED_TRACE(ratio);
            const QImage fine = picture.draw(ratio);
            // Only the whole logical pixels: at a fractional ratio the picture reaches past them.
            const QRect logical(0, 0, qRound(one.width() * ratio), qRound(one.height() * ratio));
            const QImage shrunk = fine.copy(logical).scaled(one.size(), Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation);
            // Letters fitted to another grid differ a little; a part out of place differs by far more.
            EXPECT_LT(meanDifference(shrunk, one), 12.0);
        }
    }
}

} // namespace
} // namespace tactavo
