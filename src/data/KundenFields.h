#pragma once

#include "ReservedFields.h"

// The columns of KUNDENTAB in table order, each as F(name, type, length, label, mask, format, alignment).
// TDaba makes a persistent field of each, named kunden_query + column: kunden_queryKNR,
// kunden_queryNAME, kunden_queryGEBDATUM and so on.
#define TARVIX_KUNDEN_FIELDS(F)                                                                              \
    F(KNR, Integer, 0, "Kundennr", "", "", kLinks)                                                           \
    F(ANREDE, String, 10, "Anrede", "", "", kStandard)                                                       \
    F(TITEL, String, 10, "Titel", "", "", kStandard)                                                         \
    F(VORNAME, String, 20, "Vorname", "", "", kStandard)                                                     \
    F(NAME, String, 30, "Name", "", "", kStandard)                                                           \
    F(STRASSE, String, 30, "Straße", "", "", kStandard)                                                      \
    F(PLZ, String, 10, "", "", "", kStandard)                                                                \
    F(ORT, String, 30, "Ort", "", "", kStandard)                                                             \
    F(LAND, String, 10, "Land", "", "", kStandard)                                                           \
    F(GEBDATUM, Date, 0, "Geburtsdatum", kGeburtsdatumMaske, "", kStandard)                                  \
    F(GESCHLECHT, String, 10, "Geschlecht", "", "", kStandard)                                               \
    F(TELPRIVAT, String, 20, "Telefon privat", "", "", kStandard)                                            \
    F(TELGESCH, String, 20, "Telefon geschäftlich", "", "", kStandard)                                       \
    F(MOBIL, String, 20, "Handy", "", "", kStandard)                                                         \
    F(EMAIL, String, 30, "E-Mail", "", "", kStandard)                                                        \
    F(AUFDATUM, Date, 0, "Aufnahmedatum", kDatumMaske, "", kStandard)                                        \
    F(LASTBESUCH, Date, 0, "Letzter Besuch", kDatumMaske, "", kStandard)                                     \
    F(WERBUNG, String, 20, "Werbung", "", "", kStandard)                                                     \
    F(BEMERKUNG, String, 250, "Bemerkung", "", "", kStandard)                                                \
    F(KRANKENKASSE, String, 30, "Krankenkasse", "", "", kStandard)                                           \
    F(IKNUMMER, String, 20, "IK-Nummer", "", "", kStandard)                                                  \
    F(VERSNUMMER, String, 20, "Versichertennr", "", "", kStandard)                                           \
    F(VERSSTATUS, String, 20, "Versichertenstatus", "", "", kStandard)                                       \
    F(GUELTIGBIS, Date, 0, "gültig bis", kDatumMaske, "", kStandard)                                         \
    F(PRIVAT, SmallInt, 0, "Privat versichert", "", "", kStandard)                                           \
    F(ZBEFREIT, SmallInt, 0, "Zuzahlungsbefreit", "", "", kStandard)                                         \
    F(RES1, String, 10, "", "", "", kStandard)                                                               \
    F(RES2, String, 10, "", "", "", kStandard)                                                               \
    F(RES3, String, 20, "", "", "", kStandard)                                                               \
    F(RES4, String, 20, "", "", "", kStandard)                                                               \
    F(RES5, String, 30, "", "", "", kStandard)                                                               \
    F(RES6, String, 30, "", "", "", kStandard)                                                               \
    F(WERBUNGERLAUBT, SmallInt, 0, "Werbung erlaubt", "", "", kStandard)                                     \
    TARVIX_RESERVED_FIELDS(F)                                                                                \
    F(FIRMENNAME1, String, 30, "", "", "", kStandard)                                                        \
    F(FIRMENNAME2, String, 30, "", "", "", kStandard)                                                        \
    F(PRIVATFIRMA, String, 20, "", "", "", kStandard)
