#pragma once

#include <QApplication>

namespace tactavo {

// The application object. Once the loop runs, an error that escapes any event
// handler (input, timers, queued calls, audio notifications) is dropped: the user sees
// nothing, one line on stderr (logging category "tactavo.errors") says what failed, and
// the program goes on with the next event.
class TactavoApplication : public QApplication {
    Q_OBJECT
public:
    TactavoApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tactavo
