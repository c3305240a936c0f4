#include "ui/NumericEntry.h"

#include "ui/CounterView.h"
#include "ui/MainWindow.h"
#include "ui/NumberBox.h"
#include "layout/PanelLayout.h"
#include "ui/PictureView.h"

namespace tactavo {

NumericEntry::NumericEntry(MainWindow& window, Metronome& metronome)
    : QObject(&window), window_(window), metronome_(metronome)
{
    box_ = new NumberBox(window.panelPicture->parentWidget());
    box_->resize(layout::entryBox);
    box_->hide();
    box_->setAccessibleName(QStringLiteral("number entry"));   // then named after the counter it opens on
    connect(box_, &NumberBox::keyPressed, this, &NumericEntry::onBoxKey);
    connect(window.panelPicture, &SkinWidget::clicked, this, &NumericEntry::onPanelClicked);

    // A press with any mouse button opens the entry; the tempo's, only outside Auto mode.
    fields_ = {
        {window.tempoCounter, &metronome.panel().tempoCounter, [this](int64_t tempo) { metronome_.setTempo(tempo); },
         false},
        trainerField(window.trainerStartCounter, TrainerValue::StartTempo),
        trainerField(window.trainerPeakCounter, TrainerValue::PeakTempo),
        trainerField(window.trainerFinalCounter, TrainerValue::FinalTempo),
        trainerField(window.trainerMinutesCounter, TrainerValue::Minutes),
    };
    for (const Field& field : fields_) {
        connect(field.view, &SkinWidget::pressed, this, [this, &field] {
            if (field.opensInAutoMode || metronome_.mode() != Mode::Auto)
                openEntry(field);
        });
    }
}

NumericEntry::Field NumericEntry::trainerField(CounterView* view, TrainerValue value)
{
    return {view, &metronome_.panel().trainerCounter(value),
            [this, value](int64_t setting) { metronome_.setTrainerValue(value, setting); }, true};
}

bool NumericEntry::open() const
{
    return box_->isVisible();
}

void NumericEntry::openEntry(const Field& field)
{
    target_ = &field;
    box_->move(field.view->pos());
    box_->setValue(static_cast<int>(field.counter->value()));
    box_->setAccessibleName(field.view->accessibleName());
    box_->show();
    box_->raise();
    box_->setFocus();
    box_->selectAll();
}

void NumericEntry::onBoxKey(int key)
{
    if (key == Qt::Key_Escape) {
        box_->hide();
        window_.setFocus();
        return;
    }
    commit();
}

void NumericEntry::onPanelClicked()
{
    if (open())
        commit();
}

// A text that is no number sets nothing and leaves the box open as it is, to be mended
// or put away. A negative number, like any out of range, sets the nearest value the
// setting allows.
void NumericEntry::commit()
{
    const std::optional<int> typed = box_->value();
    if (!typed)
        return;
    const int value = *typed;
    box_->hide();
    window_.setFocus();
    metronome_.changeSetting([this, value] {
        if (target_)
            target_->set(value);
    });
}

} // namespace tactavo
