#pragma once

#include <QProcess>

#include <cstdint>
#include <vector>

// The null sink that only the sound tests play into (see scripts/sound-server.sh), so
// other programs playing at the same time never reach the recording.
inline constexpr const char* ProbeSink = "probe";

// Records the probe sink's monitor with parec (16-bit mono 44100) while a test plays;
// starting it also sends this process's playback to that sink.
// A fresh sink can hold back the first stream for a second or two unless a low-latency
// recording is already running, so the recorder starts first and settles.
class Recorder {
public:
    Recorder();
    // Records the monitor of sink on the server at address (as PULSE_SERVER gives it)
    // and leaves this process's playback where it goes.
    Recorder(QString sink, QString address);
    ~Recorder();

    // False (with the reason in error()) when parec cannot record.
    bool start();
    // Lets the tail of the playback arrive, stops parec and returns every sample.
    std::vector<int16_t> stop();
    QString error() const { return error_; }

private:
    QString sink_ = ProbeSink;
    bool route_ = true;
    QProcess parec_;
    QByteArray data_;
    QString error_;
};
