#pragma once

#include "SkinWidget.h"

#include <QImage>
#include <QList>

class Strip;

// Shows the frame of a picture strip that its model selects, and hides with it.
class StripView : public SkinWidget {
    Q_OBJECT
public:
    StripView(Strip& model, const QList<QImage>& frames, QPoint topLeft, QWidget* parent);

protected:
    void draw(QPainter& painter) override;

private:
    void follow();

    Strip& model_;
    QList<QImage> frames_;
};
