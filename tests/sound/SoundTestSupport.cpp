#include "SoundTestSupport.h"

#include "Recorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

#include <sstream>
#include <unordered_map>

// processEvents with a time limit does not sleep; a short timer makes the blocking
// form return often enough to check.
void pumpFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    pumpUntil([&] { return timer.elapsed() >= ms; }, ms + 1000);
}

bool pumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    QTimer tick;
    tick.start(5);
    while (!done() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

std::vector<int16_t> noise(size_t count, uint32_t seed)
{
    std::vector<int16_t> samples(count);
    uint32_t state = seed * 2654435761u + 1;
    for (auto& s : samples) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        int32_t v = int32_t(state % 40001) - 20000;
        if (v > -200 && v < 200)
            v += v < 0 ? -400 : 400;
        s = int16_t(v);
    }
    return samples;
}

namespace {

uint64_t key(const int16_t* s)
{
    return uint64_t(uint16_t(s[0])) | uint64_t(uint16_t(s[1])) << 16 | uint64_t(uint16_t(s[2])) << 32;
}

} // namespace

Alignment align(const std::vector<int16_t>& recorded, const std::vector<int16_t>& reference)
{
    std::unordered_map<uint64_t, size_t> where;
    where.reserve(reference.size());
    for (size_t j = 0; j + 2 < reference.size(); ++j)
        where.emplace(key(&reference[j]), j);

    Alignment result;
    bool heard = false;
    size_t i = 0;
    while (i < recorded.size()) {
        if (recorded[i] == 0) {
            ++i;
            continue;
        }
        if (!heard)
            result.firstSound = i;
        const bool afterSound = heard && result.lastSound == i;
        heard = true;
        const auto found = i + 2 < recorded.size() ? where.find(key(&recorded[i])) : where.end();
        if (found == where.end()) {
            if (result.unmatchedAt.size() < 8 && !afterSound)
                result.unmatchedAt.push_back(i);
            ++result.unmatched;
            result.lastSound = ++i;
            continue;
        }
        size_t length = 0;
        const size_t j = found->second;
        while (i + length < recorded.size() && j + length < reference.size()
               && recorded[i + length] == reference[j + length])
            ++length;
        result.segments.push_back({i, j, length});
        i += length;
        result.lastSound = i;
    }
    return result;
}

std::string describe(const Alignment& alignment)
{
    std::ostringstream text;
    text << "unmatched " << alignment.unmatched << " from";
    for (size_t at : alignment.unmatchedAt)
        text << ' ' << at;
    text << '\n';
    for (const Segment& s : alignment.segments)
        text << "recorded " << s.recordedAt << " = reference " << s.referenceAt << " for " << s.length << '\n';
    return text.str();
}

namespace {

// Every program that links this file plays into the probe sink of the sound server of
// scripts/sound-server.sh or records from it. Without that server all its tests are
// skipped, loudly: gtest prints a skip of the global set-up but marks no test skipped,
// so the message carries gtest's own skip marker, by which ctest lists each test as
// skipped, and tests/skipped-notice.cmake repeats the reason after the run.
class SoundServerRequired : public ::testing::Environment {
public:
    void SetUp() override
    {
        QProcess pactl;
        pactl.start("pactl", {"list", "short", "sinks"});
        const bool answered = pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit
            && pactl.exitCode() == 0;
        bool probe = false;
        for (const QByteArray& line : pactl.readAllStandardOutput().split('\n'))
            probe = probe || line.split('\t').value(1) == ProbeSink;
        if (!answered || !probe)
            GTEST_SKIP() << "[  SKIPPED ] needs the sound server of scripts/sound-server.sh, and none with a \""
                         << ProbeSink << "\" sink answers: scripts/test.sh starts one for the tests, or by hand: "
                         << "scripts/sound-server.sh start && eval \"$(scripts/sound-server.sh env)\"";
    }
};

[[maybe_unused]] const auto* const soundServerRequired = ::testing::AddGlobalTestEnvironment(new SoundServerRequired);

} // namespace
