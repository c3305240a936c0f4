#pragma once

#include <QFont>

namespace tactavo::artwork {

// The typefaces built into the program. Every picture takes its fonts from here,
// so a label looks the same whatever fonts the machine has installed.
class Fonts {
public:
    static QFont sans(int pixelSize, bool bold = false);
    static QFont condensed(int pixelSize, bool bold = false);
    static QFont logo(int pixelSize); // bold oblique, for the product name

private:
    static QFont make(const QString& family, int pixelSize, bool bold, bool italic);
    static void load();
};

} // namespace tactavo::artwork
