/*
 * Keeps a file of the customer and order edits that are not saved yet. Each dataset's
 * recordChanged and stateChanged signals drive FeldUebernommen and ZustandGeaendert, which fill or
 * clear one TJournalSatz per dataset in m_inhalt and then rewrite the file through Schreiben. What
 * the file held at construction stays in m_hinterlassen until Uebernommen or Verwerfen drops it.
 * Values pass through Wert and FeldWert, so dates travel as ISO text and numbers as JSON numbers.
 * The first journal constructed becomes the one EingabeJournal() returns, and its destructor
 * unregisters it.
 */
#include "EingabeJournal.h"

#include "config/AppEnvironment.h"
#include "platform/AppError.h"
#include "platform/FileWrite.h"
#include "platform/Guard.h"
#include "platform/dataset/Dataset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {

TEingabeJournal *currentJournal = nullptr;

const QString kFormat = QStringLiteral("TarvixEingabeJournal");

bool bearbeitet(const TDataset &query)
{
    return query.State() == TDatasetState::Edit || query.State() == TDatasetState::Insert;
}

// Fields go out as an array of [name, value] pairs, which keeps the order of first change that a
// JSON object's keys would not; ANR is written only for the order entry.
QJsonObject satzJson(const TJournalSatz &satz, bool auftrag)
{
    QJsonArray felder;
    for (const auto &[feld, wert] : satz.Felder)
        felder.append(QJsonArray{feld, wert});
    QJsonObject json{{"Neu", satz.Neu}, {"KNR", satz.Kundennummer}, {"Felder", felder}};
    if (auftrag)
        json.insert("ANR", satz.Auftragsnummer);
    return json;
}

// A missing or non-object value yields no entry, missing Neu, KNR or ANR read as false or 0, and a
// pair that is not two items with a text name is skipped.
std::optional<TJournalSatz> satzAusJson(const QJsonValue &wert)
{
    if (!wert.isObject())
        return std::nullopt;
    const QJsonObject json = wert.toObject();
    TJournalSatz satz;
    satz.Neu = json.value("Neu").toBool();
    satz.Kundennummer = json.value("KNR").toInt();
    satz.Auftragsnummer = json.value("ANR").toInt();
    for (const QJsonValue &paar : json.value("Felder").toArray()) {
        const QJsonArray feld = paar.toArray();
        if (feld.size() == 2 && feld.at(0).isString())
            satz.Setzen(feld.at(0).toString(), feld.at(1));
    }
    return satz;
}

} // namespace

void TJournalSatz::Setzen(const QString &feld, const QJsonValue &wert)
{
    // Linear search by name: a field changed again keeps its first position and takes the new
    // value, so a, b, a leaves two pairs in the order a, b.
    for (auto &[name, alt] : Felder) {
        if (name == feld) {
            alt = wert;
            return;
        }
    }
    Felder.emplace_back(feld, wert);
}

TEingabeJournal *EingabeJournal()
{
    return currentJournal;
}

TEingabeJournal::TEingabeJournal(TDataset &kunden, TDataset &auftraege, const QString &dateiname,
                                 QObject *parent)
    : QObject(parent), m_kunden(kunden), m_auftraege(auftraege), m_dateiname(dateiname)
{
    QFile datei(m_dateiname);
    if (datei.open(QIODevice::ReadOnly))
        m_hinterlassen = AusJson(datei.readAll());
    Beobachten(m_kunden);
    Beobachten(m_auftraege);
    if (!currentJournal)
        currentJournal = this;
}

TEingabeJournal::~TEingabeJournal()
{
    if (currentJournal == this)
        currentJournal = nullptr;
}

QString TEingabeJournal::Dateiname(int mandantNummer)
{
    // For company 3 this appends EINGABEN_M3.JSON directly to LocalAppDataPath, with no separator
    // added.
    return AppEnvironment().LocalAppDataPath() + QStringLiteral("EINGABEN_M%1.JSON").arg(mandantNummer);
}

QByteArray TEingabeJournal::Json(const TJournalInhalt &inhalt)
{
    QJsonObject json{{"Format", kFormat}, {"Version", 1}};
    if (inhalt.Kunde)
        json.insert("Kunde", satzJson(*inhalt.Kunde, false));
    if (inhalt.Auftrag)
        json.insert("Auftrag", satzJson(*inhalt.Auftrag, true));
    return QJsonDocument(json).toJson();
}

TJournalInhalt TEingabeJournal::AusJson(const QByteArray &bytes)
{
    // Text that is not JSON parses to an empty object, fails the Format check and so reads as an
    // empty journal; Version is written but not checked.
    const QJsonObject json = QJsonDocument::fromJson(bytes).object();
    if (json.value("Format").toString() != kFormat)
        return {};
    return {satzAusJson(json.value("Kunde")), satzAusJson(json.value("Auftrag"))};
}

