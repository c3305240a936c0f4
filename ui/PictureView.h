#pragma once

#include "ui/SkinWidget.h"

#include <QImage>

namespace tactavo {

// A fixed picture on the panel (the panel itself, the LCD's "vol" caption).
class PictureView : public SkinWidget {
    Q_OBJECT
public:
    PictureView(const QImage& picture, const QRect& place, QWidget* parent);

protected:
    void draw(QPainter& painter) override;

private:
    QImage picture_;
};

} // namespace tactavo
