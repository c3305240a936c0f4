#include "ui/PanelMenu.h"
#include "../ui/WindowSystemInput.h"
#include "PointerEvents.h"
#include "app/AboutWindow.h"
#include "app/BeatDisplayWindow.h"
#include "app/ManualWindow.h"
#include "app/PracticeWindow.h"
#include "app/Shell.h"
#include "support/VirtualDevice.h"
#include "ui/CounterView.h"
#include "ui/KeyboardControl.h"
#include "ui/MainWindow.h"
#include "ui/NumericEntry.h"
#include "ui/PictureButton.h"
#include "ui/PictureView.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

// The program's windows with the panel shown, active and away from the corner.
class PanelMenuTest : public ::testing::Test {
protected:
    PanelMenuTest()
    {
        shell.showMainWindow();
        panel().move(300, 200);
        panel().activateWindow();
        QCoreApplication::processEvents();
    }
    ~PanelMenuTest() override { menu().hide(); }

    MainWindow& panel() { return shell.mainWindow(); }
    Metronome& metronome() { return shell.metronome(); }
    QMenu& menu() { return panel().menu().menu(); }
    QWidget* picture() { return panel().widgets().panelPicture; }

    // A key as the window system reports it to the active window, then its release.
    void stroke(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        using windowSystem::Delivery;
        QWindow* to = QGuiApplication::focusWindow();
        ASSERT_NE(to, nullptr);
        QWindowSystemInterface::handleKeyEvent<Delivery>(to, QEvent::KeyPress, key, modifiers, text);
        QWindowSystemInterface::handleKeyEvent<Delivery>(to, QEvent::KeyRelease, key, modifiers, text);
        const Timer& wait = panel().keyboard().releaseWait();
        if (wait.enabled())
            wait.tick();
    }
    // The entry named, as the menu shows it without its mnemonic.
    QAction* entry(const QString& name)
    {
        for (QAction* action : menu().actions())
            if (action->text().remove(QLatin1Char('&')) == name)
                return action;
        return nullptr;
    }

    VirtualDevice device;
    Shell shell{device};
};

// A right click on the bare panel, the Menu key and Shift+F10 open the menu; a right
// drag still moves the panel, and other clicks and keys do what they did.
TEST_F(PanelMenuTest, OpensTheUsualWaysAndNoOther)
{
    const QPoint bare(240, 135);
    ASSERT_EQ(panel().childAt(picture()->mapTo(&panel(), bare)), picture());
    const struct {
        const char* way;
        std::function<void()> act;
        bool opens;
    } cases[] = {
        {"right click on the bare panel", [&] { windowSystem::click(picture(), Qt::RightButton, bare); }, true},
        {"Menu key", [&] { stroke(Qt::Key_Menu); }, true},
        {"Shift+F10", [&] { stroke(Qt::Key_F10, Qt::ShiftModifier); }, true},
        {"F10 alone", [&] { stroke(Qt::Key_F10); }, false},
        {"left click on the bare panel", [&] { windowSystem::click(picture(), Qt::LeftButton, bare); }, false},
        {"middle click on the bare panel", [&] { windowSystem::click(picture(), Qt::MiddleButton, bare); }, false},
        {"right click on Meter",
         [&] {
             windowSystem::click(panel().widgets().meterButton, Qt::RightButton, {10, 10});
         },
         false},
        {"right drag of the panel",
         [&] {
             sendMouse(picture(), QEvent::MouseButtonPress, Qt::RightButton, bare);
             sendMouse(picture(), QEvent::MouseMove, Qt::RightButton, bare + QPoint(40, 20));
             sendMouse(picture(), QEvent::MouseButtonRelease, Qt::RightButton, bare);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        panel().move(300, 200);
        panel().activateWindow();
        QCoreApplication::processEvents();
        const Settings before = metronome().settings();
        c.act();
        EXPECT_EQ(menu().isVisible(), c.opens);
        EXPECT_EQ(QApplication::activePopupWidget(), c.opens ? &menu() : nullptr);
        EXPECT_EQ(metronome().settings().meter, before.meter);
        EXPECT_EQ(metronome().settings().tempo, before.tempo);
        EXPECT_EQ(metronome().mode(), Mode::Stop);
        menu().hide();
    }
    // The right drag moved the panel as it always has.
    EXPECT_EQ(panel().pos(), QPoint(340, 220));
}

TEST_F(PanelMenuTest, StaysShutWhileANumberIsTyped)
{
    windowSystem::click(panel().widgets().tempoCounter, Qt::LeftButton, {10, 10});
    ASSERT_TRUE(panel().entry().open());
    panel().menu().popUpFromKeyboard();
    const bool openedByTheKeys = menu().isVisible();
    menu().hide();
    windowSystem::click(picture(), Qt::RightButton, {240, 135});
    const bool openedByTheClick = menu().isVisible();
    menu().hide();
    EXPECT_FALSE(openedByTheKeys);
    EXPECT_FALSE(openedByTheClick);
    EXPECT_TRUE(panel().entry().open());
}

TEST_F(PanelMenuTest, OffersThePracticeWindowTheOtherWindowsAndQuit)
{
    QStringList shown;
    for (const QAction* action : menu().actions())
        shown << (action->isSeparator() ? QStringLiteral("--") : action->text().remove(QLatin1Char('&')));
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("Practice\u2026"), "Manual", "Big beat display", "About", "--", "Quit"}));
    // A reader hears the menu's entries by the same names.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&menu());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::PopupMenu);
    ASSERT_EQ(iface->childCount(), 6);
    EXPECT_EQ(iface->child(0)->text(QAccessible::Name), QStringLiteral("Practice\u2026"));
    EXPECT_EQ(iface->child(5)->text(QAccessible::Name), QStringLiteral("Quit"));
}

