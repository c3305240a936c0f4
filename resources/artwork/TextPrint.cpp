/*
 * Turns a drawn text run into a cropped rectangle of alpha bytes, and those bytes back into
 * pixels. Capturing draws the run in white on a transparent layer and keeps only the area it
 * covers; stamping colours the bytes with an ink and lays them on the device unscaled. Between the
 * two a print can be stored as bytes and parsed again. Stamping walks the coverage by the
 * rectangle's size alone, so the two must agree.
 */
#include "TextPrint.h"

#include "Draw.h"

#include <QDataStream>
#include <QIODevice>
#include <QImage>

namespace tactavo::artwork {

namespace {
constexpr quint32 formatTag = 0x54505231; // "TPR1"
} // namespace

TextPrint TextPrint::capture(const QPainter& painter, const TextRun& run)
{
    const QPaintDevice* device = painter.device();
    // Size, ratio, hints and world transformation all follow the painter's device, so the letters
    // fall on the same device pixels here as they would there.
    QImage layer(device->width(), device->height(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(device->devicePixelRatioF());
    layer.fill(Qt::transparent);

    TextPrint print;
    print.key_ = run.key(painter);
    {
        QPainter p(&layer);
        p.setRenderHints(painter.renderHints());
        p.setWorldTransform(painter.worldTransform());
        p.setFont(draw::fitted(p, run.font));
        p.setPen(Qt::white);
        p.drawText(run.box, run.align, run.text, &print.bounds_);
    }

    // White over nothing leaves each pixel's coverage as its alpha.
    int left = layer.width(), top = layer.height(), right = -1, bottom = -1;
    // The limits start inverted, so the first covered pixel sets all four and a layer without any
    // leaves right at -1.
    for (int y = 0; y < layer.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    // A run that leaves no ink, such as one of spaces, still carries its key and bounds; its empty
    // pixels_ makes stamp do nothing.
    if (right < 0)
        return print;
    // Both corners are inclusive: left 3 and right 7 give a width of 5.
    print.pixels_ = QRect(QPoint(left, top), QPoint(right, bottom));
    print.coverage_.reserve(print.pixels_.width() * print.pixels_.height());
    for (int y = top; y <= bottom; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = left; x <= right; ++x)
            print.coverage_.append(char(qAlpha(row[x])));
    }
    return print;
}

bool TextPrint::stampable(const QPainter& painter, const QColor& ink)
{
    return ink.alpha() == 255 && painter.opacity() == 1
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

void TextPrint::stamp(QPainter& painter, const QColor& ink) const
{
    if (pixels_.isEmpty())
        return;
    // The ink at each pixel's coverage, premultiplied as the painter blends text, and laid
    // over the device's pixels one to one.
    QImage inked(pixels_.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb rgb = ink.rgb();
    const auto* coverage = reinterpret_cast<const uchar*>(coverage_.constData());
    for (int y = 0; y < inked.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(inked.scanLine(y));
        for (int x = 0; x < inked.width(); ++x)
            row[x] = qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), *coverage++));
    }
    painter.save();
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Replaces the caller's transformation and cancels the device ratio: at ratio 2, pixel 10
    // becomes logical 5, which lands on pixel 10 again.
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.drawImage(pixels_.topLeft(), inked);
    painter.restore();
}

QByteArray TextPrint::serialized() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // parse reads the fields in this same order.
    out << formatTag << key_ << pixels_ << bounds_ << coverage_;
    return bytes;
}

std::optional<TextPrint> TextPrint::parse(const QByteArray& bytes)
{
    QDataStream in(bytes);
    quint32 tag = 0;
    TextPrint print;
    in >> tag >> print.key_ >> print.pixels_ >> print.bounds_ >> print.coverage_;
    // A 5 by 3 rectangle needs exactly 15 bytes, and an empty one needs none.
    if (in.status() != QDataStream::Ok || tag != formatTag
        || print.coverage_.size() != qint64(qMax(0, print.pixels_.width()) * qMax(0, print.pixels_.height())))
        return std::nullopt;
    return print;
}

} // namespace tactavo::artwork
