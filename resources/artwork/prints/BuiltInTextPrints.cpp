/*
 * Binds the pictures that carry text to one shared printer, so that callers pass a ratio and, for
 * some, a beat or a digit count. Each picture function hands that printer to its namesake in
 * lettered. The first call registers the print resources and creates the printer; later calls
 * reuse it.
 */
#include "prints/BuiltInTextPrints.h"

#include "Artwork.h"
#include "LetteredArt.h"
#include "TextPrints.h"

// Resources of a static library are not registered by themselves.
static void initTextPrintResources()
{
    // The macro must be used outside any namespace, hence this global helper.
    Q_INIT_RESOURCE(text_prints);
}

namespace tactavo::artwork {

const TextPrinter& builtInTextPrinter()
{
    // The comma operator registers the resources before the printer exists, and the static makes
    // both happen once.
    static const TextPrinter printer = (initTextPrintResources(), TextPrinter::stamping(&TextPrints::find));
    return printer;
}

QImage panel(qreal ratio)
{
    return lettered::panel(builtInTextPrinter(), ratio);
}

QList<QImage> pendulumFrames(qreal ratio)
{
    return lettered::pendulumFrames(builtInTextPrinter(), ratio);
}

QList<QImage> soundSetFrames(qreal ratio)
{
    return lettered::soundSetFrames(builtInTextPrinter(), ratio);
}

QImage volCaption(qreal ratio)
{
    return lettered::volCaption(builtInTextPrinter(), ratio);
}

QImage aboutPicture(qreal ratio)
{
    return lettered::aboutPicture(builtInTextPrinter(), ratio);
}

QImage manualPicture(qreal ratio)
{
    return lettered::manualPicture(builtInTextPrinter(), ratio);
}

QImage manualPracticePage(qreal ratio)
{
    return lettered::manualPracticePage(builtInTextPrinter(), ratio);
}

QImage practicePanel(qreal ratio)
{
    return lettered::practicePanel(builtInTextPrinter(), ratio);
}

QImage fieldOffWord(int digits, qreal ratio)
{
    return lettered::fieldOffWord(builtInTextPrinter(), digits, ratio);
}

QList<QImage> trainerWayFrames(qreal ratio)
{
    return lettered::trainerWayFrames(builtInTextPrinter(), ratio);
}

QList<QImage> beatLevelFrames(int beat, qreal ratio)
{
    return lettered::beatLevelFrames(builtInTextPrinter(), beat, ratio);
}

} // namespace tactavo::artwork
