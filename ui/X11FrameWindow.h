#pragma once

#include <QImage>
#include <QList>

#include <cstdint>
#include <memory>
#include <vector>

class QWidget;
struct xcb_connection_t;

namespace tactavo {

// A window of the X server's own over a view of the panel, showing one of the view's
// frames, which the server keeps: a change of frame is two small requests, with no
// pixels sent and nothing repainted by the program, and the server draws the frame again
// by itself whenever it is uncovered. Pointer input passes through to the panel. Only
// for opaque frames, over a place the panel never draws anything else on.
class X11FrameWindow {
public:
    // Null unless the view's window is on an X server that takes the frames' pixels as
    // they are (32 bits a pixel, blue first, in a window of depth 24 or 32).
    static std::unique_ptr<X11FrameWindow> over(const QWidget& view, const QList<QImage>& frames);
    ~X11FrameWindow();
    X11FrameWindow(const X11FrameWindow&) = delete;
    X11FrameWindow& operator=(const X11FrameWindow&) = delete;

    void show(int frame);
    void hide();
    // The device pixel ratio the frames were drawn at.
    qreal ratio() const { return ratio_; }

private:
    X11FrameWindow(xcb_connection_t* connection, uint32_t window, qreal ratio);

    xcb_connection_t* connection_;
    uint32_t window_;
    qreal ratio_;
    std::vector<uint32_t> pixmaps_;
    int shown_ = -1;
    bool mapped_ = false;
};

} // namespace tactavo
