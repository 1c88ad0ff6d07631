#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// SIGTERM and SIGINT as an ordinary handler of the event loop: the signal handler only notes the
// signal in a pipe, and the handler runs (through the guard) the next time the loop turns, where it
// may do anything the program does. Create it before the first call into the database client, which
// chains the signal handler it finds in place to its own.
class TTerminationSignals : public QObject {
    Q_OBJECT
public:
    // From here on the process no longer ends by these signals on its own, also after this object
    // is gone: the handler runs once for the signals received since it last ran.
    explicit TTerminationSignals(std::function<void()> handler, QObject *parent = nullptr);
    ~TTerminationSignals() override;

    // Whether the process handles the signals itself (an object of this class was created).
    static bool Installed();

private:
    static bool Install();
    void Received();

    std::function<void()> m_handler;
    QSocketNotifier *m_notifier = nullptr;
};
