#include "audio/AlsaStream.h"

#include <alloca.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace tactavo {

namespace {

// Short periods and little buffered: a reset or a volume change is heard within a few
// periods, and a block written after an open reaches the server at once.
constexpr unsigned periodMicros = 5000;
constexpr unsigned bufferMicros = 40000;
constexpr unsigned maxFillMillis = 40;
// Above ordinary threads so a busy desktop does not starve the device, below the usual
// priority of a sound server's own threads. Where real-time scheduling is not
// permitted the feeder simply runs at normal priority.
constexpr int feederPriority = 3;
// A lost device is opened again this often, so it is back within a fraction of a
// second of its server, at the cost of a few wake-ups a second meanwhile.
constexpr int64_t retryNs = 200000000;

AudioResult openCode(int error)
{
    switch (-error) {
    // No card, no server to reach: nothing there to play on.
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ECONNREFUSED:
    case EHOSTDOWN:
        return AudioResult::NoDriver;
    case EBUSY:
        return AudioResult::Allocated;
    case ENOMEM:
        return AudioResult::NoMemory;
    default:
        return AudioResult::Error;
    }
}

} // namespace

AlsaStream::AlsaStream(const PcmLayout& layout, const std::atomic<OutputVolume>& volume)
    : layout_(layout), volume_(volume), feed_(layout)
{
}

AlsaStream::~AlsaStream()
{
    if (feeder_.joinable()) {
        send(Command::Quit);
        feeder_.join();
    }
    if (pcm_)
        alsa_.pcm_close(pcm_);
}

const char* AlsaStream::failure() const
{
    return alsa_.loaded() ? alsa_.strerror(error_) : alsa_.failure().c_str();
}

AudioResult AlsaStream::connect()
{
    if (!alsa_.loaded())
        return AudioResult::NoDriver;
    if (!wake_.valid())
        return AudioResult::NoMemory;
    AudioResult code = AudioResult::Ok;
    feeder_ = std::thread([this, &code] {
        // The connection is made from here, already at the feeder's priority, so the
        // threads the sound server's client library starts for it share that priority.
        const sched_param priority{feederPriority};
        pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);
        const AudioResult result = connectPcm();
        code = result; // connect's local: not to be read after the release
        commandDone_.release();
        if (result == AudioResult::Ok)
            run();
    });
    commandDone_.acquire();
    if (code != AudioResult::Ok)
        feeder_.join();
    return code;
}

AudioResult AlsaStream::connectPcm()
{
    error_ = alsa_.pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (error_ < 0) {
        pcm_ = nullptr;
        return openCode(error_);
    }
    const AudioResult code = configure();
    if (code != AudioResult::Ok) {
        alsa_.pcm_close(pcm_);
        pcm_ = nullptr;
        return code;
    }
    if (periodFrames_ > scratchCapacity_) {
        scratch_.reset(new uint8_t[periodFrames_ * layout_.frameBytes()]);
        scratchCapacity_ = periodFrames_;
    }
    return AudioResult::Ok;
}

