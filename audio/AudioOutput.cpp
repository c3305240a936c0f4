/*
 * Copies each written block into pool memory, hands it to an output device and frees it once the
 * device reports it finished. A block goes from write, perhaps by way of the pre-buffer, to the
 * device, and comes back through the completion queue to blockDone, which tells the observers and
 * the event handler before the memory is released. Each open takes a new tag that its blocks
 * carry, so late reports and handlers that close or reopen the output cannot touch the wrong
 * block. The device must let go of its blocks before the pool is freed.
 */
#include "audio/AudioOutput.h"

#include "audio/AudioMessages.h"
#include "audio/AudioOutputError.h"
#include "audio/CheckResult.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tactavo {

AudioOutput::AudioOutput(QObject* owner)
    : QObject(owner), completions_([this](const BlockDone& done) { blockDone(done); })
{
    observerLink_ = std::make_unique<ObserverLink>(this);
    observerLink_->onReceive = [this](AudioSubject*, const uint8_t* data, int32_t size) {
        // write throws while inactive, so blocks that arrive from the source while this output is
        // closed are skipped instead.
        if (active())
            write(data, size);
    };
    subjectLink_ = std::make_unique<SubjectLink>(this, &format_);
    subjectLink_->onObserverError = [this](AudioSubject* sender, AudioObserver* observer, const std::exception& e,
                                           bool& raise) {
        // The handler is looked up at each error, so it can be set or replaced after construction.
        if (onObserverError)
            onObserverError(sender, observer, e, raise);
    };
}

// The links go before the device is closed: the observer first, so this output leaves
// its source's list before anything else goes. A destructor cannot report a failure: a
// close that fails here is dropped.
AudioOutput::~AudioOutput()
{
    observerLink_.reset();
    subjectLink_.reset();
    try {
        setActive(false);
    } catch (const AudioError&) {
    }
}

void AudioOutput::open()
{
    if (active_)
        return;
    pool_.freeAll();
    if (beforeOpen)
        beforeOpen(this);
    // Throws on failure, which leaves the output inactive and afterOpen uncalled.
    openDevice();
    active_ = true;
    if (afterOpen)
        afterOpen(this);
}

void AudioOutput::close()
{
    if (!active_)
        return;
    if (beforeClose)
        beforeClose(this);
    // Must come before the pool is freed, because the device works on headers and data that live
    // there. If it throws, the output stays active and afterClose is not called.
    closeDevice();
    pool_.freeAll();
    active_ = false;
    if (afterClose)
        afterClose(this);
}

void AudioOutput::setActive(bool value)
{
    if (value == active_)
        return;
    if (value)
        open();
    else
        close();
}

void AudioOutput::loaded()
{
    if (autoOpen_)
        setActive(true);
}

void AudioOutput::checkActive() const
{
    if (!active_)
        throw AudioIoError(AudioMessages::notActive);
}

void AudioOutput::checkInactive() const
{
    if (active_)
        throw AudioIoError(AudioMessages::isActive);
}

void AudioOutput::setMaximumBuffers(uint32_t value)
{
    checkInactive();
    maximumBuffers_ = value;
}

void AudioOutput::setDevice(OutputDevice& device)
{
    checkInactive();
    // Only the address is kept, so the device must outlive every open that uses it.
    assignedDevice_ = &device;
}

void AudioOutput::setAudioSource(QObject* source)
{
    if (observerLink_)
        observerLink_->setSubject(source);
}

void AudioOutput::check(AudioResult code, const char* context) const
{
    checkResult<AudioOutputError>(code, context);
}

void AudioOutput::openDevice()
{
    queued_ = 0;
    stream_ = 0;
    prebufferLeft_ = bufferCount_;
    // Changed before the device opens, so no report from an earlier open matches any more.
    ++openTag_;
    int32_t device = deviceId_;
    uint32_t flags = reportToQueue;
    // A format other than PCM on the default device is opened on firstDevice with the mapped flag;
    // deviceId_ itself stays as it was.
    if (deviceId_ == defaultDevice && format_.formatTag() != WaveFormat::pcmTag) {
        flags |= mappedFormat;
        device = firstDevice;
    }
    device_ = assignedDevice_ ? assignedDevice_ : &outputDevice();
    check(device_->open(stream_, device, format_, completions_, flags, streamName_.c_str()), AudioMessages::openOutput);
    paused_ = false;
}

void AudioOutput::closeDevice()
{
    check(device_->reset(stream_), AudioMessages::closeOutput);
    // A held-back header is in both lists, and releaseHeader takes it out of both, so the second
    // loop meets only headers not yet freed.
    while (!pending_.empty())
        releaseHeader(pending_.back());
    while (!headers_.empty())
        releaseHeader(headers_.back());
    check(device_->close(stream_), AudioMessages::closeOutput);
    stream_ = 0;
    paused_ = false;
}

