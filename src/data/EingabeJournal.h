#pragma once

#include <QJsonValue>
#include <QObject>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class TDataField;
class TDataset;

// One record's pending change: a new or an edited customer or order, its numbers, and the value of
// every field taken into the record, in the order the fields were first changed.
struct TJournalSatz {
    bool Neu = false;
    int Kundennummer = 0;
    int Auftragsnummer = 0; // orders only
    std::vector<std::pair<QString, QJsonValue>> Felder;

    void Setzen(const QString &feld, const QJsonValue &wert);
};

// What a journal holds: the pending customer and the pending order, either or both.
struct TJournalInhalt {
    std::optional<TJournalSatz> Kunde;
    std::optional<TJournalSatz> Auftrag;

    bool Leer() const { return !Kunde && !Auftrag; }
};

// The recovery journal: every change of the customer and the order cursor that is not saved yet,
// kept in a small file of the local folder, so that a program killed, a power loss or a shutdown
// that could not save loses nothing typed. The file is written whole (or not at all) each time a
// field is taken into the record, and removed once the record is posted or dropped. What an earlier
// run left behind is read at the creation and stays in the file until it is taken up or discarded.
class TEingabeJournal : public QObject {
    Q_OBJECT
public:
    TEingabeJournal(TDataset &kunden, TDataset &auftraege, const QString &dateiname,
                    QObject *parent = nullptr);
    ~TEingabeJournal() override;

    // The journal file of a company in the local folder.
    static QString Dateiname(int mandantNummer);
    // A journal file's text and back; a text that is no journal reads as an empty one.
    static QByteArray Json(const TJournalInhalt &inhalt);
    static TJournalInhalt AusJson(const QByteArray &bytes);
    // A field's value as the journal keeps it, and back as the field takes it.
    static QJsonValue Wert(const TDataField &feld);
    static QVariant FeldWert(const TDataField &feld, const QJsonValue &wert);

    // What the last run left behind, read at the creation.
    const TJournalInhalt &Hinterlassen() const { return m_hinterlassen; }
    // What is pending now.
    const TJournalInhalt &Inhalt() const { return m_inhalt; }

    // From here on a record that leaves its edit keeps its entry: the program ends and the records
    // are dropped without anyone having asked for it. Only Gespeichert and Verwerfen remove entries.
    void Festhalten() { m_festgehalten = true; }
    // The query's record is saved: its entry goes.
    void Gespeichert(const TDataset &query);
    // Forgets everything and removes the file, also what the last run left behind.
    void Verwerfen();
    // What the last run left behind is pending again in the records: the file holds what is pending now.
    void Uebernommen();

private:
    void Beobachten(TDataset &query);
    void FeldUebernommen(TDataset &query, TDataField *feld);
    void ZustandGeaendert(TDataset &query);
    std::optional<TJournalSatz> &SatzVon(const TDataset &query);
    void Schreiben();

    TDataset &m_kunden;
    TDataset &m_auftraege;
    QString m_dateiname;
    TJournalInhalt m_hinterlassen;
    TJournalInhalt m_inhalt;
    bool m_festgehalten = false;
    bool m_fehlerGemeldet = false;
};

// The journal of the running program, nullptr when none; the creation sequence registers it.
TEingabeJournal *EingabeJournal();
