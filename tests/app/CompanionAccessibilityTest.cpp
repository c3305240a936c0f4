/*
 * Checks what assistive technology is told about the companion windows, asking Qt's accessibility
 * layer rather than the widgets themselves. Each test gets a fresh Shell on a virtual device,
 * looks up interfaces through one helper, and compares their name, role, description or value with
 * fixed English text.
 */
#include "app/AboutWindow.h"
#include "app/BeatDisplayWindow.h"
#include "app/ManualWindow.h"
#include "app/PracticeWindow.h"
#include "app/Shell.h"
#include "support/VirtualDevice.h"
#include "ui/BeatDigitView.h"
#include "ui/MainWindow.h"
#include "ui/PictureView.h"

#include <QAccessible>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

// Gives null when Qt has no interface for the object. Qt keeps ownership of the result, so callers
// must not delete it.
QAccessibleInterface* face(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

class CompanionsRead : public ::testing::Test {
protected:
    // Declared before the shell, which is built from it and so is also destroyed first.
    VirtualDevice device;
    Shell shell{device};
};

TEST_F(CompanionsRead, EveryWindowAndPictureIsNamed)
{
    const struct {
        QWidget* widget;
        const char* name;
        QAccessible::Role role;
    } parts[] = {
        {&shell.aboutWindow(), "About Tactavo", QAccessible::Dialog},
        {shell.aboutWindow().picture, "back of the device", QAccessible::Graphic},
        {&shell.manualWindow(), "Tactavo Manual", QAccessible::Window},
        {shell.manualWindow().picture, "Tactavo Manual", QAccessible::Graphic},
        {&shell.beatDisplayWindow(), "Beat display", QAccessible::Window},
        {shell.beatDisplayWindow().digitView, "Beat", QAccessible::StaticText},
        {shell.manualWindow().practicePage, "Tactavo Manual: Practice", QAccessible::Graphic},
        {&shell.practiceWindow(), "Tactavo Practice", QAccessible::Window},
    };
    for (const auto& p : parts) {
        QAccessibleInterface* iface = face(p.widget);
        // Stops the test here, since the lines below dereference the pointer.
        ASSERT_NE(iface, nullptr) << p.name;
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(p.name));
        EXPECT_EQ(iface->role(), p.role) << p.name;
    }
    // The manual's words, for a reader who cannot see its picture.
    EXPECT_TRUE(face(shell.manualWindow().picture)->text(QAccessible::Description).contains("Space is Stop/Start"));
    EXPECT_TRUE(face(shell.manualWindow().practicePage)->text(QAccessible::Description).contains("Shift+F10"));
}

TEST_F(CompanionsRead, TheBigDigitReadsAsTheBeatItShows)
{
    Metronome& metronome = shell.metronome();
    // Fetched once and read again after each change, so the value must follow the metronome rather
    // than be fixed at lookup.
    QAccessibleInterface* digit = face(shell.beatDisplayWindow().digitView);
    EXPECT_EQ(digit->text(QAccessible::Value), QString()); // nothing lit before a start
    metronome.setMode(Mode::Start);                        // one beat a measure: the bar swings
    EXPECT_EQ(digit->text(QAccessible::Value), QStringLiteral("left"));
    metronome.setMode(Mode::Stop);
    // With three beats a measure the value is a number, not a side: "left" gives way to "1".
    metronome.setMeter(3);
    metronome.setMode(Mode::Start); // counting from beat 1
    EXPECT_EQ(digit->text(QAccessible::Value), QStringLiteral("1"));
}

} // namespace
} // namespace tactavo
