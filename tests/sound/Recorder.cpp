/*
 * Runs parec as a child process and gathers its raw output in data_ as the event loop turns, from
 * start() until stop() makes samples of the bytes.
 */
#include "Recorder.h"

#include "SoundTestSupport.h"

Recorder::Recorder()
{
    QObject::connect(&parec_, &QProcess::readyReadStandardOutput, &parec_,
                     [this] { data_ += parec_.readAllStandardOutput(); });
}

Recorder::Recorder(QString sink, QString address) : Recorder()
{
    sink_ = std::move(sink);
    // Keeps start() from setting PULSE_SINK for this process.
    route_ = false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", address);
    parec_.setProcessEnvironment(env);
}

Recorder::~Recorder()
{
    if (parec_.state() != QProcess::NotRunning) {
        parec_.kill();
        parec_.waitForFinished(2000);
    }
}

bool Recorder::start()
{
    // Set before this process first opens the device, so its streams go there too.
    if (route_)
        qputenv("PULSE_SINK", ProbeSink);
    parec_.start("parec",
                 {"--device=" + sink_ + ".monitor", "--format=s16le", "--rate=44100", "--channels=1",
                  "--latency-msec=10", "--raw"});
    if (!parec_.waitForStarted(5000)) {
        error_ = "parec did not start: " + parec_.errorString();
        return false;
    }
    // A parec that exits early ends the wait at once; the second check also refuses one that wrote
    // something and then exited.
    if (!pumpUntil([this] { return !data_.isEmpty() || parec_.state() == QProcess::NotRunning; }, 5000)
        || parec_.state() == QProcess::NotRunning) {
        error_ = "parec records nothing (is the sound server of scripts/sound-server.sh up, and its env set?): "
            + QString::fromLocal8Bit(parec_.readAllStandardError());
        return false;
    }
    pumpFor(400);
    // Drops what came in while settling, so sample 0 falls at about the moment start() returns.
    data_.clear();
    return true;
}

std::vector<int16_t> Recorder::stop()
{
    pumpFor(300);
    parec_.terminate();
    parec_.waitForFinished(3000);
    data_ += parec_.readAllStandardOutput();
    // An odd last byte is dropped: 5 bytes give 2 samples.
    std::vector<int16_t> samples(size_t(data_.size()) / 2);
    // Low byte first: 0x80 0xFF becomes 0xFF80, which is -128. Going through uint8_t keeps a
    // negative char from spreading its sign into the high byte.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(uint16_t(uint8_t(data_[qsizetype(2 * i)]))
                             | uint16_t(uint8_t(data_[qsizetype(2 * i + 1)])) << 8);
    return samples;
}
