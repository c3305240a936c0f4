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
    queued_.clear();
}

void BeatScheduler::stop()
{
    pictures_.hideBeat();
    silence();
}

void BeatScheduler::start(int primingSteps, Preparation preparation, const std::optional<TrainerValues>& stepsFrom)
{
    preparation_ = preparation;
    plan_.start(settings_, stepsFrom);
    sounds_.prepareBeatSounds(settings_.tuplet);
    // The first beat is about to play.
    beatPlaying_ = 0;
    pendulumSwing_ = 0;
    // With a count-in the first ordinary beat lights the first segment.
    upperLeftNext_ = settings_.practice.countInBars > 0;
    pictures_.showBeatStart(settings_.meter);
    // Paints the indicators; notifications of blocks queued before the output last
    // closed arrive here while it is inactive, and so change nothing.
    QCoreApplication::processEvents();
    output_.open();
    queued_.clear();
    beatPosition_ = settings_.meter > 1 ? 1 : 0;
    depth_.start(primingSteps, settings_.meter);
    queueAhead();
    if (const PlannedBeat* now = heard(); now && now->countIn())
        showCountIn(*now);
}

// The device has played a block: the indicators move on to the beat now playing and
// the next block is queued.
void BeatScheduler::onBeatBlockPlayed()
{
    const PlannedBeat finished = queued_.pop();
    if (!finished.countIn())
        session_.hear(finished.bytes / 2);
    if (onBeatHeard && !queued_.empty()) {
        onBeatHeard(finished, queued_.front());
        if (!playing())
            return;
    }
    beatPlaying_ = (beatPlaying_ + 1) % settings_.meter;
    pendulumSwing_ = pendulumSwing_ == 0 ? 1 : 0;
    showHeard();
    queueAhead();
}

// The big digit's side segments swing only past the count-in.
void BeatScheduler::showHeard()
{
    if (const PlannedBeat* now = heard(); now && now->countIn()) {
        showCountIn(*now);
        return;
    }
    pictures_.showBeat(settings_.meter, beatPlaying_, pendulumSwing_, upperLeftNext_);
    if (settings_.meter == 1)
        upperLeftNext_ = !upperLeftNext_;
}

// The count-in counts down the beats left of its bar, or with one beat per measure its
// bars left.
void BeatScheduler::showCountIn(const PlannedBeat& now)
{
    const int meter = settings_.meter;
    pictures_.showCountIn(meter > 1 ? meter - now.beat : now.countInLeft, pendulumSwing_);
}

// The settings of this moment say which rule keeps the queue.
void BeatScheduler::queueAhead()
{
    const bool byTime = settings_.practice.inUse(settings_.meter);
    for (int written = 0; depth_.wantsAnother(queued_, byTime, written); ++written)
        writeNextBlock();
}

// Each block as the plan has it, prepared afresh first when the trainer runs.
void BeatScheduler::writeNextBlock()
{
    PlannedBeat planned = plan_.next(settings_, beatPosition_ > 0 ? beatPosition_ - 1 : 0);
    if (!planned.countIn() && session_.over(queued_.framesPastCountIn()))
        planned.sound = BeatLevel::Silent;
    if (preparation_ == Preparation::EveryBlock)
        sounds_.prepareBeatSounds(settings_.tuplet, planned.bytes);
    const std::span<const char> block = sounds_.block(planned.sound, planned.bytes);
    output_.write(block.data(), static_cast<int32_t>(block.size()));
    queued_.push(planned);
    advanceBeatPosition();
}

void BeatScheduler::advanceBeatPosition()
{
    ++beatPosition_;
    if (beatPosition_ == settings_.meter + 1)
        beatPosition_ = 1;
    if (settings_.meter == 1)
        beatPosition_ = 0;
}

} // namespace tactavo
