#pragma once

#include "ui/FocusableControl.h"

#include <QImage>
#include <QList>
#include <functional>

namespace tactavo {

// An LCD picture that shows one of a few choices, the model's, and changes it: a click,
// Space or Enter moves on to the next (as the model cycles), Up to the one before and
// Down to the one after, without wrapping.
class ChoiceField : public FocusableControl {
    Q_OBJECT
public:
    using Render = std::function<QList<QImage>(qreal ratio)>;
    struct Choice {
        std::function<int()> current;
        int count;
        std::function<void(int)> set;
        std::function<void()> next;
    };

    // The frames are drawn with their top-left corner at framesAt, in place.
    ChoiceField(Choice choice, Render frames, QPoint framesAt, const QRect& place, QWidget* parent);

    int choice() const { return choice_.current(); }
    void next() { choice_.next(); }
    // Asks for that choice; one outside the choices, or the one shown, asks for nothing.
    void choose(int choice);

protected:
    void drawPictures(qreal ratio) override;
    void draw(QPainter& painter) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Choice choice_;
    Render render_;
    QPoint framesAt_;
    QList<QImage> frames_;
};

} // namespace tactavo
