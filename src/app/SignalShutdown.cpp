#include "SignalShutdown.h"

#include "app/Forms.h"
#include "customers/Dlg_KundenEdit.h"
#include "data/Daba.h"
#include "data/EingabeJournal.h"
#include "orders/Dlg_AuftragEdit.h"
#include "platform/AppError.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

namespace {

bool pending(const TDataset &query)
{
    return query.Active() && (query.State() == TDatasetState::Insert ||
                              query.State() == TDatasetState::Edit || query.Modified());
}

// Runs a dialog's save of the query's record; tells whether the record is stored, the journal
// entry of a stored one gone.
bool save(TDataset &query, const std::function<void()> &speichern, const char *what)
{
    if (!pending(query))
        return true;
    try {
        speichern();
    } catch (const FileError &error) {
        // The record is committed and only the number range file failed; the range finds its
        // next free number all the same.
        std::fprintf(stderr, "%s\n", qPrintable(error.text()));
    } catch (const AppError &error) {
        std::fprintf(stderr, "%s: %s\n", what, qPrintable(error.text()));
        return false;
    }
    if (pending(query)) {
        std::fprintf(stderr, "%s\n", what);
        return false;
    }
    if (TEingabeJournal *journal = EingabeJournal())
        journal->Gespeichert(query);
    return true;
}

bool savePendingChanges()
{
    const TForms &forms = Forms();
    if (!forms.Dlg_KundenEdit || !forms.Dlg_AuftragEdit)
        return true;
    TDaba &daba = Daba();
    // Without a name the customer is stored as the close's Yes stores it.
    const bool kunde = save(
        daba.kunden_query, [&] { forms.Dlg_KundenEdit->Kunde_Speichern_Mustermann(); },
        "Kundendaten nicht gespeichert");
    const bool auftrag = save(
        daba.auftrag_query, [&] { forms.Dlg_AuftragEdit->BTN_AuftragSpeichernClick(); },
        "Auftragsdaten nicht gespeichert");
    return kunde && auftrag;
}

} // namespace

int ShutDownOnSignal(QWidget *mainWindow)
{
    MessageBox::SetUnattended();
    TEingabeJournal *journal = EingabeJournal();
    // What the close drops from here on was not dropped by the user.
    if (journal)
        journal->Festhalten();
    bool saved = false;
    try {
        saved = savePendingChanges();
    } catch (const AppError &error) {
        std::fprintf(stderr, "Änderungen nicht gespeichert: %s\n", qPrintable(error.text()));
    }
    if (mainWindow)
        mainWindow->close();
    const int status = saved ? 0 : 1;
    // A dialog or message box still open must not keep the program alive.
    QCoreApplication::exit(status);
    return status;
}

void EndWithin(int seconds)
{
    std::thread([seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        std::fputs("Das Programm wurde nach der Wartezeit beendet; die Eingaben bleiben im Journal.\n",
                   stderr);
        std::_Exit(2);
    }).detach();
}
