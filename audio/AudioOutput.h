#pragma once

#include "audio/AudioLinks.h"
#include "audio/BlockHeader.h"
#include "audio/BlockPool.h"
#include "audio/CompletionQueue.h"
#include "audio/ObserverLink.h"
#include "audio/OutputDevice.h"
#include "audio/SubjectLink.h"
#include "audio/WaveFormat.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tactavo {

using OutputEvent = std::function<void(QObject* sender)>;
using BlockPlayedEvent = std::function<void(QObject* sender, const uint8_t* data, int32_t size)>;

// An audio output on an output device: each written block is copied into a pool buffer
// and queued; when the device has played it, OnAudioPlayed reports it (on the thread
// that built the output, once, in writing order) and the buffer goes back to the pool.
// Every block it has played also goes to the components that observe it, and it can
// itself follow another output (AudioSource), writing each block that one has played.
// The owner (the QObject parent) frees the output.
class AudioOutput : public QObject, public AudioLinks {
public:
    explicit AudioOutput(QObject* owner = nullptr);
    ~AudioOutput() override;

    // Opens the device and becomes active; nothing when already active.
    void Open();
    // Stops the device, discards every block it holds and becomes inactive.
    void Close();
    bool Active() const { return active_; }
    void SetActive(bool value);
    // The owner calls this when it has finished building itself.
    void Loaded();

    // Queues a copy of size bytes at data; the caller may reuse its bytes at once.
    void Write(const void* data, int32_t size);

    bool AutoOpen() const { return autoOpen_; }
    void SetAutoOpen(bool value) { autoOpen_ = value; }
    // Blocks held back after each open and then written together; takes effect at the
    // next open.
    uint8_t BufferCount() const { return bufferCount_; }
    void SetBufferCount(uint8_t value) { bufferCount_ = value; }
    // Past the pre-buffer, a write is dropped while this many blocks are queued at the
    // device; 0: no limit.
    uint32_t MaximumBuffers() const { return maximumBuffers_; }
    void SetMaximumBuffers(uint32_t value);
    WaveFormat& Format() { return format_; }
    void SetFormat(const WaveFormat& value) { format_.Assign(value); }
    bool Paused() const { return paused_; }
    void SetPaused(bool value);
    // The identifier the device is opened with (the default device), also when closed.
    int8_t DeviceId() const { return deviceId_; }
    // The open stream; 0 when closed.
    StreamHandle Stream() const { return stream_; }
    // What the output plays, as the desktop's mixer shows it; taken at the next open.
    const std::string& StreamName() const { return streamName_; }
    void SetStreamName(std::string name) { streamName_ = std::move(name); }
    // The device the next open uses; without one, the process-wide outputDevice().
    void SetDevice(OutputDevice& device);

    // Both links are gone once destruction has begun.
    QObject* AudioSource() const { return observerLink_ ? observerLink_->Subject() : nullptr; }
    void SetAudioSource(QObject* source);
    AudioSubject* Subject() override { return subjectLink_.get(); }
    AudioObserver* Observer() override { return observerLink_.get(); }

    // Where the device's finished-block reports arrive, on the thread that built the
    // output.
    CompletionQueue& Completions() { return completions_; }

    OutputEvent AfterClose;
    OutputEvent AfterOpen;
    OutputEvent BeforeClose;
    OutputEvent BeforeOpen;
    BlockPlayedEvent OnAudioPlayed;
    ObserverErrorEvent OnObserverError;

private:
    void OpenDevice();
    void CloseDevice();
    void CheckActive() const;
    void CheckInactive() const;
    // A zeroed header from the pool, listed in headers_.
    BlockHeader* NewHeader();
    void WriteHeader(BlockHeader* header);
    void ReleaseHeader(BlockHeader* header);
    void OnBlockDone(const BlockDone& done);
    void HeaderDone(BlockHeader* header);
    void AudioPlayed(const uint8_t* data, int32_t size);
    bool holds(const BlockHeader* header) const;
    void check(AudioResult code, const char* context) const;

    bool active_ = false;
    bool autoOpen_ = true;
    uint8_t bufferCount_ = 0;
    uint32_t maximumBuffers_ = 0;
    WaveFormat format_;
    BlockPool pool_;
    std::vector<BlockHeader*> headers_;
    std::vector<BlockHeader*> pending_;
    uint8_t prebufferLeft_ = 0;
    uint32_t queued_ = 0;
    int8_t deviceId_ = DefaultDevice;
    bool paused_ = false;
    StreamHandle stream_ = 0;
    OutputDevice* device_ = nullptr;
    OutputDevice* assignedDevice_ = nullptr;
    uint64_t openTag_ = 0;
    std::string streamName_ = "Tactavo";
    CompletionQueue completions_;
    std::unique_ptr<ObserverLink> observerLink_;
    std::unique_ptr<SubjectLink> subjectLink_;
};

} // namespace tactavo
