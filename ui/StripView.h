#pragma once

#include "ui/SkinWidget.h"
#include "ui/X11FrameWindow.h"

#include <QImage>
#include <QList>
#include <functional>
#include <memory>

namespace tactavo {

class Strip;

// Shows the frame of a picture strip that its model selects, and hides with it; the
// frames are drawn for the device pixel ratio the view is shown at.
class StripView : public SkinWidget {
    Q_OBJECT
public:
    using Render = std::function<QList<QImage>(qreal ratio)>;
    // Opaque frames of a view that nothing is drawn over may be kept by an X server,
    // which then shows a change of frame with no repaint at all.
    enum class Frames { Painted, KeptByTheServer };

    StripView(const Strip& model, Render render, const QRect& place, QWidget* parent, Frames frames = Frames::Painted);

protected:
    void drawPictures(qreal ratio) override;
    void draw(QPainter& painter) override;

private:
    void follow();

    const Strip& model_;
    Render render_;
    const Frames kept_;
    QList<QImage> frames_;
    std::unique_ptr<X11FrameWindow> serverFrames_;
};

} // namespace tactavo
