#include "engine/BeatScheduler.h"

#include "engine/sounds/BeatOutputFormat.h"

#include <QCoreApplication>

namespace tactavo {

BeatScheduler::BeatScheduler(OutputDevice& device, const Settings& settings, BeatSounds& sounds,
                             PanelPictures& pictures)
    : settings_(settings), sounds_(sounds), pictures_(pictures)
{
    output_.setDevice(device);
    output_.setFormat(beatOutputFormat());
    output_.setStreamName("Click track");
    output_.onAudioPlayed = [this](QObject*, const uint8_t*, int32_t) { onBeatBlockPlayed(); };
}

void BeatScheduler::openOutput()
{
    output_.loaded();
}

void BeatScheduler::reopenOutput()
{
    output_.open();
}

void BeatScheduler::silence()
{
    output_.close();
}

void BeatScheduler::stop()
{
    pictures_.hideBeat();
    silence();
}

void BeatScheduler::start(int primingSteps, Preparation preparation)
{
    preparation_ = preparation;
    sounds_.prepareBeatSounds(settings_.tuplet);
    // The first beat is about to play.
    beatPlaying_ = 0;
    pendulumSwing_ = 0;
    upperLeftNext_ = false;
    pictures_.showBeatStart(settings_.meter);
    // Paints the indicators; notifications of blocks queued before the output last
    // closed arrive here while it is inactive, and so change nothing.
    QCoreApplication::processEvents();
    output_.open();
    beatPosition_ = settings_.meter > 1 ? 1 : 0;
    for (int step = 0; step < primingSteps; ++step) {
        if (preparation_ == Preparation::EveryBlock)
            sounds_.prepareBeatSounds(settings_.tuplet);
        primingStep();
    }
}

// The device has played a block: the indicators move on to the beat now playing and
// the next block is queued.
void BeatScheduler::onBeatBlockPlayed()
{
    beatPlaying_ = (beatPlaying_ + 1) % settings_.meter;
    pendulumSwing_ = pendulumSwing_ == 0 ? 1 : 0;
    pictures_.showBeat(settings_.meter, beatPlaying_, pendulumSwing_, upperLeftNext_);
    if (settings_.meter == 1)
        upperLeftNext_ = !upperLeftNext_;

    if (preparation_ == Preparation::EveryBlock)
        sounds_.prepareBeatSounds(settings_.tuplet);
    writeNextBlock();
}

// The accent opens the measure; with one beat per measure every block is plain.
void BeatScheduler::writeNextBlock()
{
    write(beatPosition_ == 1 ? sounds_.accentBlock() : sounds_.plainBlock());
    advanceBeatPosition();
}

void BeatScheduler::write(std::span<const char> block)
{
    output_.write(block.data(), static_cast<int32_t>(block.size()));
}

void BeatScheduler::advanceBeatPosition()
{
    ++beatPosition_;
    if (beatPosition_ == settings_.meter + 1)
        beatPosition_ = 1;
    if (settings_.meter == 1)
        beatPosition_ = 0;
}

// A step that starts a measure writes its accent and the first plain beat.
void BeatScheduler::primingStep()
{
    if (beatPosition_ == 1) {
        write(sounds_.accentBlock());
        ++beatPosition_;
    }
    write(sounds_.plainBlock());
    advanceBeatPosition();
}

} // namespace tactavo
