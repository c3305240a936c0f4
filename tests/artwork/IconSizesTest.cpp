#include "Artwork.h"
#include "ImageChecks.h"

#include <QtMath>
#include <gtest/gtest.h>

namespace tactavo {

using namespace imagechecks;

namespace {

// The icon theme's sizes: at each one the miniature fills the picture as it fills
// the 32-pixel design, opaque in the middle, clear above and below the case.
TEST(AppIcon, FillsEverySizeOfTheIconTheme)
{
    const QPointF designCentre = centroid(artwork::appIcon(32), visible) / 32;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon = artwork::appIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        const auto at = [size](qreal designPixels) { return qRound(designPixels * size / 32); };
        const QRect middle(at(4), at(8), at(24), at(16));
        EXPECT_EQ(countIf(icon, middle, [](const QColor& c) { return c.alpha() < 255; }), 0);
        // The case and its outline span rows 3 to 29 of the design; smoothing leaves
        // a faint trace on the rows beside them.
        const auto seen = [](const QColor& c) { return c.alpha() > 32; };
        const int top = qFloor(3.0 * size / 32);
        const int bottom = qCeil(29.0 * size / 32);
        const QRect above(0, 0, size, top);
        const QRect below(0, bottom, size, size - bottom);
        EXPECT_EQ(countIf(icon, above, seen), 0);
        EXPECT_EQ(countIf(icon, below, seen), 0);
        const QPointF centre = centroid(icon, visible) / size;
        EXPECT_NEAR(centre.x(), designCentre.x(), 0.03);
        EXPECT_NEAR(centre.y(), designCentre.y(), 0.03);
    }
}

} // namespace
} // namespace tactavo