BlockHeader* AudioOutput::newHeader()
{
    // Built in place in pool memory and later given back as raw bytes with no destructor call, so
    // BlockHeader must not come to need one.
    auto* header = new (pool_.acquire(int32_t(sizeof(BlockHeader)))) BlockHeader();
    headers_.push_back(header);
    return header;
}

void AudioOutput::write(const void* data, int32_t size)
{
    checkActive();
    if (size == 0)
        return;
    // The limit is tested once per write, before the held-back blocks go out. With bufferCount_ 3
    // and maximumBuffers_ 2, the fourth write finds queued_ at 0 and sends all four; further
    // writes are dropped without an error until queued_ is below 2.
    if (prebufferLeft_ == 0 && maximumBuffers_ != 0 && queued_ >= maximumBuffers_)
        return;
    BlockHeader* header = newHeader();
    header->data = pool_.acquire(size);
    std::memcpy(header->data, data, size_t(size));
    header->size = uint32_t(size);
    header->openTag = openTag_;
    check(device_->markPrepared(stream_, *header), AudioMessages::prepareOutputHeader);
    // With bufferCount_ 3 the first three writes stop here, and only the fourth starts playback.
    if (prebufferLeft_ > 0) {
        pending_.push_back(header);
        --prebufferLeft_;
        return;
    }
    // A header leaves the pending list as soon as it is written, so a failure part way
    // never makes a later write send the same header twice.
    while (!pending_.empty()) {
        writeHeader(pending_.front());
        pending_.erase(pending_.begin());
    }
    writeHeader(header);
}

void AudioOutput::writeHeader(BlockHeader* header)
{
    check(device_->write(stream_, *header), AudioMessages::playBuffer);
    ++queued_;
}

bool AudioOutput::holds(const BlockHeader* header) const
{
    // Compares addresses only and never reads through the pointer, so it can be asked about a
    // header already freed.
    return std::find(headers_.begin(), headers_.end(), header) != headers_.end()
        || std::find(pending_.begin(), pending_.end(), header) != pending_.end();
}

void AudioOutput::releaseHeader(BlockHeader* header)
{
    if (!holds(header))
        return;
    // If this throws, the header stays listed and its memory stays valid.
    check(device_->markUnprepared(stream_, *header), AudioMessages::unprepareOutputHeader);
    headers_.erase(std::remove(headers_.begin(), headers_.end(), header), headers_.end());
    pending_.erase(std::remove(pending_.begin(), pending_.end(), header), pending_.end());
    // The data goes first, since its address is read from the header freed next.
    pool_.release(header->data);
    pool_.release(reinterpret_cast<uint8_t*>(header));
}

// Reports from an earlier open belong to blocks a close has already discarded (their
// memory may since hold new headers): they are dropped whole, the count of queued blocks included.
void AudioOutput::blockDone(const BlockDone& done)
{
    if (done.openTag != openTag_ || !active())
        return;
    // Counts down on leaving, also when a handler throws. Until then the finished block still
    // counts: with a limit of 2 and 2 queued, a write made inside the handler is dropped. The tag
    // test spares the fresh count of a reopened output.
    struct CountDown {
        AudioOutput* out;
        uint64_t tag;
        ~CountDown()
        {
            if (out->openTag_ == tag && out->queued_ > 0)
                --out->queued_;
        }
    } countDown{this, done.openTag};
    headerDone(done.header);
}

void AudioOutput::headerDone(BlockHeader* header)
{
    if (!holds(header))
        return;
    // A close alone keeps the tag but empties the lists, so releaseHeader then does nothing; a
    // reopen changes the tag.
    const uint64_t tag = openTag_;
    try {
        audioPlayed(header->data, int32_t(header->size));
    } catch (...) {
        if (openTag_ == tag)
            releaseHeader(header);
        throw;
    }
    // A handler that closed (and perhaps reopened) has released the header already;
    // its address may now belong to a new one.
    if (openTag_ == tag)
        releaseHeader(header);
}

void AudioOutput::audioPlayed(const uint8_t* data, int32_t size)
{
    // The bytes go back to the pool after these calls, so a receiver that needs them later must
    // copy them.
    if (subjectLink_)
        subjectLink_->notifyObservers(subjectLink_.get(), data, size);
    if (onAudioPlayed)
        onAudioPlayed(this, data, size);
}

void AudioOutput::setPaused(bool value)
{
    if (!active())
        return;
    if (value)
        check(device_->pause(stream_), AudioMessages::pauseOutput);
    else
        check(device_->restart(stream_), AudioMessages::restartOutput);
    // Reached only when the device accepted the change, so a failed call leaves the old state.
    paused_ = value;
}

} // namespace tactavo
