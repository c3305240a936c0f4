#include "ui/NumericEntry.h"

#include "engine/input/PanelInput.h"
#include "engine/panel/FrontPanel.h"
#include "layout/PanelLayout.h"
#include "ui/CounterView.h"
#include "ui/NumberBox.h"
#include "ui/PanelWidgets.h"
#include "ui/PictureView.h"

namespace tactavo {

NumericEntry::NumericEntry(QWidget& window, const PanelWidgets& widgets, const FrontPanel& panel, PanelInput& input)
    : QObject(&window), window_(window), boxParent_(*widgets.panelPicture->parentWidget()), input_(input)
{
    connect(widgets.panelPicture, &SkinWidget::clicked, this, &NumericEntry::onPanelClicked);
    connect(&input_, &PanelInput::numberEntryWanted, this, &NumericEntry::openEntry);

    fields_ = {
        {widgets.tempoCounter, &panel.tempoCounter, PanelControl::TempoCounter},
        {widgets.trainerStartCounter, &panel.trainerStartCounter, PanelControl::TrainerStartCounter},
        {widgets.trainerPeakCounter, &panel.trainerPeakCounter, PanelControl::TrainerPeakCounter},
        {widgets.trainerFinalCounter, &panel.trainerFinalCounter, PanelControl::TrainerFinalCounter},
        {widgets.trainerMinutesCounter, &panel.trainerMinutesCounter, PanelControl::TrainerMinutesCounter},
    };
    // A press with any mouse button asks for the entry.
    for (const Field& field : fields_)
        connect(field.view, &SkinWidget::pressed, this, [this, &field] { input_.press(field.control); });
}

bool NumericEntry::open() const
{
    return box_ && box_->isVisible();
}

// Made when first wanted: a line edit lays out its text as it is made, which loads the
// font system, and a panel that is never typed on need not have it.
NumberBox& NumericEntry::box()
{
    if (!box_) {
        box_ = new NumberBox(&boxParent_);
        box_->resize(layout::entryBox);
        box_->hide();
        box_->setAccessibleName(QStringLiteral("number entry")); // then named after the counter it opens on
        connect(box_, &NumberBox::keyPressed, this, &NumericEntry::onBoxKey);
    }
    return *box_;
}

void NumericEntry::openEntry(PanelControl control)
{
    for (const Field& field : fields_) {
        if (field.control != control)
            continue;
        target_ = &field;
        NumberBox& entry = box();
        entry.move(field.view->pos());
        entry.setValue(static_cast<int>(field.counter->value()));
        entry.setAccessibleName(field.view->accessibleName());
        entry.show();
        entry.raise();
        entry.setFocus();
        entry.selectAll();
    }
}

void NumericEntry::onBoxKey(int key)
{
    if (key == Qt::Key_Escape) {
        close();
        return;
    }
    commit();
}

void NumericEntry::close()
{
    if (box_)
        box_->hide();
    window_.setFocus();
}

void NumericEntry::reclaimKeyboard()
{
    window_.activateWindow();
    if (open())
        box_->setFocus();
    else
        window_.setFocus();
}

void NumericEntry::onPanelClicked()
{
    if (open())
        commit();
}

// A text that is no number sets nothing and leaves the box open as it is, to be mended
// or put away.
void NumericEntry::commit()
{
    const std::optional<int> typed = box_->value();
    if (!typed)
        return;
    close();
    if (target_)
        input_.enterNumber(target_->control, *typed);
}

} // namespace tactavo
