#include "audio/AudioOutput.h"

#include "audio/AudioMessages.h"
#include "audio/AudioOutputError.h"
#include "audio/CheckResult.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tactavo {

AudioOutput::AudioOutput(QObject* owner)
    : QObject(owner), completions_([this](const BlockDone& done) { OnBlockDone(done); })
{
    observerLink_ = std::make_unique<ObserverLink>(this);
    observerLink_->OnReceive = [this](AudioSubject*, const uint8_t* data, int32_t size) {
        if (Active())
            Write(data, size);
    };
    subjectLink_ = std::make_unique<SubjectLink>(this, &format_);
    subjectLink_->OnObserverError = [this](AudioSubject* sender, AudioObserver* observer, const std::exception& e,
                                           bool& raise) {
        if (OnObserverError)
            OnObserverError(sender, observer, e, raise);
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
        SetActive(false);
    } catch (const AudioError&) {
    }
}

void AudioOutput::Open()
{
    if (active_)
        return;
    pool_.FreeAll();
    if (BeforeOpen)
        BeforeOpen(this);
    OpenDevice();
    active_ = true;
    if (AfterOpen)
        AfterOpen(this);
}

void AudioOutput::Close()
{
    if (!active_)
        return;
    if (BeforeClose)
        BeforeClose(this);
    CloseDevice();
    pool_.FreeAll();
    active_ = false;
    if (AfterClose)
        AfterClose(this);
}

void AudioOutput::SetActive(bool value)
{
    if (value == active_)
        return;
    if (value)
        Open();
    else
        Close();
}

void AudioOutput::Loaded()
{
    if (autoOpen_)
        SetActive(true);
}

void AudioOutput::CheckActive() const
{
    if (!active_)
        throw AudioIoError(AudioMessages::NotActive);
}

void AudioOutput::CheckInactive() const
{
    if (active_)
        throw AudioIoError(AudioMessages::IsActive);
}

void AudioOutput::SetMaximumBuffers(uint32_t value)
{
    CheckInactive();
    maximumBuffers_ = value;
}

void AudioOutput::SetDevice(OutputDevice& device)
{
    CheckInactive();
    assignedDevice_ = &device;
}

void AudioOutput::SetAudioSource(QObject* source)
{
    if (observerLink_)
        observerLink_->SetSubject(source);
}

void AudioOutput::check(AudioResult code, const char* context) const
{
    CheckResult<AudioOutputError>(code, context);
}

void AudioOutput::OpenDevice()
{
    queued_ = 0;
    stream_ = 0;
    prebufferLeft_ = bufferCount_;
    ++openTag_;
    int32_t device = deviceId_;
    uint32_t flags = ReportToQueue;
    if (deviceId_ == DefaultDevice && format_.FormatTag() != WaveFormat::PcmTag) {
        flags |= MappedFormat;
        device = 0;
    }
    device_ = assignedDevice_ ? assignedDevice_ : &outputDevice();
    check(device_->Open(stream_, device, format_, completions_, flags, streamName_.c_str()), AudioMessages::OpenOutput);
    paused_ = false;
}

void AudioOutput::CloseDevice()
{
    check(device_->Reset(stream_), AudioMessages::CloseOutput);
    while (!pending_.empty())
        ReleaseHeader(pending_.back());
    while (!headers_.empty())
        ReleaseHeader(headers_.back());
    check(device_->Close(stream_), AudioMessages::CloseOutput);
    stream_ = 0;
    paused_ = false;
}

BlockHeader* AudioOutput::NewHeader()
{
    auto* header = new (pool_.Acquire(int32_t(sizeof(BlockHeader)))) BlockHeader();
    headers_.push_back(header);
    return header;
}

void AudioOutput::Write(const void* data, int32_t size)
{
    CheckActive();
    if (size == 0)
        return;
    if (prebufferLeft_ == 0 && maximumBuffers_ != 0 && queued_ >= maximumBuffers_)
        return;
    BlockHeader* header = NewHeader();
    header->data = pool_.Acquire(size);
    std::memcpy(header->data, data, size_t(size));
    header->size = uint32_t(size);
    header->openTag = openTag_;
    check(device_->PrepareHeader(stream_, *header), AudioMessages::PrepareOutputHeader);
    if (prebufferLeft_ > 0) {
        pending_.push_back(header);
        --prebufferLeft_;
        return;
    }
    // A header leaves the pending list as soon as it is written, so a failure part way
    // never makes a later write send the same header twice.
    while (!pending_.empty()) {
        WriteHeader(pending_.front());
        pending_.erase(pending_.begin());
    }
    WriteHeader(header);
}

void AudioOutput::WriteHeader(BlockHeader* header)
{
    check(device_->Write(stream_, *header), AudioMessages::PlayBuffer);
    ++queued_;
}

bool AudioOutput::holds(const BlockHeader* header) const
{
    return std::find(headers_.begin(), headers_.end(), header) != headers_.end()
        || std::find(pending_.begin(), pending_.end(), header) != pending_.end();
}

void AudioOutput::ReleaseHeader(BlockHeader* header)
{
    if (!holds(header))
        return;
    check(device_->UnprepareHeader(stream_, *header), AudioMessages::UnprepareOutputHeader);
    headers_.erase(std::remove(headers_.begin(), headers_.end(), header), headers_.end());
    pending_.erase(std::remove(pending_.begin(), pending_.end(), header), pending_.end());
    pool_.Release(header->data);
    pool_.Release(reinterpret_cast<uint8_t*>(header));
}

// Reports from an earlier open belong to blocks a close has already discarded (their
// memory may since hold new headers): they are dropped whole, the count of queued blocks included.
void AudioOutput::OnBlockDone(const BlockDone& done)
{
    if (done.openTag != openTag_ || !Active())
        return;
    struct CountDown {
        AudioOutput* out;
        uint64_t tag;
        ~CountDown()
        {
            if (out->openTag_ == tag && out->queued_ > 0)
                --out->queued_;
        }
    } countDown{this, done.openTag};
    HeaderDone(done.header);
}

void AudioOutput::HeaderDone(BlockHeader* header)
{
    if (!holds(header))
        return;
    const uint64_t tag = openTag_;
    try {
        AudioPlayed(header->data, int32_t(header->size));
    } catch (...) {
        if (openTag_ == tag)
            ReleaseHeader(header);
        throw;
    }
    // A handler that closed (and perhaps reopened) has released the header already;
    // its address may now belong to a new one.
    if (openTag_ == tag)
        ReleaseHeader(header);
}

void AudioOutput::AudioPlayed(const uint8_t* data, int32_t size)
{
    if (subjectLink_)
        subjectLink_->NotifyObservers(subjectLink_.get(), data, size);
    if (OnAudioPlayed)
        OnAudioPlayed(this, data, size);
}

void AudioOutput::SetPaused(bool value)
{
    if (!Active())
        return;
    if (value)
        check(device_->Pause(stream_), AudioMessages::PauseOutput);
    else
        check(device_->Restart(stream_), AudioMessages::RestartOutput);
    paused_ = value;
}

} // namespace tactavo
