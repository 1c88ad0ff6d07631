#pragma once

#include <QStringList>
#include <QTest>

// Customers whose order by surname and first name is the order of their numbers among the letters.
// Schulz has no first name; Hamburg is the town of meyer and Schmidt, so the first customer of a town
// differs from the first one whose first name begins like it. Two surnames begin with a character
// outside the basic plane, which counts as one of the two characters of a near look-up.
inline const QStringList kKunden{
    "INSERT INTO KUNDENTAB (KNR, NAME, VORNAME, ORT) VALUES (1001, 'Meier', 'Anna', 'Berlin')",
    "INSERT INTO KUNDENTAB (KNR, NAME, VORNAME, ORT) VALUES (1002, 'meyer', 'Bernd', 'Hamburg')",
    "INSERT INTO KUNDENTAB (KNR, NAME, VORNAME, ORT) VALUES (1003, 'Müller', 'Carl', 'Köln')",
    "INSERT INTO KUNDENTAB (KNR, NAME, VORNAME, ORT) VALUES (1004, 'Schmidt', 'Dora', 'Hamburg')",
    "INSERT INTO KUNDENTAB (KNR, NAME, ORT) VALUES (1005, 'Schulz', 'Berlin')",
    "INSERT INTO KUNDENTAB (KNR, NAME, VORNAME, ORT) VALUES (1006, 'Weber', 'Anna', 'Köln')",
    "INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1007, '😀Ada')",
    "INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1008, '😀Xaver')",
};

// One case: the texts typed into name, first name and town, and the search's outcome: "full KNR",
// "near KNR" or "none".
inline void addKundenSucheFall(const char *row, const QString &name, const QString &vorname,
                               const QString &ort, const QString &erwartet)
{
    QTest::newRow(row) << name << vorname << ort << erwartet;
}

inline void addKundenSucheFaelle()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("ort");
    QTest::addColumn<QString>("erwartet");

    addKundenSucheFall("one letter is a full hit", "m", "", "", "full 1001");
    addKundenSucheFall("name without regard to case", "MEY", "", "", "full 1002");
    addKundenSucheFall("name near by two letters", "Mex", "", "", "near 1001");
    addKundenSucheFall("name near keeps umlaut", "Müx", "", "", "near 1003");
    addKundenSucheFall("name and first name", "me", "bern", "", "full 1002");
    addKundenSucheFall("first name plays no part when near", "Müller", "X", "", "near 1003");
    addKundenSucheFall("name and town", "Meyer", "", "ham", "full 1002");
    addKundenSucheFall("name and town near by name", "Meyer", "", "Köln", "near 1001");
    addKundenSucheFall("all three", "Sch", "Dora", "Ham", "full 1004");
    addKundenSucheFall("all three near by name", "Schx", "Dora", "Berlin", "near 1004");
    addKundenSucheFall("first name and town", "", "anna", "köln", "full 1006");
    addKundenSucheFall("first name and town near by town", "", "Anna", "Hamm", "near 1002");
    addKundenSucheFall("only first name", "", "d", "", "full 1004");
    addKundenSucheFall("only first name near", "", "Doris", "", "near 1004");
    addKundenSucheFall("only town", "", "", "KÖLN", "full 1003");
    addKundenSucheFall("only town near", "", "", "Berg", "near 1001");
    addKundenSucheFall("empty first name never matches", "Schulz", "B", "", "near 1004");
    addKundenSucheFall("near counts characters, not code units", "😀Xy", "", "", "near 1008");
    addKundenSucheFall("trailing blank counts", "Weber ", "", "", "near 1006");
    addKundenSucheFall("leading blank counts", " Weber", "", "", "none");
    addKundenSucheFall("nothing near", "Xaver", "", "", "none");
    addKundenSucheFall("one letter without a match", "", "Q", "", "none");
    addKundenSucheFall("all empty", "", "", "", "none");
}
