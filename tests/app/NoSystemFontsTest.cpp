// On a machine with no fonts installed the live text is drawn in the program's own faces:
// the digits typed into the number box and the words of the start-up error box. Each
// case runs in a process of its own, started afresh with a font configuration that
// holds no font, so that nothing before it has registered the faces.
#include "app/TactavoApplication.h"
#include "ui/NumberBox.h"

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

class NoSystemFontsDeathTest : public testing::Test {
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ASSERT_TRUE(dir.isValid());
        QFile config(dir.filePath("fonts.conf"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        QTextStream(&config) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << dir.filePath("cache")
                             << "</cachedir></fontconfig>\n";
        config.close();
        previous = qgetenv("FONTCONFIG_FILE");
        hadPrevious = qEnvironmentVariableIsSet("FONTCONFIG_FILE");
        qputenv("FONTCONFIG_FILE", config.fileName().toLocal8Bit());
    }
    void TearDown() override
    {
        if (hadPrevious)
            qputenv("FONTCONFIG_FILE", previous);
        else
            qunsetenv("FONTCONFIG_FILE");
    }

    // How a case's process ends. Each runs the fixture afresh, so it removes its own
    // folder: ending with exit skips the destructors that would.
    [[noreturn]] void exitWith(int code)
    {
        dir.remove();
        std::exit(code);
    }

    QTemporaryDir dir;
    QByteArray previous;
    bool hadPrevious = false;
};

// The widget drawn on a picture of a size that does not depend on its text.
QImage pictureOf(QWidget& widget)
{
    QImage picture(300, 40, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    widget.render(&picture);
    return picture;
}

// How many pixels of the picture differ between two texts of the same length, with no
// spaces, drawn the same way: none when every letter is drawn as the same empty box, or
// not at all.
int differingPixels(const std::function<QImage(const QString&)>& draw, const QString& a, const QString& b)
{
    const QImage first = draw(a);
    const QImage second = draw(b);
    int differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            differing += first.pixel(x, y) != second.pixel(x, y);
    return differing;
}

TEST_F(NoSystemFontsDeathTest, TheNumberBoxShowsTheDigitsTyped)
{
    EXPECT_EXIT(
        {
            NumberBox box(nullptr);
            box.resize(26, 14);
            const auto typed = [&box](const QString& digits) {
                box.clear();
                for (const QChar digit : digits) {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + digit.digitValue(), Qt::NoModifier, QString(digit));
                    QCoreApplication::sendEvent(&box, &press);
                }
                return pictureOf(box);
            };
            exitWith(differingPixels(typed, QStringLiteral("123"), QStringLiteral("456")) > 20 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(NoSystemFontsDeathTest, TheStartupErrorBoxCanBeRead)
{
    EXPECT_EXIT(
        {
            // The words as the box lays them out, in a place of the same size for both.
            const auto shown = [this](const QString& text) {
                const std::unique_ptr<QMessageBox> box = TactavoApplication::startupFailureBox(text);
                QLabel* words = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                if (!words)
                    exitWith(2);
                return pictureOf(*words);
            };
            exitWith(differingPixels(shown, QStringLiteral("Erroropeningaudiodevice"),
                                     QStringLiteral("Mistakeinmakingsoundset"))
                             > 20
                         ? 0
                         : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace tactavo
