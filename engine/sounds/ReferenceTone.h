#pragma once

#include <QByteArray>

#include <span>

namespace tactavo {

// The built-in 440 Hz reference tone: a RIFF WAVE image (18-byte format chunk, samples at
// byte 46) of 22050 samples, exactly 220 periods, so that it loops without a click.
class ReferenceTone {
public:
    ReferenceTone();

    std::span<const char> image() const;
    std::span<const char> samples() const;

private:
    QByteArray image_;
    std::span<const char> samples_;
};

} // namespace tactavo
