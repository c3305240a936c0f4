// The text the main window shows at start-up is stamped from prints made when the
// program was built; stamped, it must look as it does drawn from the fonts, and the
// fonts must stay unloaded until some text has no print.
#include "TextPrints.h"
#include "Artwork.h"
#include "ImageChecks.h"
#include "prints/BuiltInTextPrints.h"

#include <QFontDatabase>
#include <QResource>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

using artwork::TextPrinter;
using artwork::TextPrints;

QList<QImage> stamped(qreal ratio)
{
    return TextPrints::startupPictures(artwork::builtInTextPrinter(), ratio);
}

QList<QImage> drawnFromTheFonts(qreal ratio)
{
    return TextPrints::startupPictures(TextPrinter(), ratio);
}

// The largest difference of any channel of any pixel; 256 when the sizes differ.
int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.devicePixelRatio() != b.devicePixelRatio())
        return 256;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

// Drawn, a run's letters are blended into the picture one after another; stamped, the
// run is blended at once. Where two letters' soft edges share a pixel the two round
// differently, by one level a letter; a letter out of place or shape differs by far more.
constexpr int blendingRounding = 2;

TEST(TextPrints, StampedStartupPicturesLookAsDrawnFromTheFontsAtEveryPrintedRatio)
{
    for (const qreal ratio : TextPrints::ratios) {
        SCOPED_TRACE(ratio);
        const QList<QImage> printed = stamped(ratio);
        const QList<QImage> drawn = drawnFromTheFonts(ratio);
        ASSERT_EQ(printed.size(), drawn.size());
        for (qsizetype i = 0; i < printed.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_LE(largestDifference(printed[i], drawn[i]), blendingRounding);
        }
    }
}

TEST(TextPrints, EveryRunOfTheStartupPicturesIsPrintedAtEveryPrintedRatio)
{
    artwork::builtInTextPrinter();
    for (const qreal ratio : TextPrints::ratios) {
        SCOPED_TRACE(ratio);
        QList<artwork::TextPrint> runs;
        TextPrints::startupPictures(TextPrinter::recording(runs), ratio);
        ASSERT_FALSE(runs.isEmpty());
        for (const artwork::TextPrint& run : runs) {
            SCOPED_TRACE(run.key().toStdString());
            EXPECT_TRUE(QResource(TextPrints::resourceName(run.key(), ratio)).isValid());
        }
    }
}

// At a ratio with no prints the text is drawn from the fonts, as before there were any.
TEST(TextPrints, ARatioOutsideTheSetStillDrawsItsText)
{
    for (const qreal ratio : {1.1, 4.0}) {
        SCOPED_TRACE(ratio);
        ASSERT_EQ(std::count(std::begin(TextPrints::ratios), std::end(TextPrints::ratios), ratio), 0);
        const QList<QImage> pictures = stamped(ratio);
        const QList<QImage> drawn = drawnFromTheFonts(ratio);
        ASSERT_EQ(pictures.size(), drawn.size());
        for (qsizetype i = 0; i < pictures.size(); ++i)
            EXPECT_EQ(pictures[i], drawn[i]) << i;
        // "vol", on a clear ground: something is written.
        const QImage caption = artwork::volCaption(ratio);
        EXPECT_GT(imagechecks::countIf(caption, caption.rect(), imagechecks::visible), 0);
    }
}

// Each in a process of its own, started afresh, so that no earlier test has loaded the
// fonts: the program's start-up pictures at a printed ratio register none of the
// built-in faces, and the first picture with unprinted text (the back of the device)
// registers them. Lettered by a printer that draws from the fonts, the same pictures
// register them at once, prints or not.
TEST(TextPrintsDeathTest, TheFontsAreRegisteredOnlyWhenTextHasNoPrint)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto registered = [] { return !QFontDatabase::applicationFontFamilies(0).isEmpty(); };
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        EXPECT_EXIT(
            {
                stamped(ratio);
                if (registered())
                    std::exit(1);
                artwork::aboutPicture(ratio);
                std::exit(registered() ? 0 : 2);
            },
            ::testing::ExitedWithCode(0), "");
        EXPECT_EXIT(
            {
                drawnFromTheFonts(ratio);
                std::exit(registered() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

} // namespace
} // namespace tactavo
