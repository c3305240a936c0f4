#include "PointerEvents.h"
#include "app/AboutWindow.h"
#include "app/BeatDisplayWindow.h"
#include "app/ManualWindow.h"
#include "app/Shell.h"
#include "support/VirtualDevice.h"
#include "ui/BeatDigitView.h"
#include "ui/CounterView.h"
#include "ui/KeyboardControl.h"
#include "ui/MainWindow.h"
#include "ui/PictureButton.h"
#include "ui/PictureView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

// The program's windows with the panel shown, active and away from the corner.
class Companions : public ::testing::Test {
protected:
    Companions()
    {
        shell.showMainWindow();
        panel().move(300, 200);
        panel().activateWindow();
        QCoreApplication::processEvents();
    }

    MainWindow& panel() { return shell.mainWindow(); }
    Metronome& metronome() { return shell.metronome(); }

    static void sendKey(QWidget* to, QEvent::Type type, int key, const QString& text)
    {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(to, &event);
    }
    // A key typed where the window system sends it: the focus of the active window.
    static void typeWhereFocused(int key, const QString& text)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        sendKey(focus, QEvent::KeyPress, key, text);
    }
    // A release reaching the panel with no press after it: the wait for one runs out.
    void releaseOnPanel(int key, const QString& text)
    {
        sendKey(&panel(), QEvent::KeyRelease, key, text);
        const Timer& wait = panel().keyboard().releaseWait();
        if (wait.enabled())
            wait.tick();
    }

    VirtualDevice device;
    Shell shell{device};
};

// In Auto mode Help shows the back of the device over the panel, wherever the panel
// is, until a click or a key that types something; that key is not also a panel key.
TEST_F(Companions, AboutCoversThePanelAndKeepsTheKeyThatClosesIt)
{
    const struct {
        int key;
        const char* text;
        bool closes;
    } cases[] = {
        {Qt::Key_Space, " ", true}, {Qt::Key_Return, "\r", true}, {Qt::Key_Escape, "\x1b", true},
        {Qt::Key_A, "a", true},     {Qt::Key_Up, "", false},      {Qt::Key_F1, "", false},
        {Qt::Key_Shift, "", false},
    };
    AboutWindow& about = shell.aboutWindow();
    for (const auto& c : cases) {
        metronome().setMode(Mode::Auto);
        clickMouse(panel().widgets().soundButton); // the exercise runs
        ASSERT_TRUE(metronome().trainer().rampTimer().enabled());
        panel().move(panel().pos() + QPoint(7, 3));
        QPoint shownAt;
        bool closedByKey = false;
        QTimer::singleShot(0, [&] {
            shownAt = about.pos();
            sendKey(&about, QEvent::KeyPress, c.key, QString::fromLatin1(c.text));
            closedByKey = !about.isVisible();
            if (!closedByKey)
                clickMouse(about.picture);
        });
        clickMouse(panel().widgets().helpButton); // returns when About is put away
        EXPECT_FALSE(about.isVisible()) << c.key;
        EXPECT_EQ(shownAt, panel().pos()) << c.key;
        EXPECT_EQ(closedByKey, c.closes) << c.key;
        releaseOnPanel(c.key, QString::fromLatin1(c.text));
        EXPECT_EQ(metronome().mode(), Mode::Auto) << c.key;
        EXPECT_TRUE(metronome().trainer().rampTimer().enabled()) << c.key;
        EXPECT_FALSE(shell.manualWindow().isVisible()) << c.key;
    }
}

// Outside Auto mode Help shows the manual at the top-left corner each time it opens;
// pressed again while the manual is open, it leaves the manual where it is.
TEST_F(Companions, HelpShowsTheManualAtTheTopLeftOutsideAuto)
{
    ManualWindow& manual = shell.manualWindow();
    for (const Mode mode : {Mode::Stop, Mode::Start, Mode::A440}) {
        metronome().setMode(mode);
        clickMouse(panel().widgets().helpButton);
        EXPECT_TRUE(manual.isVisible()) << int(mode);
        EXPECT_FALSE(shell.aboutWindow().isVisible()) << int(mode);
        EXPECT_EQ(manual.pos(), QPoint(0, 0)) << int(mode);
        manual.move(120, 90);
        clickMouse(panel().widgets().helpButton);
        EXPECT_EQ(manual.pos(), QPoint(120, 90)) << int(mode);
        EXPECT_FALSE(manual.close()); // the close box only hides it
        EXPECT_FALSE(manual.isVisible()) << int(mode);
    }
}

// The companion windows are the panel's: of the kinds a taskbar lists under their
// owner, not as entries of their own, and none kept above every other window.
TEST_F(Companions, TheOtherWindowsBelongToThePanel)
{
    clickMouse(panel().widgets().visualButton);
    clickMouse(panel().widgets().helpButton);
    shell.aboutWindow().show();
    const struct {
        QWidget* window;
        Qt::WindowType type;
    } cases[] = {
        {&shell.aboutWindow(), Qt::Dialog},
        {&shell.beatDisplayWindow(), Qt::Tool},
        {&shell.manualWindow(), Qt::Dialog},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.window->isVisible());
        EXPECT_EQ(c.window->windowType(), c.type) << c.window->metaObject()->className();
        EXPECT_EQ(c.window->windowHandle()->transientParent(), panel().windowHandle())
            << c.window->metaObject()->className();
        EXPECT_FALSE(c.window->windowFlags() & Qt::WindowStaysOnTopHint) << c.window->metaObject()->className();
    }
    shell.aboutWindow().hide();
}

// Pressing any button on the big display drags it; the release hands the keyboard
// back to the panel, to an open number box if there is one, even when the window
// system gave the display the keyboard on the press.
TEST_F(Companions, TheBigDisplayDragsAndHandsTheKeyboardBack)
{
    BeatDisplayWindow& display = shell.beatDisplayWindow();
    clickMouse(panel().widgets().visualButton);
    ASSERT_TRUE(display.isVisible());
    const QPoint start = display.pos();
    const struct {
        QWidget* surface;
        Qt::MouseButton button;
        bool typing;
    } cases[] = {
        {&display, Qt::RightButton, false},
        {display.digitView, Qt::LeftButton, true},
        {&display, Qt::MiddleButton, true},
    };
    QPoint expected = start;
    for (const auto& c : cases) {
        metronome().setTempo(100);
        if (c.typing) {
            clickMouse(panel().widgets().tempoCounter);
            typeWhereFocused(Qt::Key_1, QStringLiteral("1"));
        }
        display.activateWindow();
        QCoreApplication::processEvents();
        sendMouse(c.surface, QEvent::MouseButtonPress, c.button, {300, 300});
        sendMouse(c.surface, QEvent::MouseMove, c.button, {340, 320});
        expected += QPoint(40, 20);
        EXPECT_EQ(display.pos(), expected);
        sendMouse(c.surface, QEvent::MouseButtonRelease, c.button, {340, 320});
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &panel());
        if (!c.typing) {
            EXPECT_EQ(QApplication::focusWidget(), &panel());
            continue;
        }
        typeWhereFocused(Qt::Key_5, QStringLiteral("5"));
        typeWhereFocused(Qt::Key_0, QStringLiteral("0"));
        typeWhereFocused(Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(metronome().settings().tempo, 150);
    }
}

} // namespace
} // namespace tactavo
