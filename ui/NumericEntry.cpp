#include "NumericEntry.h"

#include "CounterView.h"
#include "MainWindow.h"
#include "NumEdit.h"
#include "PanelLayout.h"
#include "PictureView.h"

NumericEntry::NumericEntry(MainWindow& window, Metronome& metronome)
    : QObject(&window), window_(window), metronome_(metronome)
{
    VrNumEdit1 = new NumEdit(window.Image1->parentWidget());
    VrNumEdit1->resize(layout::VrNumEdit1);
    VrNumEdit1->hide();
    connect(VrNumEdit1, &NumEdit::keyDown, this, &NumericEntry::VrNumEdit1KeyDown);
    connect(window.Image1, &SkinWidget::clicked, this, &NumericEntry::Image1Click);

    FrontPanel& panel = metronome_.panel;
    connect(window.VrCounter1, &SkinWidget::mouseDown, this, [this, &panel] {
        if (metronome_.panel.VrSwitch1.Offset() != 2)
            upisi(panel.VrCounter1, *window_.VrCounter1);
    });
    const std::pair<Counter*, CounterView*> trainer[] = {
        {&panel.VrCounter2, window.VrCounter2}, {&panel.VrCounter3, window.VrCounter3},
        {&panel.VrCounter4, window.VrCounter4}, {&panel.VrCounter5, window.VrCounter5},
    };
    for (const auto& [counter, view] : trainer)
        connect(view, &SkinWidget::mouseDown, this, [this, counter, view] { upisi(*counter, *view); });
}

bool NumericEntry::open() const
{
    return VrNumEdit1->isVisible();
}

void NumericEntry::upisi(Counter& counter, CounterView& view)
{
    EntryTarget = &counter;
    VrNumEdit1->move(view.pos());
    VrNumEdit1->setValue(static_cast<int>(counter.value()));
    VrNumEdit1->show();
    VrNumEdit1->raise();
    VrNumEdit1->setFocus();
    VrNumEdit1->selectAll();
}

void NumericEntry::VrNumEdit1KeyDown(int key)
{
    if (key == Qt::Key_Escape) {
        VrNumEdit1->hide();
        window_.setFocus();
        return;
    }
    commit();
}

void NumericEntry::Image1Click()
{
    if (open())
        commit();
}

// A text that is no number fails here and leaves the box open as it is. A negative
// number sets the counter's lowest value rather than wrapping round to its highest.
void NumericEntry::commit()
{
    const int value = VrNumEdit1->value();
    if (EntryTarget)
        EntryTarget->setValue(static_cast<uint32_t>(std::max(value, 0)));
    VrNumEdit1->hide();
    window_.setFocus();
    metronome_.kaAudioOut1.Close();
    metronome_.kaAudioOut1.Open();
    metronome_.VrSwitch1Change();
}
