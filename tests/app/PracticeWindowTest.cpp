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

// It opens under the panel, or above it where the screen ends first; while open it stays
// where it was put, and it comes back beside the panel when opened again.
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

    panel().move(desktop.right() - 100, desktop.bottom() - 250);
    openPractice();
    EXPECT_LT(practice().frameGeometry().bottom(), panel().frameGeometry().top());
    EXPECT_LE(practice().frameGeometry().right(), desktop.right());
    key(&practice(), Qt::Key_Escape);
    EXPECT_FALSE(practice().isVisible());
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
