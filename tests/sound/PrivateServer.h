#pragma once

#include "Recorder.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// A sound server of a test's own, with the null sinks the recorders listen to, that
// the test can kill and start again. The recorders and pactl reach it on a control
// socket; this process reaches it on a socket of its own, which can be opened after the
// recorders run, so that they hear the first sound of a program that comes back.
class PrivateServer {
public:
    // Everything in this process reaches this server from now on, and plays to its
    // default sink.
    PrivateServer();
    ~PrivateServer() { kill(); }

    // The recorders' and pactl's address.
    QString control() const { return "unix:" + socket("control"); }

    // sinks: the null sinks, the first one the default; ProbeSink unless told. The
    // program's socket is opened at once unless told otherwise.
    bool start(bool programSocket = true, const QStringList& sinks = { ProbeSink });
    // This process can connect from now on.
    bool openProgramSocket();
    bool pactl(const QStringList& args);
    // As a crash would: no goodbye to the clients.
    void kill();

private:
    QString socket(const char* name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    QProcess daemon_;
};
