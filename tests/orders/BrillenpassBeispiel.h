#pragma once

#include <QString>
#include <QStringList>

// Closes an SQL text literal, adds CR LF and opens the next one: 'a' + kCrLf + 'b' is "a\r\nb".
inline const QString kCrLf = QStringLiteral("' || ASCII_CHAR(13) || ASCII_CHAR(10) || '");

// The shop's worked example: customer 7, Erika Mustermann, and her order 42 with every column of the
// passport filled, the left cylinder and axis left empty, a remark of three lines.
inline const QStringList kBeispielDaten{
    "INSERT INTO KUNDENTAB (KNR, VORNAME, NAME) VALUES (7, 'Erika', 'Mustermann')",
    "INSERT INTO AUFTRAGTAB (ANR, KNR, AUFTRAGDATUM, GLASHERSTELLER, GLASBEZEICHR, GLASINDEXR, GLASFARBER, "
    "GLASVERGUETR, GLASGROESR, FASSUNGLIEFERANT, FASSUNGLINIE, FASSUNGMODELL, FASSUNGFARBE, FASSUNGGROESSE, "
    "SPHR, SPHL, CYLR, ACHSER, ADDR, ADDL, NPDR, NPDL, NTHR, NTHL, BEMERKUNG) VALUES (42, 7, '2022-07-18', "
    "'Lensco', 'Progressiv 1.6', 1.6, 'klar', 'Super-ET', '70', 'Rahmenbau', 'Classic', 'C-12', 'schwarz', "
    "'52-18', -2.25, 1.5, -0.75, 175, 2, 2, 31.5, 32, 22.5, 22, 'Gleitsicht; Lesebereich betonen" +
        kCrLf + "Abholung Freitag" + kCrLf + "bar bezahlt')",
};

inline const QString kBeispielBenutzer = QStringLiteral("FilialeNord");

// Its passport text under the user name FilialeNord in German.
inline const QString kBeispielText = QStringLiteral(
    "FilialeNord;Erika Mustermann;Lensco Progressiv 1.6 1,60 klar Super-ET 70;Rahmenbau Classic C-12 schwarz "
    "52-18;18.07.2022;-2,25;+1,50;-0,75;0,00;175;0;2,00;2,00;31,50;32,00;22,5;22,0;Gleitsicht, Lesebereich "
    "betonenAbholung Freitag;");
