#pragma once

#include <QWidget>

namespace tactavo {

// Base of every control on the panel: a picture that paints itself through draw(),
// takes no keyboard focus unless a control that is worked by keys asks for it, and reports the mouse the way the
// panel's handlers want it: press, move and release with the button and the position in its own pixels, and a click for
// a left press released inside it (the click comes first).
class SkinWidget : public QWidget {
    Q_OBJECT
public:
    explicit SkinWidget(QWidget* parent = nullptr);

    // The window system took the pointer from a press on the widget, to move the window,
    // and may keep the release to itself: the press ends here, as if released where it
    // was made.
    void endPressTakenBySystem();

signals:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void moved(QPoint pos);
    void clicked();
    void released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

protected:
    virtual void draw(QPainter& painter) = 0;
    // Draws the widget's pictures anew for the device pixel ratio it is painted at: called
    // before the first paint and whenever the ratio differs from the last one, as when the
    // window moves to a screen of another ratio, never on an ordinary repaint.
    virtual void drawPictures(qreal ratio) { Q_UNUSED(ratio); }
    // Whether the left button is held on the widget, for pictures that show it.
    bool leftHeld() const { return leftHeld_; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool leftHeld_ = false;
    QPoint leftPressedAt_;
    qreal picturesRatio_ = 0; // none drawn yet
};

} // namespace tactavo
