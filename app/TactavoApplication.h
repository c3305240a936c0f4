#pragma once

#include <QApplication>
#include <memory>

class QMessageBox;

namespace tactavo {

// The application object. Once the loop runs, an error that escapes any event
// handler (input, timers, queued calls, audio notifications) is dropped: the user sees
// nothing, one line on stderr (logging category "tactavo.errors") says what failed, and
// the program goes on with the next event.
class TactavoApplication : public QApplication {
    Q_OBJECT
public:
    TactavoApplication(int& argc, char** argv);

    // Before the application object is made: whether the platforms Qt is to try, as Qt 6
    // picks them from the environment, include one it can show a window on. Without, Qt
    // would end the program with an abort and a word about reinstalling it. Empty when
    // one is there, else what is missing, in plain words. Platforms that need no display
    // server (offscreen, a frame buffer) are taken as there.
    static QString missingDisplay();

    // The box that tells a user who started the program from a desktop menu, with no
    // terminal to read, why the start failed.
    static std::unique_ptr<QMessageBox> startupFailureBox(const QString& text);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tactavo
