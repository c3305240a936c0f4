#pragma once

#include "CompletionQueue.h"
#include "TkaWaveFormat.h"
#include "WaveHeader.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <vector>

using TNotifyEvent = std::function<void(QObject* Sender)>;

// The base of the audio components: the Active state with its open/close protocol and
// events, opening when the owner has finished loading, the format, and the block pool
// that the device buffers come from. The owner (the QObject parent) frees the component.
class TkaAudioIO : public QObject {
public:
    explicit TkaAudioIO(QObject* owner = nullptr);
    ~TkaAudioIO() override;

    // Opens the device and becomes active; nothing when already active.
    void Open();
    // Stops the device, discards every block it holds and becomes inactive.
    void Close();
    bool Active() const { return active_; }
    void SetActive(bool value);

    // The owner calls this when it has finished building itself.
    virtual void Loaded();

    // Where the device's finished-block reports arrive (on the thread that built the
    // component).
    CompletionQueue& NotifyWindow() { return notifyWindow_; }

protected:
    bool AutoOpen() const { return autoOpen_; }
    void SetAutoOpen(bool value) { autoOpen_ = value; }
    uint8_t BufferCount() const { return bufferCount_; }
    void SetBufferCount(uint8_t value) { WriteBufferCount(value); }
    TkaWaveFormat& Format() { return format_; }
    void SetFormat(const TkaWaveFormat& value) { format_.Assign(value); }

    virtual void OpenDevice() = 0;
    virtual void CloseDevice() = 0;
    // Takes effect at the next open.
    virtual void WriteBufferCount(uint8_t value);
    virtual void WndProc(const WaveDone& done);

    void CheckActive() const;
    void CheckInactive() const;

    // Best fit from the released blocks (only one shorter than twice the request
    // qualifies), else new memory. The address stays valid until FreeAllBlocks.
    uint8_t* AllocBlock(int32_t size);
    void ReleaseBlock(uint8_t* block);
    // Gives all pool memory back at once; every block handed out is invalid after it.
    void FreeAllBlocks();
    // A zeroed header from the pool, listed in Headers.
    WaveHeader* AllocHeader();

    std::vector<WaveHeader*>& Headers() { return headers_; }
    const std::vector<WaveHeader*>& Headers() const { return headers_; }

    TNotifyEvent AfterClose;
    TNotifyEvent AfterOpen;
    TNotifyEvent BeforeClose;
    TNotifyEvent BeforeOpen;

private:
    static int32_t blockLength(const uint8_t* block);

    bool active_ = false;
    bool autoOpen_ = true;
    std::vector<uint8_t*> freeBlocks_;
    uint8_t bufferCount_ = 4;
    TkaWaveFormat format_;
    std::vector<WaveHeader*> headers_;
    std::vector<void*> blocks_;
    CompletionQueue notifyWindow_;
};
