#pragma once

#include "ui/SkinWidget.h"

#include <QImage>

namespace tactavo {

class LevelBar;

// The volume bar: the leftmost width() columns of its tick picture, unscaled.
class LevelBarView : public SkinWidget {
    Q_OBJECT
public:
    LevelBarView(const LevelBar& model, const QImage& ticks, QPoint topLeft, QWidget* parent);

protected:
    void draw(QPainter& painter) override;

private:
    void follow();

    const LevelBar& model_;
    QImage ticks_;
};

} // namespace tactavo
