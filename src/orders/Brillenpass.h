#pragma once

#include <QString>

class TDataset;

// The spectacle passport text that the passport QR code carries to the customer's smartphone
// application: one line of eighteen fields, each ended by ";". It is built from the current record
// of an order query and of its customer query as far as the record holds it (the buffered values of
// a record being edited included) and changes nothing.
class TBrillenpass {
public:
    // Starts with the user name as it is, "xxxxx" when there is none; every other field is cleaned.
    static QString Make_BrillenpassText(const TDataset &auftraege, const TDataset &kunden,
                                        const QString &lizenzcode);
    // An empty field becomes one space; a ";" inside a field becomes ",".
    static void Check_QRFeld(QString &feld);
    // Cleans the field and appends it, followed by ";", to the text.
    static void Add_QRFeld(QString &text, QString feld);
    // The first two lines of a remark joined without anything between them; the run of line breaks
    // after the first line is skipped, however long, and everything after the second line dropped.
    static QString Get_BemerkungZeilen(const QString &bemerkung);
};
