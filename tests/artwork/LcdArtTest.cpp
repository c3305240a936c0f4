#include "Artwork.h"
#include "ImageChecks.h"

#include <gtest/gtest.h>

namespace tactavo {

using namespace imagechecks;

namespace {

// One glyph of a strip of ten.
QImage glyph(const QImage& strip, int digit)
{
    const int width = strip.width() / 10;
    return strip.copy(digit * width, 0, width, strip.height());
}

// True when every pixel inked in `fewer` is inked at least as strongly in `more`:
// a digit whose bars are a subset of another's.
bool inkWithin(const QImage& fewer, const QImage& more)
{
    for (int y = 0; y < fewer.height(); ++y)
        for (int x = 0; x < fewer.width(); ++x)
            if (at(fewer, x, y).alpha() > at(more, x, y).alpha() + 2)
                return false;
    return true;
}

TEST(VolumeTicks, DarkTicksSixPixelsTallAtEveryOddColumnUpTo47)
{
    const QImage ticks = artwork::volumeTicks();
    ASSERT_EQ(ticks.size(), QSize(51, 10));
    for (int x = 0; x < ticks.width(); ++x) {
        const bool tickColumn = x % 2 == 1 && x <= 47;
        const int inked = countIf(ticks, QRect(x, 0, 1, ticks.height()), visible);
        const int dark = countIf(ticks, QRect(x, 0, 1, ticks.height()),
                                 [](const QColor& c) { return c.alpha() == 255 && c.lightness() < 60; });
        EXPECT_EQ(inked, tickColumn ? 6 : 0) << "column " << x;
        EXPECT_EQ(dark, inked) << "column " << x;
    }
    // The six rows of a tick are one unbroken run, the same rows in every tick.
    int first = -1, last = -1;
    for (int y = 0; y < ticks.height(); ++y)
        if (visible(at(ticks, 1, y))) {
            if (first < 0)
                first = y;
            last = y;
        }
    EXPECT_EQ(last - first + 1, 6);
    for (int x = 3; x <= 47; x += 2)
        EXPECT_EQ(ticks.copy(x, 0, 1, 10), ticks.copy(1, 0, 1, 10)) << "column " << x;
}

// Everything laid over the LCD: dark ink on a transparent ground, so the LCD's
// grey shows through between the segments.
TEST(LcdOverlays, DarkInkOnATransparentGround)
{
    QList<QPair<QString, QImage>> overlays{
        {"big digits", artwork::bigDigitStrip()},
        {"small digits", artwork::smallDigitStrip()},
        {"vol caption", artwork::volCaption()},
        {"volume ticks", artwork::volumeTicks()},
    };
    const QList<QPair<QString, QList<QImage>>> strips{
        {"pendulum", artwork::pendulumFrames()},  {"meter", artwork::meterFrames()},
        {"tuplet", artwork::tupletFrames()},      {"beat number", artwork::beatNumberFrames()},
        {"sound set", artwork::soundSetFrames()},
    };
    for (const auto& [name, frames] : strips)
        for (int i = 0; i < frames.size(); ++i)
            overlays.append({name + QStringLiteral(" frame %1").arg(i), frames[i]});

    for (const auto& [name, image] : overlays) {
        SCOPED_TRACE(name.toStdString());
        const QRect all = image.rect();
        const int pixels = all.width() * all.height();
        EXPECT_GE(countIf(image, all, transparent), pixels / 2);
        EXPECT_EQ(countIf(image, all, [](const QColor& c) { return c.alpha() > 0 && c.lightness() > 90; }), 0);
        for (const QPoint corner : {all.topLeft(), all.topRight(), all.bottomLeft(), all.bottomRight()})
            EXPECT_TRUE(transparent(at(image, corner.x(), corner.y())));
    }
}

TEST(LcdOverlays, OnlyTheFirstTupletFrameIsBlank)
{
    const QList<QImage> frames = artwork::tupletFrames();
    for (int i = 0; i < frames.size(); ++i) {
        const int inked = countIf(frames[i], frames[i].rect(), visible);
        if (i == 0)
            EXPECT_EQ(inked, 0);
        else
            EXPECT_GT(inked, 5) << "frame " << i;
    }
}

TEST(LcdOverlays, SecondPendulumFrameIsTheMirrorImageOfTheFirst)
{
    const QList<QImage> frames = artwork::pendulumFrames();
    ASSERT_EQ(frames.size(), 3);
    EXPECT_EQ(frames[1], frames[0].mirrored(true, false));
    EXPECT_NE(frames[0], frames[0].mirrored(true, false));
}

// Seven-segment digits light bars in set patterns: 1 lies within 7, 7 within 3,
// 3 within 9 and every digit within 8, while 2 and 5 share neither way.
TEST(DigitGlyphs, BarsFollowTheSevenSegmentPatterns)
{
    for (const auto& [name, strip] :
         {std::pair{"big", artwork::bigDigitStrip()}, std::pair{"small", artwork::smallDigitStrip()}}) {
        SCOPED_TRACE(name);
        const QImage eight = glyph(strip, 8);
        for (int d = 0; d < 10; ++d)
            EXPECT_TRUE(inkWithin(glyph(strip, d), eight)) << d;
        EXPECT_TRUE(inkWithin(glyph(strip, 1), glyph(strip, 7)));
        EXPECT_TRUE(inkWithin(glyph(strip, 7), glyph(strip, 3)));
        EXPECT_TRUE(inkWithin(glyph(strip, 3), glyph(strip, 9)));
        EXPECT_FALSE(inkWithin(glyph(strip, 2), glyph(strip, 5)));
        EXPECT_FALSE(inkWithin(glyph(strip, 5), glyph(strip, 2)));
        EXPECT_FALSE(inkWithin(glyph(strip, 8), glyph(strip, 0))); // 0 lacks the middle bar
        for (int i = 0; i < 10; ++i)
            for (int j = i + 1; j < 10; ++j)
                EXPECT_NE(glyph(strip, i), glyph(strip, j)) << i << " and " << j;
    }
}

// Frame n of the beat number shows beat n + 1.
TEST(DigitGlyphs, BeatNumberFramesCountFromOne)
{
    const QList<QImage> beats = artwork::beatNumberFrames();
    ASSERT_EQ(beats.size(), 7);
    EXPECT_TRUE(inkWithin(beats[0], beats[6]));  // 1 within 7
    EXPECT_TRUE(inkWithin(beats[6], beats[2]));  // 7 within 3
    EXPECT_FALSE(inkWithin(beats[1], beats[4])); // 2 and 5 differ both ways
    EXPECT_FALSE(inkWithin(beats[4], beats[1]));
    EXPECT_TRUE(inkWithin(beats[4], beats[5])); // 5 within 6
}

} // namespace
} // namespace tactavo