// Dates as yyyy-MM-dd, so that the file reads the same under any regional settings; numbers as JSON
// numbers, which keep every digit of a double.
QJsonValue TEingabeJournal::Wert(const TDataField &feld)
{
    const QVariant wert = feld.Value();
    if (wert.isNull())
        return QJsonValue::Null;
    switch (feld.DataType()) {
    case TFieldType::Date:
        return wert.toDate().toString(Qt::ISODate);
    case TFieldType::String:
        return wert.toString();
    default:
        // Integer, SmallInt and Float fields all travel as doubles here; FeldWert turns Integer
        // and SmallInt back into int.
        return wert.toDouble();
    }
}

QVariant TEingabeJournal::FeldWert(const TDataField &feld, const QJsonValue &wert)
{
    if (wert.isNull() || wert.isUndefined())
        return {};
    switch (feld.DataType()) {
    case TFieldType::Date:
        return QDate::fromString(wert.toString(), Qt::ISODate);
    case TFieldType::String:
        return wert.toString();
    case TFieldType::Integer:
    case TFieldType::SmallInt:
        return wert.toInt();
    default:
        return wert.toDouble();
    }
}

void TEingabeJournal::Beobachten(TDataset &query)
{
    // A signal without a field is ignored, so only changes that name a field reach the journal.
    connect(&query, &TDataset::recordChanged, this, [this, &query](TDataField *feld) {
        if (feld)
            FeldUebernommen(query, feld);
    });
    connect(&query, &TDataset::stateChanged, this, [this, &query] { ZustandGeaendert(query); });
}

std::optional<TJournalSatz> &TEingabeJournal::SatzVon(const TDataset &query)
{
    // Any dataset other than m_kunden maps to the order entry.
    return &query == &m_kunden ? m_inhalt.Kunde : m_inhalt.Auftrag;
}

void TEingabeJournal::FeldUebernommen(TDataset &query, TDataField *feld)
{
    // A change outside Edit or Insert, such as one made while browsing, is not journaled.
    if (!bearbeitet(query))
        return;
    std::optional<TJournalSatz> &satz = SatzVon(query);
    if (!satz) {
        satz.emplace();
        // Neu is fixed by the state in which the first change came; KNR and ANR are read again on
        // every change, so numbers set later in the edit are picked up.
        satz->Neu = query.State() == TDatasetState::Insert;
    }
    if (const TDataField *knr = query.FindField(QStringLiteral("KNR")))
        satz->Kundennummer = knr->AsInteger();
    if (const TDataField *anr = query.FindField(QStringLiteral("ANR")))
        satz->Auftragsnummer = anr->AsInteger();
    satz->Setzen(feld->FieldName(), Wert(*feld));
    Schreiben();
}

// A record that begins, is posted or is dropped starts its entry anew; an entry kept for the end
// of the program stays.
void TEingabeJournal::ZustandGeaendert(TDataset &query)
{
    std::optional<TJournalSatz> &satz = SatzVon(query);
    if (!satz || m_festgehalten)
        return;
    // An entry survives only while its dataset still edits in the mode it began in: an entry begun
    // in Insert is dropped when Post returns the dataset to browsing.
    if (bearbeitet(query) && satz->Neu == (query.State() == TDatasetState::Insert))
        return;
    satz.reset();
    Schreiben();
}

void TEingabeJournal::Gespeichert(const TDataset &query)
{
    std::optional<TJournalSatz> &satz = SatzVon(query);
    if (!satz)
        return;
    // This clears the entry even after Festhalten, which ZustandGeaendert does not.
    satz.reset();
    Schreiben();
}

void TEingabeJournal::Verwerfen()
{
    m_hinterlassen = {};
    m_inhalt = {};
    Schreiben();
}

void TEingabeJournal::Uebernommen()
{
    m_hinterlassen = {};
    Schreiben();
}

// A journal that cannot be written is reported once, after the field's change has run its course,
// so that no box takes the focus while a control hands over its text; the typing goes on all the same.
void TEingabeJournal::Schreiben()
{
    try {
        // The file holds m_inhalt or, only when nothing is pending, m_hinterlassen, never both;
        // when both are empty, the file is deleted.
        if (m_inhalt.Leer() && m_hinterlassen.Leer()) {
            if (QFileInfo::exists(m_dateiname) && !QFile::remove(m_dateiname))
                throw FileError(
                    QStringLiteral("Die Datei \"%1\" kann nicht gelöscht werden.").arg(m_dateiname));
            return;
        }
        QDir().mkpath(QFileInfo(m_dateiname).absolutePath());
        WriteWholeFile(m_dateiname, Json(m_inhalt.Leer() ? m_hinterlassen : m_inhalt));
    } catch (const AppError &error) {
        if (!m_fehlerGemeldet)
            QTimer::singleShot(0, this, [error] { ShowError(error); });
        m_fehlerGemeldet = true;
    }
}
