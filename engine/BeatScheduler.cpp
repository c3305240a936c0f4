#include "engine/BeatScheduler.h"

#include "engine/sounds/BeatOutputFormat.h"

#include <QCoreApplication>

namespace tactavo {

BeatScheduler::BeatScheduler(OutputDevice& device, const Settings& settings, BeatSounds& sounds,
                             FrontPanel& panel, BeatDigit& beatDigit)
    : settings_(settings), sounds_(sounds), panel_(panel), beatDigit_(beatDigit)
{
    output_.SetDevice(device);
    output_.SetFormat(beatOutputFormat());
    output_.SetStreamName("Click track");
    output_.OnAudioPlayed = [this](QObject*, const uint8_t*, int32_t) { onBeatBlockPlayed(); };
}

void BeatScheduler::openOutput()
{
    output_.Loaded();
}

void BeatScheduler::reopenOutput()
{
    output_.Open();
}

void BeatScheduler::silence()
{
    output_.Close();
}

void BeatScheduler::stop()
{
    beatDigit_.showSegments(0);
    upperLeftNext_ = true;
    panel_.beatNumber.setVisible(false);
    silence();
    panel_.pendulum.setVisible(false);
}

void BeatScheduler::start(int primingSteps, Preparation preparation)
{
    preparation_ = preparation;
    sounds_.prepareBeatSounds(settings_.tuplet);
    pendulumFrame_ = 0;
    showBeatStart();
    // Paints the indicators; notifications of blocks queued before the output last
    // closed arrive here while it is inactive, and so change nothing.
    QCoreApplication::processEvents();
    output_.Open();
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
    int beat = panel_.beatNumber.frame() + 1;
    if (beat == settings_.meter)
        beat = 0;
    panel_.beatNumber.setFrame(beat);

    if (settings_.meter > 1) {
        beatDigit_.showBeatNumber(static_cast<uint8_t>(beat + 1));
    } else {
        beatDigit_.showSegments(upperLeftNext_ ? BeatDigit::upperLeft : BeatDigit::upperRight);
        upperLeftNext_ = !upperLeftNext_;
    }

    pendulumFrame_ = pendulumFrame_ == 0 ? 1 : 0;
    panel_.pendulum.setFrame(pendulumFrame_);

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
    output_.Write(block.data(), static_cast<int32_t>(block.size()));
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

// The first beat is about to play: pendulum at rest, beat 1 (or the left bar) shown.
void BeatScheduler::showBeatStart()
{
    panel_.pendulum.setFrame(pendulumFrame_);
    panel_.pendulum.setVisible(true);
    if (settings_.meter > 1) {
        panel_.beatNumber.setFrame(0);
        panel_.beatNumber.setVisible(true);
        beatDigit_.showBeatNumber(1);
    } else {
        upperLeftNext_ = false;
        beatDigit_.showSegments(BeatDigit::upperLeft);
    }
}

} // namespace tactavo
