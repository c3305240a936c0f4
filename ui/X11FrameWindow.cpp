/*
 * Keeps each frame of a view as a pixmap on the X server and displays one by making it the
 * background of a child window laid over the view. over() checks that the server can take the
 * pixels, then creates the window, still unmapped, and uploads the frames; the index of a frame in
 * the list is the number show() takes. show() and hide() only swap the background and map or
 * unmap, so the pixmaps last until the destructor. Requests wait in xcb's buffer, which is why
 * each operation ends with a flush.
 */
#include "ui/X11FrameWindow.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace tactavo {

namespace {

// xcb allocates replies with malloc, so they go back through free; a failed request gives a null
// reply, for which unique_ptr calls no deleter.
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Whether pixels of the given depth are 32 bits each and a visual of the window's is
// red, green and blue in the usual places, as QImage's 32-bit formats hold them.
bool takesImagePixels(xcb_connection_t* c, uint8_t depth, xcb_visualid_t visual)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    bool fourBytes = false;
    // Depth does not settle the storage size: a server may pack depth 24 into 24 bits a pixel, so
    // its own format list is asked.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        fourBytes |= f.data->depth == depth && f.data->bits_per_pixel == 32;
    if (!fourBytes)
        return false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                    return v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff;
    return false;
}

} // namespace

std::unique_ptr<X11FrameWindow> X11FrameWindow::over(const QWidget& view, const QList<QImage>& frames)
{
    // The offscreen platform answers as X11 too, with no connection or one of its own.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb") || frames.isEmpty())
        return nullptr;
    xcb_connection_t* c = x11->connection();
    if (!c || xcb_connection_has_error(c))
        return nullptr;
    const QWidget* top = view.window();
    const auto parent = xcb_window_t(top->winId());
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, parent), nullptr),
                                                      &std::free);
    const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, parent), nullptr), &std::free);
    if (!geometry || !attributes || (geometry->depth != 24 && geometry->depth != 32)
        || !takesImagePixels(c, geometry->depth, attributes->visual))
        return nullptr;

    // A frame travels in one request, whose limit is counted in units of four bytes; the 32 leaves
    // room for the request's header. With a limit of 65535 units, 262140 bytes, a 300 by 200 frame
    // needs 240032 and passes, while 400 by 200 needs 320032 and gives null.
    qsizetype largest = 0;
    for (const QImage& frame : frames)
        largest = std::max(largest, frame.width() * qsizetype(4) * frame.height());
    if (uint64_t(largest) + 32 > uint64_t(xcb_get_maximum_request_length(c)) * 4)
        return nullptr;

    const QImage& first = frames.first();
    const qreal ratio = first.devicePixelRatio();
    // Qt's position is in logical units and X wants device pixels: x 101 at ratio 1.5 becomes 152.
    // The size needs no scaling, being the image's own.
    const QPoint at = view.mapTo(top, QPoint(0, 0));
    const auto window = xcb_generate_id(c);
    // No events chosen: the pointer's go on to the panel's window beneath.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, parent, int16_t(qRound(at.x() * ratio)),
                      int16_t(qRound(at.y() * ratio)), uint16_t(first.width()), uint16_t(first.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    std::unique_ptr<X11FrameWindow> shown(new X11FrameWindow(c, window, ratio));
    const auto gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, window, 0, nullptr);
    for (const QImage& frame : frames) {
        // Rows in this format are exactly four bytes times the width, without padding, as the
        // request expects.
        const QImage pixels = frame.convertToFormat(QImage::Format_RGB32);
        const auto pixmap = xcb_generate_id(c);
        // A background pixmap must have its window's depth, which the window copied from the
        // parent.
        xcb_create_pixmap(c, geometry->depth, pixmap, window, uint16_t(pixels.width()), uint16_t(pixels.height()));
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(pixels.width()), uint16_t(pixels.height()), 0,
                      0, 0, geometry->depth, uint32_t(pixels.sizeInBytes()), pixels.constBits());
        shown->pixmaps_.push_back(pixmap);
    }
    xcb_free_gc(c, gc);
    xcb_flush(c);
    return shown;
}

X11FrameWindow::X11FrameWindow(xcb_connection_t* connection, uint32_t window, qreal ratio)
    : connection_(connection), window_(window), ratio_(ratio)
{
}

// Nothing to undo once the application, and with it the connection, is gone.
X11FrameWindow::~X11FrameWindow()
{
    if (!qGuiApp)
        return;
    xcb_destroy_window(connection_, window_);
    for (const uint32_t pixmap : pixmaps_)
        xcb_free_pixmap(connection_, pixmap);
    xcb_flush(connection_);
}

void X11FrameWindow::show(int frame)
{
    if (frame < 0 || size_t(frame) >= pixmaps_.size())
        return;
    // Setting the background repaints nothing by itself; clearing does, and zero width and height
    // reach to the window's far edges. shown_ starts at -1, so the first valid frame always gets
    // set, before the window is mapped.
    if (frame != shown_) {
        const uint32_t background = pixmaps_[size_t(frame)];
        xcb_change_window_attributes(connection_, window_, XCB_CW_BACK_PIXMAP, &background);
        xcb_clear_area(connection_, 0, window_, 0, 0, 0, 0);
        shown_ = frame;
    }
    if (!mapped_) {
        xcb_map_window(connection_, window_);
        mapped_ = true;
    }
    xcb_flush(connection_);
}

void X11FrameWindow::hide()
{
    if (!mapped_)
        return;
    xcb_unmap_window(connection_, window_);
    // shown_ stays as it is, so showing the same frame again only maps the window.
    mapped_ = false;
    xcb_flush(connection_);
}

} // namespace tactavo
