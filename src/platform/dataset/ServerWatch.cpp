/*
 * Runs one detached watch thread that cuts off a database call taking longer than kLimitSeconds,
 * and keeps a list of lost attachments. TCall brackets each call: Begin records the attachment,
 * counts the nesting depth, sets a fresh deadline and wakes the thread; End restores the outer
 * call's attachment. The thread sleeps until the deadline and cancels the attachment's operation
 * if a watched call is still running then. CheckLost, IsLost and WasCut read the lost list
 * afterwards; Forget removes an attachment from it.
 */
#include "ServerWatch.h"

#include "platform/dataset/LoadedClient.h"

#include <QSqlDriver>
#include <QVariant>
#include <chrono>
#include <condition_variable>
#include <ibase.h>
#include <map>
#include <mutex>
#include <set>
#include <thread>

// HandleOf and Cut convert between the two types, which needs equal sizes.
static_assert(sizeof(TServerWatch::THandle) == sizeof(isc_db_handle));

namespace {

using Clock = std::chrono::steady_clock;

enum class TLoss { Cut, Closed };

// The thread that waits beside the program's calls, and what it knows about attachments.
class TWatcher {
public:
    TWatcher() : m_thread([this] { Run(); }) { m_thread.detach(); }

    TServerWatch::THandle Begin(TServerWatch::THandle handle)
    {
        // The attachment of the enclosing call, returned so that End can make it current again
        // when this inner call ends.
        const TServerWatch::THandle outer = m_handle;
        {
            std::lock_guard lock(m_mutex);
            m_handle = handle;
            ++m_depth;
            Extend();
        }
        // Woken so a thread sleeping without a call, or until an older deadline, starts timing the
        // new call.
        m_wake.notify_one();
        return outer;
    }

    void End(TServerWatch::THandle outer)
    {
        std::lock_guard lock(m_mutex);
        m_handle = outer;
        --m_depth;
        Extend();
    }

    void Progress()
    {
        std::lock_guard lock(m_mutex);
        Extend();
    }

    void MarkLost(TServerWatch::THandle handle)
    {
        std::lock_guard lock(m_mutex);
        // try_emplace leaves an existing Cut entry as it is, so a connection the watch cut keeps
        // being reported as cut.
        m_lost.try_emplace(handle, TLoss::Closed);
    }

    bool IsLost(TServerWatch::THandle handle)
    {
        std::lock_guard lock(m_mutex);
        return m_lost.count(handle) > 0;
    }

    bool WasCut(TServerWatch::THandle handle)
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_lost.find(handle);
        return found != m_lost.end() && found->second == TLoss::Cut;
    }

    void Forget(TServerWatch::THandle handle)
    {
        std::lock_guard lock(m_mutex);
        m_lost.erase(handle);
        m_servers.erase(handle);
    }

    void WatchServer(TServerWatch::THandle handle)
    {
        std::lock_guard lock(m_mutex);
        m_servers.insert(handle);
    }

private:
    void Extend() { m_deadline = Clock::now() + std::chrono::seconds(TServerWatch::kLimitSeconds); }

    void Run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            // Without a running call nothing is timed; the thread sleeps until Begin notifies it.
            if (m_depth == 0 || m_handle == 0) {
                m_wake.wait(lock);
                continue;
            }
            m_wake.wait_until(lock, m_deadline);
            // A wake by Begin or a spurious wake arrives before the deadline, which may also have
            // been extended meanwhile, so the time is checked again; attachments never passed to
            // WatchServer are never cut.
            if (m_depth > 0 && m_servers.count(m_handle) > 0 && Clock::now() >= m_deadline) {
                Cut(m_handle);
                // A fresh deadline keeps the thread from cancelling the same call again at once
                // while it unwinds.
                Extend();
            }
        }
    }

    // Closes the attachment's connection: the blocked call returns with a read error at once.
    void Cut(TServerWatch::THandle handle)
    {
        m_lost[handle] = TLoss::Cut;
        try {
            ISC_STATUS_ARRAY status = {};
            isc_db_handle database = handle;
            LoadedClient<decltype(&fb_cancel_operation)>("fb_cancel_operation")(status, &database,
                                                                                fb_cancel_abort);
        } catch (...) {
            // Without the client library there is no call to cut off.
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    TServerWatch::THandle m_handle = 0;
    int m_depth = 0;
    Clock::time_point m_deadline;
    std::map<TServerWatch::THandle, TLoss> m_lost;
    std::set<TServerWatch::THandle> m_servers;
    std::thread m_thread;
};

// Never destroyed: a connection that a static object holds may still close after the statics have
// gone, and the thread ends with the process.
TWatcher &watcher()
{
    // Allocated once on first use and never freed, so the pointer the thread captured stays valid.
    static TWatcher *instance = new TWatcher;
    return *instance;
}

// Asks the server a question about the attachment; false when it cannot answer.
bool answers(TServerWatch::THandle handle)
{
    // The question is itself a timed call, so a server that does not answer it is cut off as well.
    TServerWatch::TCall call(handle);
    ISC_STATUS_ARRAY status = {};
    isc_db_handle database = handle;
    const char items[] = {isc_info_attachment_id, isc_info_end};
    char result[32] = {};
    LoadedClient<decltype(&isc_database_info)>("isc_database_info")(status, &database, short(sizeof items),
                                                                    items, short(sizeof result), result);
    return !(status[0] == 1 && status[1] != 0);
}

} // namespace

TServerWatch::TCall::TCall(THandle handle) : m_outer(watcher().Begin(handle)) {}

TServerWatch::TCall::~TCall()
{
    watcher().End(m_outer);
}

void TServerWatch::Progress()
{
    watcher().Progress();
}

TServerWatch::THandle TServerWatch::HandleOf(const QSqlDriver *driver)
{
    const QVariant handle = driver && driver->isOpen() ? driver->handle() : QVariant();
    // A closed driver, or one whose handle has another type, gives 0.
    if (handle.metaType() != QMetaType::fromType<isc_db_handle>())
        return 0;
    return *static_cast<const isc_db_handle *>(handle.constData());
}

bool TServerWatch::CheckLost(THandle handle)
{
    if (handle == 0)
        return false;
    if (IsLost(handle))
        return true;
    try {
        if (answers(handle))
            return false;
    } catch (const DatabaseError &) {
        // A question that cannot even be asked leaves the attachment unmarked instead of declaring
        // it lost.
        return false;
    }
    watcher().MarkLost(handle);
    return true;
}

bool TServerWatch::IsLost(THandle handle)
{
    return handle != 0 && watcher().IsLost(handle);
}

bool TServerWatch::WasCut(THandle handle)
{
    return watcher().WasCut(handle);
}

void TServerWatch::Forget(THandle handle)
{
    watcher().Forget(handle);
}

void TServerWatch::WatchServer(THandle handle)
{
    if (handle != 0)
        watcher().WatchServer(handle);
}

ConnectionLostError TServerWatch::LostError(THandle handle)
{
    const QString cause =
        WasCut(handle)
            ? QStringLiteral("Der Datenbankserver hat %1 Sekunden lang nicht geantwortet; die Verbindung "
                             "wurde getrennt.")
                  .arg(kLimitSeconds)
            : QStringLiteral("Die Verbindung zum Datenbankserver ist abgebrochen.");
    return ConnectionLostError(cause + QStringLiteral(" Die Eingaben bleiben erhalten. Sobald der Server "
                                                      "wieder antwortet, verbindet sich das Programm beim "
                                                      "nächsten Schritt neu; bitte den Vorgang dann "
                                                      "wiederholen."));
}
