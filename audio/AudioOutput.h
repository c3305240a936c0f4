#pragma once

#include "audio/BlockHeader.h"
#include "audio/BlockPool.h"
#include "audio/CompletionQueue.h"
#include "audio/OutputDevice.h"
#include "audio/WaveFormat.h"
#include "audio/links/AudioLinks.h"
#include "audio/links/ObserverLink.h"
#include "audio/links/SubjectLink.h"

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
// and queued; when the device has played it, onAudioPlayed reports it (on the thread
// that built the output, once, in writing order) and the buffer goes back to the pool.
// Every block it has played also goes to the components that observe it, and it can
// itself follow another output (audioSource()), writing each block that one has played.
// The owner (the QObject parent) frees the output.
class AudioOutput : public QObject, public AudioLinks {
public:
    explicit AudioOutput(QObject* owner = nullptr);
    ~AudioOutput() override;

    // Opens the device and becomes active; nothing when already active.
    void open();
    // Stops the device, discards every block it holds and becomes inactive.
    void close();
    bool active() const { return active_; }
    void setActive(bool value);
    // The owner calls this when it has finished building itself.
    void loaded();

    // Queues a copy of size bytes at data; the caller may reuse its bytes at once.
    void write(const void* data, int32_t size);

    bool autoOpen() const { return autoOpen_; }
    void setAutoOpen(bool value) { autoOpen_ = value; }
    // Blocks held back after each open and then written together; takes effect at the
    // next open.
    uint8_t bufferCount() const { return bufferCount_; }
    void setBufferCount(uint8_t value) { bufferCount_ = value; }
    // Past the pre-buffer, a write is dropped while this many blocks are queued at the
    // device; 0: no limit.
    uint32_t maximumBuffers() const { return maximumBuffers_; }
    void setMaximumBuffers(uint32_t value);
    WaveFormat& format() { return format_; }
    void setFormat(const WaveFormat& value) { format_.assign(value); }
    bool paused() const { return paused_; }
    void setPaused(bool value);
    // The identifier the device is opened with (the default device), also when closed.
    int8_t deviceId() const { return deviceId_; }
    // The open stream; 0 when closed.
    StreamHandle stream() const { return stream_; }
    // What the output plays, as the desktop's mixer shows it; taken at the next open.
    const std::string& streamName() const { return streamName_; }
    void setStreamName(std::string name) { streamName_ = std::move(name); }
    // The device the next open uses; without one, the process-wide outputDevice().
    void setDevice(OutputDevice& device);

    // Both links are gone once destruction has begun.
    QObject* audioSource() const { return observerLink_ ? observerLink_->subject() : nullptr; }
    void setAudioSource(QObject* source);
    AudioSubject* subject() override { return subjectLink_.get(); }
    AudioObserver* observer() override { return observerLink_.get(); }

    // Where the device's finished-block reports arrive, on the thread that built the
    // output.
    CompletionQueue& completions() { return completions_; }

    OutputEvent afterClose;
    OutputEvent afterOpen;
    OutputEvent beforeClose;
    OutputEvent beforeOpen;
    BlockPlayedEvent onAudioPlayed;
    ObserverErrorEvent onObserverError;

private:
    void openDevice();
    void closeDevice();
    void checkActive() const;
    void checkInactive() const;
    // A zeroed header from the pool, listed in headers_.
    BlockHeader* newHeader();
    void writeHeader(BlockHeader* header);
    void releaseHeader(BlockHeader* header);
    void blockDone(const BlockDone& done);
    void headerDone(BlockHeader* header);
    void audioPlayed(const uint8_t* data, int32_t size);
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
    int8_t deviceId_ = defaultDevice;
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
