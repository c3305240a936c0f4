#include "PrivateServer.h"

#include "SoundTestSupport.h"

#include <QDir>
#include <QFile>

PrivateServer::PrivateServer()
{
    QDir(dir_.path()).mkpath("home");
    QDir(dir_.path()).mkpath("run");
    qputenv("PULSE_SERVER", ("unix:" + socket("native")).toUtf8());
    qunsetenv("PULSE_SINK");
}

bool PrivateServer::start(bool programSocket, const QStringList& sinks)
{
    QFile::remove(socket("native"));
    QFile::remove(socket("control"));
    QStringList args{ "--daemonize=no", "-n", "--exit-idle-time=-1", "--log-target=stderr" };
    for (const QString& sink : sinks)
        args << "--load=module-null-sink rate=44100 sink_name=" + sink;
    args << "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket("control");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir_.filePath("home"));
    env.insert("XDG_RUNTIME_DIR", dir_.filePath("run"));
    daemon_.setProcessEnvironment(env);
    daemon_.start("pulseaudio", args);
    if (!daemon_.waitForStarted(5000) || !pumpUntil([this] { return QFile::exists(socket("control")); }, 10000))
        return false;
    // The default source set once: a change of the default sink must not move the
    // recorders from the monitors they were told to record.
    return pactl({ "set-default-sink", sinks.front() }) && pactl({ "set-default-source", sinks.front() + ".monitor" })
        && (!programSocket || openProgramSocket());
}

bool PrivateServer::openProgramSocket()
{
    return pactl({ "load-module", "module-native-protocol-unix", "auth-anonymous=1", "socket=" + socket("native") });
}

bool PrivateServer::pactl(const QStringList& args)
{
    QProcess pactl;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", control());
    pactl.setProcessEnvironment(env);
    pactl.start("pactl", args);
    return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

void PrivateServer::kill()
{
    if (daemon_.state() == QProcess::NotRunning)
        return;
    daemon_.kill();
    daemon_.waitForFinished(5000);
}
