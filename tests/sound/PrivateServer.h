#pragma once

#include "Recorder.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A sound server of a test's own, with the null sinks the recorders listen to, that
// the test can kill and start again: a PulseAudio daemon, or with TACTAVO_SOUND_SERVER
// set to pipewire, PipeWire with its session manager and pulse server (started by
// scripts/sound-server.sh). The recorders and pactl reach it on a control socket; this
// process reaches it on a socket of its own, which can be opened after the recorders
// run, so that they hear the first sound of a program that comes back.
class PrivateServer {
public:
    // Everything in this process reaches this server from now on, and plays to its
    // default sink.
    PrivateServer();
    ~PrivateServer() { kill(); }

    // The recorders' and pactl's address.
    QString control() const;

    // sinks: the null sinks, the first one the default; ProbeSink unless told. The
    // program's socket is opened at once unless told otherwise.
    bool start(bool programSocket = true, const QStringList& sinks = {ProbeSink});
    // This process can connect from now on.
    bool openProgramSocket();
    // Starts the server again (after kill) with a recorder of the probe sink running before
    // this process can connect, so that it hears the program's first sound once the server
    // is back. Null, with a test failure saying why, when a step fails. backAtMs, when
    // given: when this process could connect, in milliseconds after the recording began.
    std::unique_ptr<Recorder> startRecorded(double* backAtMs = nullptr);
    bool pactl(const QStringList& args);
    // As a crash would: no goodbye to the clients.
    void kill();

private:
    QString socket(const char* name) const { return dir_.filePath(name); }
    bool startPulseAudio(const QStringList& sinks);
    bool startPipeWire(const QStringList& sinks);
    // The PipeWire daemons' state folder, as scripts/sound-server.sh names it.
    QString pipeWireState() const { return dir_.filePath("server-pw"); }
    bool pipeWireScript(const QString& command);

    const bool pipeWire_;
    bool pipeWireUp_ = false;
    QTemporaryDir dir_;
    // The PulseAudio daemon, or on PipeWire the pulse server of this process's socket.
    QProcess daemon_;
};
