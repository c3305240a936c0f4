#pragma once

#include "ui/SkinWidget.h"

#include <QImage>
#include <QList>

namespace tactavo {

class Strip;

// Shows the frame of a picture strip that its model selects, and hides with it.
class StripView : public SkinWidget {
    Q_OBJECT
public:
    StripView(const Strip& model, const QList<QImage>& frames, QPoint topLeft, QWidget* parent);

protected:
    void draw(QPainter& painter) override;

private:
    void follow();

    const Strip& model_;
    QList<QImage> frames_;
};

} // namespace tactavo
