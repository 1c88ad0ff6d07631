#pragma once

#include "platform/AppError.h"

class QSqlDriver;

// Keeps a database server that stops answering (a frozen process, a dead network) from holding the
// program without end. Every call into the server runs inside a TServerWatch::TCall; a call that has
// not returned after kLimitSeconds is cut off from a watch thread: the attachment's connection is
// closed, the call returns with an error, and the attachment counts as lost until the program
// connects anew. All database calls run on the one thread of the program; the watch follows the
// innermost call.
class TServerWatch {
public:
    // Longer than a row's lock wait (10 s), a wait the program asks for itself; shorter than the
    // 15 s after which a window that says nothing is taken for a hung program.
    static constexpr int kLimitSeconds = 12;

    // The client's attachment handle (isc_db_handle); 0 for none.
    using THandle = unsigned int;

    class TCall {
    public:
        explicit TCall(THandle handle);
        ~TCall();
        TCall(const TCall &) = delete;
        TCall &operator=(const TCall &) = delete;

    private:
        THandle m_outer;
    };

    // A long call (a read of many rows) that still makes progress starts its limit anew.
    static void Progress();
    // The attachment of an open Firebird driver; 0 for any other.
    static THandle HandleOf(const QSqlDriver *driver);
    // After a call failed: whether the attachment is gone (the watch cut it off, or it does not
    // answer a question about itself); a lost one is remembered as lost.
    static bool CheckLost(THandle handle);
    static bool IsLost(THandle handle);
    // Whether the watch cut the attachment off, rather than the server closing it.
    static bool WasCut(THandle handle);
    // What the user is told about a lost attachment, in German.
    static ConnectionLostError LostError(THandle handle);
    // A new attachment that the client gave this handle, or one that was detached.
    static void Forget(THandle handle);
    // Calls of this attachment are cut off when they run out of time. Only attachments through a
    // server are: a local file is read by the engine inside the program, which a cut would only
    // break.
    static void WatchServer(THandle handle);
};
