#include "app/PracticeWindow.h"
#include "PointerEvents.h"
#include "app/ManualWindow.h"
#include "app/Shell.h"
#include "support/VirtualDevice.h"
#include "ui/ChoiceField.h"
#include "ui/MainWindow.h"
#include "ui/PanelMenu.h"
#include "ui/PictureButton.h"
#include "ui/PictureView.h"
#include "ui/PracticePanel.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

class PracticeWindowTest : public ::testing::Test {
protected:
    PracticeWindowTest()
    {
        shell.showMainWindow();
        panel().move(300, 200);
        panel().activateWindow();
        QCoreApplication::processEvents();
    }

    MainWindow& panel() { return shell.mainWindow(); }
    PracticeWindow& practice() { return shell.practiceWindow(); }
    ManualWindow& manual() { return shell.manualWindow(); }
    // As the panel's menu opens it.
    void openPractice() { panel().menu().menu().actions().at(0)->trigger(); }
    static void key(QWidget* to, int k)
    {
        QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &event);
    }

    VirtualDevice device;
    Shell shell{device};
};

TEST_F(PracticeWindowTest, IsThePanelsOwnWindowStartingHidden)
{
    EXPECT_FALSE(practice().isVisible());
    EXPECT_EQ(practice().windowTitle(), QStringLiteral("Tactavo Practice"));
    EXPECT_EQ(practice().size(), QSize(362, 274));
    openPractice();
    ASSERT_TRUE(practice().isVisible());
    EXPECT_EQ(practice().windowType(), Qt::Dialog);
    EXPECT_EQ(practice().windowHandle()->transientParent(), panel().windowHandle());
    EXPECT_FALSE(practice().windowFlags() & Qt::WindowStaysOnTopHint);
}

// It opens under the panel, or above or beside it where the screen ends first; while
// open it stays where it was put, and it comes back beside the panel when opened again.
TEST_F(PracticeWindowTest, OpensBesideThePanel)
{
    const QRect desktop = panel().screen()->availableGeometry();
    openPractice();
    EXPECT_EQ(practice().pos(), QPoint(300, panel().frameGeometry().bottom() + 1 + 8));
    practice().move(20, 30);
    openPractice();
    EXPECT_EQ(practice().pos(), QPoint(20, 30));
    practice().close();
    EXPECT_FALSE(practice().isVisible());

    // A screen too low for the window both above and below the panel, as a laptop's is.
    ASSERT_LT(desktop.height(), 2 * practice().frameGeometry().height() + 2 * 8 + panel().frameGeometry().height());
    const struct {
        const char* where;
        QPoint panelAt;
        std::function<bool(const QRect& practice, const QRect& panel)> placed;
    } cases[] = {
        {"at the bottom: above",
         {300, desktop.bottom() - 250},
         [](const QRect& w, const QRect& p) { return w.bottom() < p.top() && w.left() == p.left(); }},
        {"in the middle of a low screen: to the right",
         {desktop.left() + 20, desktop.center().y() - 120},
         [](const QRect& w, const QRect& p) { return w.left() > p.right() && w.top() == p.top(); }},
        {"at the right of it: to the left",
         {desktop.right() - 370, desktop.center().y() - 120},
         [](const QRect& w, const QRect& p) { return w.right() < p.left() && w.top() == p.top(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        panel().move(c.panelAt);
        openPractice();
        const QRect shown = practice().frameGeometry();
        EXPECT_TRUE(c.placed(shown, panel().frameGeometry()));
        EXPECT_TRUE(desktop.contains(shown));
        key(&practice(), Qt::Key_Escape);
        EXPECT_FALSE(practice().isVisible());
    }
}

// The Meter button on the panel gives the window a cell for each beat.
TEST_F(PracticeWindowTest, TheBeatCellsFollowThePanelsMeter)
{
    openPractice();
    const auto cells = [this] {
        int n = 0;
        for (const ChoiceField* cell : practice().panel->beatCells)
            n += cell->isVisible();
        return n;
    };
    EXPECT_EQ(cells(), 1);
    clickMouse(panel().widgets().meterButton);
    clickMouse(panel().widgets().meterButton);
    EXPECT_EQ(cells(), 3);
}

// F1 in the window opens the manual at its page; Page Up and Page Down turn the pages;
// the manual opened again from hidden starts at the first.
TEST_F(PracticeWindowTest, F1OpensTheManualAtItsPage)
{
    openPractice();
    key(&practice(), Qt::Key_F1);
    ASSERT_TRUE(manual().isVisible());
    EXPECT_EQ(manual().page(), ManualWindow::Page::Practice);
    EXPECT_TRUE(manual().practicePage->isVisible());
    EXPECT_FALSE(manual().picture->isVisible());
    key(&manual(), Qt::Key_PageUp);
    EXPECT_EQ(manual().page(), ManualWindow::Page::Controls);
    EXPECT_TRUE(manual().picture->isVisible());
    key(&manual(), Qt::Key_PageDown);
    EXPECT_EQ(manual().page(), ManualWindow::Page::Practice);
    manual().close();
    clickMouse(panel().widgets().helpButton);
    EXPECT_EQ(manual().page(), ManualWindow::Page::Controls);
    EXPECT_TRUE(manual().picture->isVisible());
}

} // namespace
} // namespace tactavo
