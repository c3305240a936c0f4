// Resident memory of Tactavo while it plays, beside a bare Qt 6 window (bare_qt_window,
// built with the benchmarks) measured in the same run, on the same display and sound
// server; the start-up time of both, from starting the process to its window being
// mapped; and how often each of Tactavo's threads wakes while it plays at its fastest.
// Needs an X display (DISPLAY), a sound server and xdotool.
//   bench_resident_memory [seconds of playing = 10] [start-ups of each = 5] [program = this build's tactavo]
// (another build of the program, e.g. an older one, to compare with)
// Prints, for each program, the resident total, anonymous and file-backed memory from
// /proc/PID/smaps_rollup, the mappings holding the most from /proc/PID/smaps, where the
// two differ by mapping, the font system's files Tactavo maps (none while it has laid
// out no text from a font), the ratio of the two totals, and the median and best start-up
// times; then, at 320 BPM for the same number of seconds, each thread's wake-ups (the
// times it went to sleep, from /proc/PID/task/TID/status) per second and per beat, and
// the processor time.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double KiBPerMiB = 1024.0;

// Learns from the X server itself when a window of a given process is mapped: on a
// display without a window manager every top-level window is a child of the root.
class MapWatcher {
public:
    MapWatcher() : connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "cannot reach the X display named by DISPLAY\n");
            std::exit(EXIT_FAILURE);
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_WM_PID";
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr),
            &std::free);
        pidAtom = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
        xcb_flush(connection);
    }
    ~MapWatcher() { xcb_disconnect(connection); }
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    // The first window of process pid mapped within timeoutMs, and when (ms on clock); 0 if none.
    xcb_window_t waitForMap(qint64 pid, const QElapsedTimer& clock, double& mappedAtMs, int timeoutMs)
    {
        pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
        while (clock.elapsed() < timeoutMs) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                const double at = clock.nsecsElapsed() / 1e6;
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
                std::free(event);
                if (mapped && ownerOf(window) == pid) {
                    mappedAtMs = at;
                    return window;
                }
            }
            poll(&fd, 1, 10);
        }
        return 0;
    }

private:
    qint64 ownerOf(xcb_window_t window)
    {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr),
            &std::free);
        if (!reply || xcb_get_property_value_length(reply.get()) != 4)
            return -1;
        return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    }

    xcb_connection_t* connection;
    xcb_atom_t pidAtom = XCB_ATOM_NONE;
};

struct Running {
    std::unique_ptr<QProcess> process;
    xcb_window_t window = 0;
    double startupMs = 0;
};

Running start(MapWatcher& watcher, const QString& program)
{
    Running running{std::make_unique<QProcess>()};
    running.process->setStandardOutputFile(QProcess::nullDevice());
    running.process->setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    running.process->start(program, {});
    if (!running.process->waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
        std::exit(EXIT_FAILURE);
    }
    running.window = watcher.waitForMap(running.process->processId(), clock, running.startupMs, 20000);
    if (running.window == 0) {
        std::fprintf(stderr, "%s never mapped a window\n", qPrintable(program));
        std::exit(EXIT_FAILURE);
    }
    return running;
}

void stop(Running& running)
{
    running.process->kill();
    running.process->waitForFinished();
}

struct Resident {
    double totalMiB = 0;
    double anonymousMiB = 0;
    double fileMiB() const { return totalMiB - anonymousMiB; }
};

Resident residentOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    Resident resident;
    if (!file.open(QIODevice::ReadOnly))
        return resident;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        if (fields[0] == "Rss:")
            resident.totalMiB = fields[1].toDouble() / KiBPerMiB;
        else if (fields[0] == "Anonymous:")
            resident.anonymousMiB = fields[1].toDouble() / KiBPerMiB;
    }
    return resident;
}

// Resident KiB per mapped file (or [heap], [stack], "anonymous"), largest first.
std::vector<std::pair<QByteArray, long>> mappingsOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/smaps").arg(pid));
    std::map<QByteArray, long> kib;
    if (file.open(QIODevice::ReadOnly)) {
        static const QRegularExpression header(QStringLiteral("^[0-9a-f]+-[0-9a-f]+ "));
        QByteArray current;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (header.match(QString::fromLatin1(line)).hasMatch()) {
                const QList<QByteArray> fields = line.simplified().split(' ');
                current = fields.size() >= 6 ? fields.mid(5).join(' ') : QByteArray("anonymous");
            } else if (line.startsWith("Rss:")) {
                kib[current] += line.simplified().split(' ').value(1).toLong();
            }
        }
    }
    std::vector<std::pair<QByteArray, long>> sorted(kib.begin(), kib.end());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return sorted;
}

void printResident(const char* name, qint64 pid)
{
    const Resident resident = residentOf(pid);
    std::printf("%-8s resident %6.1f MiB   anonymous %6.1f MiB   files %6.1f MiB\n", name, resident.totalMiB,
                resident.anonymousMiB, resident.fileMiB());
    const auto mappings = mappingsOf(pid);
    for (std::size_t i = 0; i < std::min<std::size_t>(12, mappings.size()); ++i)
        std::printf("           %7.2f MiB  %s\n", mappings[i].second / KiBPerMiB, mappings[i].first.constData());
}

// Where one process's resident memory differs from another's, mapping by mapping:
// every mapping whose resident size differs by at least 40 KiB, the largest excess first.
void printDifference(qint64 pid, qint64 basePid)
{
    std::map<QByteArray, long> difference;
    for (const auto& [name, kib] : mappingsOf(pid))
        difference[name] += kib;
    for (const auto& [name, kib] : mappingsOf(basePid))
        difference[name] -= kib;
    std::vector<std::pair<QByteArray, long>> sorted(difference.begin(), difference.end());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::printf("Tactavo minus the bare window, by mapping:\n");
    for (const auto& [name, kib] : sorted) {
        if (std::labs(kib) >= 40)
            std::printf("           %+7ld KiB  %s\n", kib, name.constData());
    }
}

