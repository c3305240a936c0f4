/*
 * Loops a tone by keeping copies of its samples queued: play() writes the first queuedCopies, and
 * each onAudioPlayed call writes one more.
 */
#include "engine/sounds/TonePlayer.h"

#include "engine/sounds/BeatOutputFormat.h"
#include "engine/sounds/RiffImage.h"

namespace tactavo {

TonePlayer::TonePlayer(OutputDevice& device)
{
    out_.setDevice(device);
    out_.setAutoOpen(false);
    out_.setFormat(beatOutputFormat());
    out_.setStreamName("Reference tone");
    out_.onAudioPlayed = [this](QObject*, const uint8_t*, int32_t) { queueOne(); };
}

void TonePlayer::setSound(std::span<const char> image)
{
    const RiffImage riff(image);
    const auto data = image.subspan(riff.dataOffset(), riff.dataBytes());
    // Copied, so the image need not outlive this call.
    samples_.assign(data.begin(), data.end());
}

void TonePlayer::play()
{
    // Comes before the empty check, so play() closes the output even when there are no samples.
    stop();
    if (samples_.empty())
        return;
    out_.open();
    for (int copy = 0; copy < queuedCopies; ++copy)
        queueOne();
}

void TonePlayer::stop()
{
    out_.close();
}

void TonePlayer::queueOne()
{
    out_.write(samples_.data(), static_cast<int32_t>(samples_.size()));
}

} // namespace tactavo
