/*
 * Opens the current company's database and positions the customer and order queries on one order,
 * for commands that take --order. Locate first reads the order's KNR with SQL, then moves the
 * customer query and finally the order query onto their rows. Every failure becomes an AppError
 * with its own message.
 */
#include "OrderAccess.h"

#include "app/Startup.h"
#include "data/Daba.h"
#include "platform/AppError.h"

namespace {

// The customer query on the order's customer, the order query on the order.
void Locate(TDaba &daba, int anr)
{
    QSqlQuery kunde = daba.daba_connect.Select(QStringLiteral("SELECT KNR FROM AUFTRAGTAB WHERE ANR = :ANR"),
                                               [anr](const QString &) { return QVariant(anr); });
    if (!kunde.next())
        throw AppError(QStringLiteral("Fehler:  Auftrag %1 nicht gefunden!").arg(anr));
    const QVariant knr = kunde.value(0);
    // An order with a null KNR is reported as having no customer, like a KNR the customer query
    // cannot find.
    if (knr.isNull() || !daba.kunden_query.Locate({QStringLiteral("KNR")}, {knr}))
        throw AppError(QStringLiteral("Fehler:  Der Kunde von Auftrag %1 wurde nicht gefunden!").arg(anr));
    if (!daba.auftrag_query.Locate({QStringLiteral("ANR")}, {anr}))
        throw AppError(QStringLiteral("Fehler:  Auftrag %1 nicht gefunden!").arg(anr));
}

} // namespace

int ParseAuftragsnummer(const QString &text)
{
    bool ok = false;
    const int anr = text.toInt(&ok);
    // Anything toInt refuses, such as "12a", an empty text or a number beyond int, is an error;
    // "-5" passes.
    if (!ok)
        throw AppError(QStringLiteral("Fehler:  Die Auftragsnummer \"%1\" ist keine Zahl!").arg(text));
    return anr;
}

uint8_t OpenAuftrag(TDaba &daba, int anr)
{
    const uint8_t mandant = TStartup::PrepareFolders();
    const TDabaStartup startup = daba.StartUp(TStartup::DabaZugang(mandant));
    // All three startup failures share one message here.
    if (!startup.DabaTreiberOk || !startup.DabaExistsOk || !daba.daba_connect.Connected())
        throw AppError(QStringLiteral("Fehler:  Keine Verbindung zur Datenbank!"));
    Locate(daba, anr);
    return mandant;
}
