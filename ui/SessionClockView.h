#pragma once

#include "ui/SkinWidget.h"

#include <QImage>
#include <functional>
#include <optional>

namespace tactavo {

// The time left of a practice session on an LCD, in minutes and seconds; blank while no
// session runs.
class SessionClockView : public SkinWidget {
    Q_OBJECT
public:
    using SecondsLeft = std::function<std::optional<int32_t>()>;

    SessionClockView(SecondsLeft secondsLeft, const QRect& place, QWidget* parent);

    // "29:59", "180:00", or empty while no session runs.
    QString text() const;

protected:
    void drawPictures(qreal ratio) override;
    void draw(QPainter& painter) override;

private:
    SecondsLeft secondsLeft_;
    QImage glyphs_;
    QImage colon_;
};

} // namespace tactavo
