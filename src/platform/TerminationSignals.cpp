#include "TerminationSignals.h"

#include "platform/Guard.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

extern "C" void noteSignal(int signalNumber)
{
    const int savedErrno = errno;
    const char byte = char(signalNumber);
    // A full pipe already holds a pending signal; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

} // namespace

bool TTerminationSignals::Install()
{
    if (Installed())
        return true;
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    return true;
}

bool TTerminationSignals::Installed()
{
    return signalPipe[0] >= 0;
}

TTerminationSignals::TTerminationSignals(std::function<void()> handler, QObject *parent)
    : QObject(parent), m_handler(std::move(handler))
{
    if (!Install())
        return;
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, Guarded([this] { Received(); }));
}

TTerminationSignals::~TTerminationSignals() = default;

void TTerminationSignals::Received()
{
    char bytes[16];
    while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    // The Firebird client 3.0.11 spins in its next attach or detach while errno still says that a
    // system call was interrupted; the signal has left exactly that behind on this thread.
    errno = 0;
    m_handler();
}
