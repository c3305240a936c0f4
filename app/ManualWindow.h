#pragma once

#include <QWidget>

namespace tactavo {

class PictureView;

// The manual: its pictures, one page at a time, in an ordinary window that belongs to the
// panel (no taskbar entry of its own): the controls and the keyboard shortcuts first,
// then the Practice window. Page Down and Page Up turn the pages. It opens at the
// screen's top-left corner, on the first page, each time it is shown again; closing it
// only hides it.
class ManualWindow : public QWidget {
    Q_OBJECT
public:
    enum class Page { Controls, Practice };

    explicit ManualWindow(QWidget* mainWindow);

    // Shows the manual at that page, bringing it to the front.
    void openAt(Page page);
    Page page() const { return page_; }
    void showPage(Page page);

    PictureView* picture = nullptr;      // the first page
    PictureView* practicePage = nullptr; // the second

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Page page_ = Page::Controls;
};

} // namespace tactavo