// Each entry opens what it names, whatever the mode: in Auto mode, where Help shows
// About, the menu's Manual is still the manual.
TEST_F(PanelMenuTest, EachEntryDoesWhatItSays)
{
    PracticeWindow& practice = shell.practiceWindow();
    entry(QStringLiteral("Practice\u2026"))->trigger();
    EXPECT_TRUE(practice.isVisible());
    // Under the panel, lined up with it.
    EXPECT_EQ(practice.pos().x(), panel().pos().x());
    EXPECT_GT(practice.pos().y(), panel().pos().y() + panel().height());
    practice.close();
    EXPECT_FALSE(practice.isVisible());

    metronome().setMode(Mode::Auto);
    entry(QStringLiteral("Manual"))->trigger();
    EXPECT_TRUE(shell.manualWindow().isVisible());
    EXPECT_FALSE(shell.aboutWindow().isVisible());
    EXPECT_EQ(metronome().mode(), Mode::Auto);

    BeatDisplayWindow& display = shell.beatDisplayWindow();
    QAction* beatDisplay = entry(QStringLiteral("Big beat display"));
    menu().popup(QPoint(10, 10));
    EXPECT_FALSE(beatDisplay->isChecked());
    menu().hide();
    beatDisplay->trigger();
    EXPECT_TRUE(display.isVisible());
    menu().popup(QPoint(10, 10));
    EXPECT_TRUE(beatDisplay->isChecked());
    menu().hide();
    beatDisplay->trigger();
    EXPECT_FALSE(display.isVisible());

    bool aboutShown = false;
    QTimer::singleShot(0, [&] {
        aboutShown = shell.aboutWindow().isVisible();
        shell.aboutWindow().reject();
    });
    entry(QStringLiteral("About"))->trigger(); // returns when About is put away
    EXPECT_TRUE(aboutShown);
}

// Quit does what the off button does: the beat stops and every window goes.
TEST_F(PanelMenuTest, QuitSwitchesOff)
{
    metronome().setMode(Mode::Start);
    entry(QStringLiteral("Practice\u2026"))->trigger();
    entry(QStringLiteral("Manual"))->trigger();
    entry(QStringLiteral("Quit"))->trigger();
    EXPECT_EQ(metronome().mode(), Mode::Stop);
    EXPECT_FALSE(metronome().beatPlaying());
    for (QWidget* window : std::initializer_list<QWidget*>{&panel(), &shell.practiceWindow(), &shell.manualWindow()})
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
}

// The menu is worked by its keys: opened by the Menu key, an entry's letter picks it.
TEST_F(PanelMenuTest, IsWorkedByTheKeyboard)
{
    stroke(Qt::Key_Menu);
    ASSERT_TRUE(menu().isVisible());
    stroke(Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
    EXPECT_FALSE(menu().isVisible());
    EXPECT_TRUE(shell.practiceWindow().isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &shell.practiceWindow());

    shell.practiceWindow().hide();
    panel().activateWindow();
    QCoreApplication::processEvents();
    stroke(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(menu().isVisible());
    stroke(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    EXPECT_FALSE(menu().isVisible());
    EXPECT_FALSE(shell.practiceWindow().isVisible());
}

} // namespace
} // namespace tactavo
