#include "Fonts.h"
#include "Draw.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

// The labels are drawn in the typefaces built into the program, so they look
// the same on a machine that has none of them installed. A font is used as every
// picture uses it: fitted to the painter, which registers the faces.
TEST(ArtworkFonts, EachFaceResolvesToTheBuiltInTypeface)
{
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&device);
    const struct {
        const char* name;
        QFont font;
        const char* family;
        bool bold;
        bool italic;
    } faces[] = {
        {"sans", artwork::Fonts::sans(8), "DejaVu Sans", false, false},
        {"sans bold", artwork::Fonts::sans(8, true), "DejaVu Sans", true, false},
        {"condensed", artwork::Fonts::condensed(7), "DejaVu Sans Condensed", false, false},
        {"condensed bold", artwork::Fonts::condensed(7, true), "DejaVu Sans Condensed", true, false},
        {"logo", artwork::Fonts::logo(20), "DejaVu Sans", true, true},
    };
    for (const auto& face : faces) {
        SCOPED_TRACE(face.name);
        const QFontInfo info(artwork::draw::fitted(painter, face.font));
        EXPECT_EQ(info.family().toStdString(), face.family);
        EXPECT_EQ(info.bold(), face.bold);
        EXPECT_EQ(info.italic(), face.italic);
        EXPECT_EQ(info.pixelSize(), face.font.pixelSize());
    }
}

} // namespace
} // namespace tactavo
