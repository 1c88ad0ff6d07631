#include "SignalShutdown.h"

#include "data/Daba.h"
#include "platform/AppError.h"

#include <QCoreApplication>
#include <QWidget>
#include <cstdio>

namespace {

void report(const char *what, const AppError &error)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(error.text()));
}

void postPending(TDataset &query, const char *what)
{
    if (query.State() != TDatasetState::Edit && query.State() != TDatasetState::Insert)
        return;
    try {
        query.Post();
    } catch (const AppError &error) {
        report(what, error);
        query.Cancel();
    }
}

void savePendingChanges()
{
    TDaba &daba = Daba();
    postPending(daba.kunden_query, "Kundendaten nicht gespeichert");
    postPending(daba.auftrag_query, "Auftragsdaten nicht gespeichert");
    if (daba.daba_connect.Connected())
        daba.daba_connect.Commit();
}

} // namespace

void ShutDownOnSignal(QWidget *mainWindow)
{
    try {
        savePendingChanges();
    } catch (const AppError &error) {
        report("Änderungen nicht gespeichert", error);
    }
    if (mainWindow)
        mainWindow->close();
    // A dialog or message box still open must not keep the program alive.
    QCoreApplication::exit(0);
}
