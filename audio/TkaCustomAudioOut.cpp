#include "TkaCustomAudioOut.h"

#include "AudioConsts.h"
#include "CheckMMError.h"
#include "EACMAudioOutError.h"

#include <algorithm>
#include <cstring>

TkaCustomAudioOut::TkaCustomAudioOut(QObject* owner)
    : TkaAbstractAudioOut(owner)
{
}

// Closing needs this class's device, so it happens here rather than in the base. A
// destructor cannot report a failure: a close that fails here is dropped.
TkaCustomAudioOut::~TkaCustomAudioOut()
{
    FreeLinks();
    try {
        SetActive(false);
    } catch (const EACMError&) {
    }
}

void TkaCustomAudioOut::SetMaximumBuffers(uint32_t value)
{
    CheckInactive();
    maximumBuffers_ = value;
}

void TkaCustomAudioOut::SetDriver(WaveOutDriver& driver)
{
    CheckInactive();
    assignedDriver_ = &driver;
}

void TkaCustomAudioOut::check(MMRESULT code, const char* context) const
{
    CheckMMError<EACMAudioOutError>(code, context);
}

void TkaCustomAudioOut::OpenDevice()
{
    queued_ = 0;
    waveOut_ = 0;
    prebufferLeft_ = BufferCount();
    ++openTag_;
    int32_t device = deviceId_;
    uint32_t flags = CALLBACK_WINDOW;
    if (deviceId_ == WAVE_MAPPER && Format().FormatTag() != TkaWaveFormat::PcmTag) {
        flags |= WAVE_MAPPED;
        device = 0;
    }
    driver_ = assignedDriver_ ? assignedDriver_ : &waveOutDriver();
    check(driver_->Open(waveOut_, device, Format(), NotifyWindow(), flags, streamName_.c_str()), AudioConsts::OpenOutput);
    paused_ = false;
}

void TkaCustomAudioOut::CloseDevice()
{
    check(driver_->Reset(waveOut_), AudioConsts::CloseOutput);
    while (!pending_.empty())
        ReleaseHeader(pending_.back());
    while (!Headers().empty())
        ReleaseHeader(Headers().back());
    check(driver_->Close(waveOut_), AudioConsts::CloseOutput);
    waveOut_ = 0;
    paused_ = false;
}

void TkaCustomAudioOut::Write(const void* data, int32_t size)
{
    CheckActive();
    if (size == 0)
        return;
    if (prebufferLeft_ == 0 && maximumBuffers_ != 0 && queued_ >= maximumBuffers_)
        return;
    WaveHeader* header = AllocHeader();
    header->lpData = AllocBlock(size);
    std::memcpy(header->lpData, data, size_t(size));
    header->dwBufferLength = uint32_t(size);
    header->openTag = openTag_;
    check(driver_->PrepareHeader(waveOut_, *header), AudioConsts::PrepareOutputHeader);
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

void TkaCustomAudioOut::WriteHeader(WaveHeader* header)
{
    check(driver_->Write(waveOut_, *header), AudioConsts::PlayBuffer);
    ++queued_;
}

bool TkaCustomAudioOut::holds(const WaveHeader* header) const
{
    const auto& headers = Headers();
    return std::find(headers.begin(), headers.end(), header) != headers.end()
        || std::find(pending_.begin(), pending_.end(), header) != pending_.end();
}

void TkaCustomAudioOut::ReleaseHeader(WaveHeader* header)
{
    if (!holds(header))
        return;
    check(driver_->UnprepareHeader(waveOut_, *header), AudioConsts::UnprepareOutputHeader);
    auto& headers = Headers();
    headers.erase(std::remove(headers.begin(), headers.end(), header), headers.end());
    pending_.erase(std::remove(pending_.begin(), pending_.end(), header), pending_.end());
    ReleaseBlock(header->lpData);
    ReleaseBlock(reinterpret_cast<uint8_t*>(header));
}

// Reports from an earlier open belong to blocks a close has already discarded (their
// memory may since hold new headers): they are dropped whole, Queued included.
void TkaCustomAudioOut::WndProc(const WaveDone& done)
{
    if (done.openTag != openTag_ || !Active())
        return;
    struct CountDown {
        TkaCustomAudioOut* out;
        uint64_t tag;
        ~CountDown()
        {
            if (out->openTag_ == tag && out->queued_ > 0)
                --out->queued_;
        }
    } countDown{ this, done.openTag };
    HeaderDone(done.header);
}

void TkaCustomAudioOut::HeaderDone(WaveHeader* header)
{
    if (!holds(header))
        return;
    const uint64_t tag = openTag_;
    try {
        AudioPlayed(header->lpData, int32_t(header->dwBufferLength));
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

void TkaCustomAudioOut::AudioPlayed(const uint8_t* data, int32_t size)
{
    if (TkaAudioSubject* subject = SubjectLink())
        subject->NotifyObservers(subject, data, size);
    if (OnAudioPlayed)
        OnAudioPlayed(this, data, size);
}

void TkaCustomAudioOut::SetPaused(bool value)
{
    if (!Active())
        return;
    if (value)
        check(driver_->Pause(waveOut_), AudioConsts::PauseOutput);
    else
        check(driver_->Restart(waveOut_), AudioConsts::RestartOutput);
    paused_ = value;
}