AudioResult AlsaStream::configure()
{
    auto* hw = static_cast<snd_pcm_hw_params_t*>(alloca(alsa_.pcm_hw_params_sizeof()));
    std::memset(hw, 0, alsa_.pcm_hw_params_sizeof());
    alsa_.pcm_hw_params_any(pcm_, hw);
    const snd_pcm_format_t format = layout_.bytesPerSample == 1 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
    unsigned rate = layout_.rate;
    if (alsa_.pcm_hw_params_set_access(pcm_, hw, SND_PCM_ACCESS_RW_INTERLEAVED) < 0
        || alsa_.pcm_hw_params_set_format(pcm_, hw, format) < 0
        || alsa_.pcm_hw_params_set_channels(pcm_, hw, layout_.channels) < 0
        || alsa_.pcm_hw_params_set_rate(pcm_, hw, rate, 0) < 0)
        return AudioResult::BadFormat;
    unsigned period = periodMicros;
    unsigned buffer = bufferMicros;
    alsa_.pcm_hw_params_set_period_time_near(pcm_, hw, &period, nullptr);
    alsa_.pcm_hw_params_set_buffer_time_near(pcm_, hw, &buffer, nullptr);
    int error = error_ = alsa_.pcm_hw_params(pcm_, hw);
    if (error < 0)
        return error == -EINVAL ? AudioResult::BadFormat : openCode(error);
    alsa_.pcm_hw_params_get_period_size(hw, &periodFrames_, nullptr);
    alsa_.pcm_hw_params_get_buffer_size(hw, &bufferFrames_);

    // Some bridges hand out far more buffer than asked: only keep a little of it filled.
    const int64_t maxFill = int64_t(layout_.rate) * maxFillMillis / 1000;
    targetFill_ = std::min<int64_t>(int64_t(bufferFrames_), std::max<int64_t>(maxFill, int64_t(periodFrames_)));
    tickNs_ = std::clamp<long>(long(periodFrames_ * 1000000000ULL / layout_.rate / 2), 1000000L, 10000000L);

    auto* sw = static_cast<snd_pcm_sw_params_t*>(alloca(alsa_.pcm_sw_params_sizeof()));
    std::memset(sw, 0, alsa_.pcm_sw_params_sizeof());
    alsa_.pcm_sw_params_current(pcm_, sw);
    // Start only once the first fill is in, so the server never begins on a sliver of
    // data and runs dry right away.
    alsa_.pcm_sw_params_set_start_threshold(pcm_, sw, snd_pcm_uframes_t(targetFill_));
    alsa_.pcm_sw_params_set_avail_min(pcm_, sw, periodFrames_);
    error = error_ = alsa_.pcm_sw_params(pcm_, sw);
    if (error < 0)
        return openCode(error);
    error = error_ = alsa_.pcm_prepare(pcm_);
    return error < 0 ? openCode(error) : AudioResult::Ok;
}

int64_t AlsaStream::now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

int64_t AlsaStream::openToFirstWriteNs() const
{
    const int64_t written = firstWriteAt_.load(std::memory_order_acquire);
    return written == 0 ? -1 : written - beganAt_.load(std::memory_order_relaxed);
}

void AlsaStream::begin(CompletionQueue& target)
{
    beganAt_.store(now(), std::memory_order_relaxed);
    firstWriteAt_.store(0, std::memory_order_relaxed);
    guiTarget_ = &target;
    send(Command::Begin);
    open_ = true;
}

bool AlsaStream::queue(BlockHeader& header)
{
    if (!feed_.push(header))
        return false;
    wake_.signal();
    return true;
}

void AlsaStream::reset()
{
    send(Command::Reset);
}
void AlsaStream::pause()
{
    send(Command::Pause);
}
void AlsaStream::restart()
{
    send(Command::Restart);
}

void AlsaStream::end()
{
    send(Command::End);
    open_ = false;
}

void AlsaStream::send(Command command)
{
    command_.store(command, std::memory_order_release);
    wake_.signal();
    commandDone_.acquire();
}

void AlsaStream::run()
{
    pollfd wake{wake_.fd(), POLLIN, 0};
    for (;;) {
        const bool busy = feeding_ && !paused_ && (started_ || feed_.pending());
        // A lost device is waited for on the timeout alone: no tick runs meanwhile.
        const bool lost = !pcm_ && feeding_ && !paused_;
        const timespec tick{0, lost ? long(std::clamp<int64_t>(retryAt_ - now(), 0, retryNs)) : tickNs_};
        ppoll(&wake, 1, busy || lost ? &tick : nullptr, nullptr);
        wake_.drain();
        const Command command = command_.load(std::memory_order_acquire);
        if (command != Command::None) {
            execute(command);
            command_.store(Command::None, std::memory_order_relaxed);
            commandDone_.release();
            if (command == Command::Quit)
                return;
        }
        if (feeding_ && !paused_)
            service();
    }
}

