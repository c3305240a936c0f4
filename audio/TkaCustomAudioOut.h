#pragma once

#include "TkaAbstractAudioOut.h"
#include "WaveOutDriver.h"

#include <functional>
#include <string>
#include <vector>

using TBufferEvent = std::function<void(QObject* Sender, const uint8_t* AudioData, int32_t AudioDataSize)>;

// An output on the wave-out device: each written block is copied into a pool buffer and
// queued; when the device has played it, OnAudioPlayed reports it (on the GUI thread,
// once, in writing order) and the buffer goes back to the pool.
class TkaCustomAudioOut : public TkaAbstractAudioOut {
public:
    explicit TkaCustomAudioOut(QObject* owner = nullptr);
    ~TkaCustomAudioOut() override;

    void Write(const void* data, int32_t size) override;

    bool Paused() const { return paused_; }
    void SetPaused(bool value);
    // The identifier the device is opened with (the default device), also when closed.
    int8_t DeviceID() const { return deviceId_; }
    // The open stream; 0 when closed.
    HWAVEOUT WaveOut() const { return waveOut_; }
    // What the output plays, as the desktop's mixer shows it; taken at the next open.
    const std::string& StreamName() const { return streamName_; }
    void SetStreamName(std::string name) { streamName_ = std::move(name); }
    // The device the next open uses; without one, the process-wide waveOutDriver().
    void SetDriver(WaveOutDriver& driver);

protected:
    uint32_t MaximumBuffers() const { return maximumBuffers_; }
    void SetMaximumBuffers(uint32_t value);

    void OpenDevice() override;
    void CloseDevice() override;
    void WndProc(const WaveDone& done) override;
    virtual void AudioPlayed(const uint8_t* data, int32_t size);

    TBufferEvent OnAudioPlayed;

private:
    void WriteHeader(WaveHeader* header);
    void ReleaseHeader(WaveHeader* header);
    void HeaderDone(WaveHeader* header);
    bool holds(const WaveHeader* header) const;
    void check(MMRESULT code, const char* context) const;

    int8_t deviceId_ = WAVE_MAPPER;
    uint32_t maximumBuffers_ = 0;
    bool paused_ = false;
    std::vector<WaveHeader*> pending_;
    uint8_t prebufferLeft_ = 0;
    uint32_t queued_ = 0;
    HWAVEOUT waveOut_ = 0;
    WaveOutDriver* driver_ = nullptr;
    WaveOutDriver* assignedDriver_ = nullptr;
    uint64_t openTag_ = 0;
    std::string streamName_ = "Tactavo";
};
