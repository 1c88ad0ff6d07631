#pragma once

#include <QSqlDatabase>
#include <QString>

// A look at rows that waits only a limited time for what another workstation has changed in them
// and not yet committed. The connection's own transaction would wait for such a change without
// end: Qt's driver starts it with the client's default parameters. The look therefore runs in a
// short transaction of its own on the same connection, read committed and waiting at most the
// given seconds; it sees what others have committed and leaves nothing behind.
class TRowProbe {
public:
    // How long an edit, a post or a delete waits for a row another workstation holds.
    static constexpr int kWaitSeconds = 10;

    // Runs a statement that selects one column and has no parameters (e.g. "SELECT 1 FROM T WHERE
    // T.K = 5 WITH LOCK") and tells whether it found a row. When the wait runs out it raises
    // DatabaseError "Der Datensatz wird an einem anderen Arbeitsplatz bearbeitet."; any other
    // refusal raises DatabaseError with the client's text.
    static bool Find(const QSqlDatabase &db, const QString &sql, int waitSeconds);
};
