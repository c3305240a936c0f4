#pragma once

#include <QFont>

namespace tactavo::artwork {

// The typefaces built into the program. Every picture takes its fonts from here,
// so a label looks the same whatever fonts the machine has installed. The fonts given
// out are descriptions only: the faces are registered with the font system by
// registerFaces, which draw::fitted calls before any font is used.
class Fonts {
public:
    static void registerFaces();

    static QFont sans(int pixelSize, bool bold = false);
    static QFont condensed(int pixelSize, bool bold = false);
    static QFont logo(int pixelSize); // bold oblique, for the product name

private:
    static QFont make(const QString& family, int pixelSize, bool bold, bool italic);
};

} // namespace tactavo::artwork