void AlsaStream::execute(Command command)
{
    switch (command) {
    case Command::Begin:
        target_ = guiTarget_;
        feeding_ = true;
        paused_ = false;
        break;
    case Command::Reset: {
        if (pcm_)
            alsa_.pcm_drop(pcm_);
        feed_.discardAll(*target_);
        restartPcm();
        break;
    }
    case Command::Pause: {
        if (!pcm_) {
            paused_ = true;
            break;
        }
        int64_t played;
        if (!position(played)) {
            const snd_pcm_sframes_t avail = alsa_.pcm_avail(pcm_);
            played = avail < 0 ? written_ : written_ - std::max<int64_t>(0, int64_t(bufferFrames_) - avail);
        }
        alsa_.pcm_drop(pcm_);
        feed_.retirePlayed(played, *target_);
        // Go on later from the first frame the listener has not heard.
        feed_.rewindTo(played);
        restartPcm();
        paused_ = true;
        break;
    }
    case Command::Restart:
        paused_ = false;
        break;
    case Command::End:
        target_ = nullptr;
        feeding_ = false;
        paused_ = false;
        break;
    case Command::Quit:
    case Command::None:
        break;
    }
}

// Back to a prepared, empty PCM whose position counts from zero again.
void AlsaStream::restartPcm()
{
    feed_.setPosition(0);
    written_ = 0;
    scratchFrames_ = 0;
    scratchOffset_ = 0;
    started_ = false;
    if (pcm_ && alsa_.pcm_prepare(pcm_) < 0)
        lose();
}

// The device failed in a way a restart does not mend: it goes, and what it held with
// it. The blocks not reported are played again from the first one's start once it is
// back (a block cut off is heard again whole); nothing is reported meanwhile.
void AlsaStream::lose()
{
    broken_.store(true, std::memory_order_relaxed);
    alsa_.pcm_close(pcm_);
    pcm_ = nullptr;
    feed_.rewindToOldest();
    retryAt_ = now() + retryNs;
    restartPcm();
}

void AlsaStream::reconnect()
{
    if (now() < retryAt_)
        return;
    if (connectPcm() != AudioResult::Ok)
        retryAt_ = now() + retryNs;
}

void AlsaStream::service()
{
    if (!pcm_) {
        reconnect();
        if (!pcm_)
            return;
    }
    fill();
    if (!pcm_)
        return;
    int64_t played;
    if (position(played))
        feed_.retirePlayed(played, *target_);
}

void AlsaStream::fill()
{
    snd_pcm_sframes_t avail = alsa_.pcm_avail_update(pcm_);
    if (avail < 0) {
        if (!recover(avail))
            return lose();
        avail = alsa_.pcm_avail_update(pcm_);
        if (avail < 0)
            return;
    }
    int64_t room = targetFill_ - (int64_t(bufferFrames_) - avail);
    while (room > 0) {
        if (scratchFrames_ == 0 && !produce(std::min<int64_t>(room, int64_t(periodFrames_))))
            return;
        const snd_pcm_sframes_t n = alsa_.pcm_writei(pcm_, scratch_.get() + scratchOffset_ * layout_.frameBytes(),
                                                     snd_pcm_uframes_t(std::min(scratchFrames_, room)));
        if (n == -EAGAIN)
            return;
        if (n < 0) {
            if (!recover(n))
                return lose();
            continue;
        }
        if (firstWriteAt_.load(std::memory_order_relaxed) == 0)
            firstWriteAt_.store(now(), std::memory_order_release);
        scratchOffset_ += n;
        scratchFrames_ -= n;
        written_ += n;
        room -= n;
    }
}

// Puts the next count frames into the scratch buffer: the queued blocks, and silence
// once the queue has run dry. Before the first block nothing is produced.
bool AlsaStream::produce(int64_t count)
{
    const bool pending = feed_.pending();
    int64_t done = feed_.produce(scratch_.get(), count, volume_.load(std::memory_order_relaxed));
    started_ = started_ || pending || done > 0;
    if (started_ && done < count) {
        feed_.produceSilence(scratch_.get() + done * layout_.frameBytes(), count - done);
        done = count;
    }
    scratchOffset_ = 0;
    scratchFrames_ = done;
    return done > 0;
}

// Frames the listener has heard: written minus what the device still holds. Right after
// a start some plugins cannot tell yet; that is "not known", not a failure.
bool AlsaStream::position(int64_t& played)
{
    snd_pcm_sframes_t delay;
    if (alsa_.pcm_delay(pcm_, &delay) < 0)
        return false;
    played = written_ - delay;
    return true;
}

// After an underrun every frame written has been played, so the position stays right;
// what is still in the scratch buffer goes out next.
bool AlsaStream::recover(long error)
{
    return alsa_.pcm_recover(pcm_, int(error), 1) >= 0;
}

} // namespace tactavo
