// Writes every picture and frame of the artwork as PNG files into a directory,
// with the panel also shown assembled, at ratio 1 and drawn for a ratio of 3, to look at.
#include "Artwork.h"
#include "Draw.h"
#include "layout/PanelLayout.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

using namespace tactavo;

namespace {

// Shared by the save functions; main sets it from the command line before the first picture is
// saved.
QDir out;

// Adds the .png ending itself, so callers pass a bare name. A failed write is reported and the run
// goes on to the next picture.
void save(const QImage& image, const QString& name)
{
    if (!image.save(out.filePath(name + QStringLiteral(".png"))))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
}

// Numbers the files from 0 in list order: the first two frames of "switch" become switch-0.png and
// switch-1.png.
void saveFrames(const QList<QImage>& frames, const QString& name)
{
    for (int i = 0; i < frames.size(); ++i)
        save(frames[i], QStringLiteral("%1-%2").arg(name).arg(i));
}

// The fast transformation copies pixels without blending them, so a factor of 8 turns each one
// into a sharp block of 8 by 8.
QImage enlarged(const QImage& image, int factor)
{
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The panel as the main window shows it: in Start mode with every button up,
// or in Auto mode with one button of each kind held down.
QImage assembled(bool autoMode, qreal ratio)
{
    using namespace artwork;
    // The bare panel is the ground; the parts are painted over it at their places in the layout,
    // so it has to come first.
    QImage image = panel(ratio);
    QPainter p(&image);
    const auto button = [&](const QRect& at, const ButtonPictures& pictures, bool held) {
        p.drawImage(at.topLeft(), held ? pictures.pressed : pictures.normal);
    };
    p.drawImage(layout::modeSwitch.topLeft(), switchFrames(ratio).at(autoMode ? 2 : 1));
    draw::counter(p, bigDigitStrip(ratio), layout::tempoCounter, autoMode ? 60 : 100);
    // The two modes fill different fields: Auto shows the four trainer counters, Start the sound
    // set's name and the beat number.
    if (autoMode) {
        // Made once, as all four trainer counters take their digits from the same strip.
        const QImage small = smallDigitStrip(ratio);
        draw::counter(p, small, layout::trainerStartCounter, 60);
        draw::counter(p, small, layout::trainerPeakCounter, 120);
        draw::counter(p, small, layout::trainerFinalCounter, 100);
        draw::counter(p, small, layout::trainerMinutesCounter, 5);
    } else {
        p.drawImage(layout::soundSetName.topLeft(), soundSetFrames(ratio).at(0));
        p.drawImage(layout::beatNumber.topLeft(), beatNumberFrames(ratio).at(2));
    }
    p.drawImage(layout::pendulum.topLeft(), pendulumFrames(ratio).at(autoMode ? 1 : 0));
    p.drawImage(layout::meterPicture.topLeft(), meterFrames(ratio).at(3));
    p.drawImage(layout::tupletPicture.topLeft(), tupletFrames(ratio).at(autoMode ? 9 : 2));
    p.drawImage(layout::volCaption.topLeft(), volCaption(ratio));
    // The rectangle picks how much of the ticks picture is shown: 40 wide in Auto, 10 in Start.
    drawPart(p, layout::volumeBar.topLeft(), volumeTicks(ratio), QRectF(0, 0, autoMode ? 40 : 10, 10));

    // The held button is recognised by its rectangle, so the buttons of one group need distinct
    // rectangles. In Start mode the test is false for each of them and they are all drawn up.
    for (const QRect& at :
         {layout::tempoStep1Button, layout::tempoStep5Button, layout::tempoStep10Button, layout::tapButton})
        button(at, largeButton(ratio), autoMode && at == layout::tempoStep5Button);
    for (const QRect& at : {layout::halfDoubleRocker, layout::volumeRocker})
        button(at, rockerButton(ratio), autoMode && at == layout::volumeRocker);
    for (const QRect& at : {layout::soundButton, layout::meterButton, layout::tupletButton, layout::helpButton})
        button(at, smallButton(ratio), autoMode && at == layout::soundButton);
    for (const QRect& at : {layout::visualButton, layout::offButton})
        button(at, tinyButton(ratio), autoMode && at == layout::offButton);
    return image;
}

void saveButtons(const artwork::ButtonPictures& pictures, const QString& name)
{
    save(pictures.normal, name + QStringLiteral("-normal"));
    save(pictures.pressed, name + QStringLiteral("-pressed"));
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before the application object is built, because that is when Qt chooses its
    // platform. A platform already named in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Counted after the application object has taken Qt's own options out of the arguments, so
    // that those do not upset the check. Wrong usage returns 2, a directory that cannot be made 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    out = QDir(QString::fromLocal8Bit(argv[1]));
    // Creates the directory with its missing parents, and also succeeds when it is already there.
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    using namespace artwork;
    save(panel(), QStringLiteral("panel"));
    // The Start panel is saved at both ratios so that the two can be compared; the Auto one is
    // saved only at 3.
    save(assembled(false, 1), QStringLiteral("panel-composite-1x"));
    save(assembled(false, 3), QStringLiteral("panel-composite"));
    save(assembled(true, 3), QStringLiteral("panel-composite-auto"));
    save(aboutPicture(), QStringLiteral("about"));
    save(manualPicture(), QStringLiteral("manual"));
    save(manualPracticePage(), QStringLiteral("manual-practice"));
    save(manualPracticePage(2), QStringLiteral("manual-practice-2x"));
    save(practicePanel(), QStringLiteral("practice"));
    save(practicePanel(3), QStringLiteral("practice-3x"));
    save(appIcon(), QStringLiteral("icon"));
    save(enlarged(appIcon(), 8), QStringLiteral("icon-8x"));
    save(bigDigitStrip(), QStringLiteral("digits-big"));
    save(smallDigitStrip(), QStringLiteral("digits-small"));
    save(volCaption(), QStringLiteral("vol-caption"));
    save(volumeTicks(), QStringLiteral("volume-ticks"));
    saveFrames(switchFrames(), QStringLiteral("switch"));
    saveFrames(pendulumFrames(), QStringLiteral("pendulum"));
    saveFrames(meterFrames(), QStringLiteral("meter"));
    saveFrames(tupletFrames(), QStringLiteral("tuplet"));
    saveFrames(beatNumberFrames(), QStringLiteral("beat"));
    saveFrames(soundSetFrames(), QStringLiteral("soundset"));
    saveButtons(largeButton(), QStringLiteral("button-large"));
    saveButtons(rockerButton(), QStringLiteral("button-rocker"));
    saveButtons(smallButton(), QStringLiteral("button-small"));
    saveButtons(tinyButton(), QStringLiteral("button-tiny"));
    saveButtons(stepperButton(), QStringLiteral("button-stepper"));
    // The arguments are the beat and then the ratio: these are the frames of beat 0 at ratio 3.
    saveFrames(beatLevelFrames(0, 3), QStringLiteral("beat-level"));
    saveFrames(trainerWayFrames(), QStringLiteral("trainer-way"));
    std::printf("wrote the artwork to %s\n", qPrintable(out.absolutePath()));
    return 0;
}
