/*
 * Runs a sound server in child processes and reaches it by two addresses: a control address for
 * pactl and the recorders, and the socket "native" for this process. A start clears stale sockets,
 * launches the daemons, sets the default sink and source through pactl, and opens "native" last. A
 * recorded start slips a recorder in before that last step. The steps report failure by returning
 * false or null, and a kill leaves the object ready for another start.
 */
#include "PrivateServer.h"

#include "SoundTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// This process's environment without the caller's sound-server variables: a desktop's
// PULSE_RUNTIME_PATH or PIPEWIRE_REMOTE would lead a daemon of ours, or pactl, to the
// desktop's own sockets and state.
QProcessEnvironment ownEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so removing from env inside the loop is fine.
    for (const QString& name : env.keys()) {
        if (name.startsWith("PULSE_") || name.startsWith("PIPEWIRE_"))
            env.remove(name);
    }
    return env;
}

} // namespace

PrivateServer::PrivateServer() : pipeWire_(qgetenv("TACTAVO_SOUND_SERVER") == "pipewire")
{
    QDir(dir_.path()).mkpath("home");
    QDir(dir_.path()).mkpath("run");
    // Nothing listens on this socket yet: connections from this process fail until
    // openProgramSocket() has run.
    qputenv("PULSE_SERVER", ("unix:" + socket("native")).toUtf8());
    qunsetenv("PULSE_SINK");
}

QString PrivateServer::control() const
{
    return "unix:" + (pipeWire_ ? pipeWireState() + "/run/pulse/native" : socket("control"));
}

bool PrivateServer::start(bool programSocket, const QStringList& sinks)
{
    // A killed daemon leaves its socket file behind, and the wait in openProgramSocket() would
    // take the old file for a new server.
    QFile::remove(socket("native"));
    if (!(pipeWire_ ? startPipeWire(sinks) : startPulseAudio(sinks)))
        return false;
    // The default source set once: a change of the default sink must not move the
    // recorders from the monitors they were told to record.
    return pactl({"set-default-sink", sinks.front()}) && pactl({"set-default-source", sinks.front() + ".monitor"})
        && (!programSocket || openProgramSocket());
}

bool PrivateServer::startPulseAudio(const QStringList& sinks)
{
    QFile::remove(socket("control"));
    // Undaemonized, the server stays our child, so kill() reaches it; -n skips the default startup
    // script, and the idle time of -1 keeps it up without clients.
    QStringList args{"--daemonize=no", "-n", "--exit-idle-time=-1", "--log-target=stderr"};
    for (const QString& sink : sinks)
        args << "--load=module-null-sink rate=44100 sink_name=" + sink;
    // Loaded after the sinks, so that once the control socket exists the sinks do too.
    args << "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket("control");
    QProcessEnvironment env = ownEnvironment();
    env.insert("HOME", dir_.filePath("home"));
    env.insert("XDG_RUNTIME_DIR", dir_.filePath("run"));
    daemon_.setProcessEnvironment(env);
    daemon_.start("pulseaudio", args);
    return daemon_.waitForStarted(5000) && pumpUntil([this] { return QFile::exists(socket("control")); }, 10000);
}

// The script's server has the sinks "out" and "probe"; any other is loaded here.
bool PrivateServer::startPipeWire(const QStringList& sinks)
{
    if (!pipeWireScript("start"))
        return false;
    // Set before the sinks are loaded, so that kill() still stops the daemons if a load fails.
    pipeWireUp_ = true;
    for (const QString& sink : sinks) {
        if (sink != ProbeSink && !pactl({"load-module", "module-null-sink", "rate=44100", "sink_name=" + sink}))
            return false;
    }
    return true;
}

bool PrivateServer::pipeWireScript(const QString& command)
{
    QProcess script;
    QProcessEnvironment env = ownEnvironment();
    env.insert("TACTAVO_SOUND_SERVER", "pipewire");
    env.insert("TACTAVO_SOUND_DIR", dir_.filePath("server"));
    script.setProcessEnvironment(env);
    script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    script.start(TACTAVO_SOUND_SERVER_SCRIPT, {command});
    return script.waitForFinished(20000) && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

// On PipeWire the program's socket is a second pulse server on the same graph.
bool PrivateServer::openProgramSocket()
{
    // pactl returns once the module is loaded, so this branch needs no wait for the socket.
    if (!pipeWire_)
        return pactl({"load-module", "module-native-protocol-unix", "auth-anonymous=1", "socket=" + socket("native")});
    QProcessEnvironment env = ownEnvironment();
    env.insert("HOME", dir_.filePath("home"));
    env.insert("PIPEWIRE_RUNTIME_DIR", pipeWireState() + "/run");
    // pipewire-pulse creates its socket "native" in this folder, which is the path PULSE_SERVER
    // names.
    env.insert("PULSE_RUNTIME_PATH", dir_.path());
    env.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    daemon_.setProcessEnvironment(env);
    daemon_.start("pipewire-pulse", {});
    return daemon_.waitForStarted(5000) && pumpUntil([this] { return QFile::exists(socket("native")); }, 10000);
}

std::unique_ptr<Recorder> PrivateServer::startRecorded(double* backAtMs)
{
    if (!start(false)) {
        ADD_FAILURE() << "the server did not start again";
        return nullptr;
    }
    auto recorder = std::make_unique<Recorder>(ProbeSink, control());
    if (!recorder->start()) {
        ADD_FAILURE() << recorder->error().toStdString();
        return nullptr;
    }
    // Counts from when the recorder's start() returned. If the socket opens at 150 ms, a click at
    // sample 13230 (300 ms) came 150 ms after the server was back.
    QElapsedTimer recording;
    recording.start();
    if (!openProgramSocket()) {
        ADD_FAILURE() << "the program's socket did not open";
        return nullptr;
    }
    if (backAtMs)
        *backAtMs = double(recording.elapsed());
    return recorder;
}

bool PrivateServer::pactl(const QStringList& args)
{
    QProcess pactl;
    QProcessEnvironment env = ownEnvironment();
    // Replaces this process's own PULSE_SERVER, so pactl works before the program's socket is
    // open.
    env.insert("PULSE_SERVER", control());
    pactl.setProcessEnvironment(env);
    pactl.start("pactl", args);
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

void PrivateServer::kill()
{
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.kill();
        // Reaps the child, so that the same QProcess can be started again.
        daemon_.waitForFinished(5000);
    }
    if (!pipeWireUp_)
        return;
    // The daemons the script recorded, all at once; then the script clears what is left.
    QFile pids(pipeWireState() + "/pids");
    if (pids.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : pids.readAll().split('\n')) {
            // A line's first field is the pid. An empty line gives 0 and is skipped, since
            // signalling 0 would hit this process's own group.
            if (const int pid = line.split(' ').front().toInt(); pid > 0)
                ::kill(pid, SIGKILL);
        }
    }
    pipeWireScript("stop");
    pipeWireUp_ = false;
}