// The font system's files a process has mapped: fontconfig's caches and font files, which
// it maps once text is first laid out from a font.
QStringList fontFilesOf(qint64 pid)
{
    QStringList files;
    for (const auto& [name, kib] : mappingsOf(pid)) {
        const QString path = QString::fromLocal8Bit(name);
        if (path.contains(QLatin1String("/fontconfig/")) || path.endsWith(QLatin1String(".ttf"))
            || path.endsWith(QLatin1String(".otf")) || path.contains(QLatin1String(".cache-")))
            files.append(path);
    }
    return files;
}

// Each thread's name and the times it has gone to sleep so far (and so been woken).
std::map<int, std::pair<QByteArray, long>> sleepsOf(qint64 pid)
{
    std::map<int, std::pair<QByteArray, long>> sleeps;
    const QString tasks = QStringLiteral("/proc/%1/task/").arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + tid + QStringLiteral("/comm"));
        QFile status(tasks + tid + QStringLiteral("/status"));
        if (!comm.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            continue;
        auto& [name, count] = sleeps[tid.toInt()];
        name = comm.readAll().trimmed();
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                count = line.mid(line.indexOf(':') + 1).trimmed().toLong();
        }
    }
    return sleeps;
}

// Processor time the process has used, in seconds.
double processorOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = file.readAll();
    // Fields after the command, which ends with the last ')': utime and stime are 14 and 15.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? double(fields[11].toLongLong() + fields[12].toLongLong()) / sysconf(_SC_CLK_TCK) : 0;
}

void printWakeups(qint64 pid, int seconds, double beatsPerSecond)
{
    const auto before = sleepsOf(pid);
    const double processorBefore = processorOf(pid);
    QThread::sleep(seconds);
    const auto after = sleepsOf(pid);
    const double processor = processorOf(pid) - processorBefore;
    long total = 0;
    for (const auto& [tid, entry] : after) {
        const auto was = before.find(tid);
        const long woken = entry.second - (was == before.end() ? 0 : was->second.second);
        total += woken;
        std::printf("           %-16s %6.1f wake-ups a second, %5.2f a beat\n", entry.first.constData(),
                    double(woken) / seconds, double(woken) / seconds / beatsPerSecond);
    }
    std::printf("Tactavo at 320 BPM: %.2f wake-ups a beat over all threads (target at most 2), processor %.2f %% of a "
                "core\n",
                double(total) / seconds / beatsPerSecond, processor / seconds * 100);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int startups = std::max(1, argc > 2 ? std::atoi(argv[2]) : 5);
    const QString bare = QStringLiteral(BARE_WINDOW_BINARY);
    const QString tactavo = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral(TACTAVO_BINARY);
    MapWatcher watcher;

    // Alternated, so that whatever else the machine does falls on both alike.
    std::vector<double> bareStartups, tactavoStartups;
    for (int i = 0; i < startups; ++i) {
        for (auto [program, times] : {std::pair{bare, &bareStartups}, std::pair{tactavo, &tactavoStartups}}) {
            Running running = start(watcher, program);
            times->push_back(running.startupMs);
            stop(running);
            QThread::msleep(300);
        }
    }

    Running bareWindow = start(watcher, bare);
    Running panel = start(watcher, tactavo);
    // Tactavo starts at 100 BPM; Space is its Start.
    run(QStringLiteral("xdotool"), {"windowfocus", "--sync", QString::number(panel.window), "key", "space"});
    std::vector<double> playing;
    for (int s = 0; s < seconds; ++s) {
        QThread::sleep(1);
        playing.push_back(residentOf(panel.process->processId()).totalMiB);
    }

    std::printf("after %d s playing at 100 BPM:\n", seconds);
    printResident("Tactavo", panel.process->processId());
    printResident("bare", bareWindow.process->processId());
    printDifference(panel.process->processId(), bareWindow.process->processId());
    const QStringList fontFiles = fontFilesOf(panel.process->processId());
    std::printf("font system's files Tactavo maps: %s\n",
                fontFiles.isEmpty() ? "none (no text laid out from a font)" : qPrintable(fontFiles.join(", ")));
    const double bareMiB = residentOf(bareWindow.process->processId()).totalMiB;
    std::printf("Tactavo while playing: %.1f-%.1f MiB, %.2f times the bare window (target at most 1.30)\n",
                *std::min_element(playing.begin(), playing.end()), *std::max_element(playing.begin(), playing.end()),
                playing.back() / bareMiB);
    std::printf(
        "start-up to window mapped (%d each): Tactavo median %.0f ms, best %.0f ms; bare median %.0f ms, best %.0f ms; "
        "Tactavo slower by %.0f ms (median)\n",
        startups, median(tactavoStartups), *std::min_element(tactavoStartups.begin(), tactavoStartups.end()),
        median(bareStartups), *std::min_element(bareStartups.begin(), bareStartups.end()),
        median(tactavoStartups) - median(bareStartups));

    // Doubling twice reaches the top tempo, and restarts the beat there.
    run(QStringLiteral("xdotool"),
        {"windowfocus", "--sync", QString::number(panel.window), "key", "Right", "key", "Right"});
    QThread::sleep(2);
    std::printf("threads of Tactavo while it plays at 320 BPM, over %d s:\n", seconds);
    printWakeups(panel.process->processId(), seconds, 320.0 / 60);
    stop(panel);
    stop(bareWindow);
    return 0;
}
