#pragma once

#include "SkinWidget.h"

#include <QImage>

class LevelBar;

// The volume bar: the leftmost width() columns of its tick picture, unscaled.
class LevelBarView : public SkinWidget {
    Q_OBJECT
public:
    LevelBarView(LevelBar& model, const QImage& ticks, QPoint topLeft, QWidget* parent);

protected:
    void draw(QPainter& painter) override;

private:
    void follow();

    LevelBar& model_;
    QImage ticks_;
};
