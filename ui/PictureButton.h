#pragma once

#include "SkinWidget.h"

#include "Artwork.h"

// A press button drawn from a picture pair: the pressed picture while the left
// mouse button is held on it.
class PictureButton : public SkinWidget {
    Q_OBJECT
public:
    PictureButton(const artwork::ButtonPictures& pictures, const QRect& place, QWidget* parent);

protected:
    void draw(QPainter& painter) override;

private:
    artwork::ButtonPictures pictures_;
};
