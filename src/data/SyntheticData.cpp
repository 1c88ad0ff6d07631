/*
 * Bulk-fills KUNDENTAB and AUFTRAGTAB with generated rows through prepared INSERT statements on a
 * connection, without any dataset. One TGenerator with a fixed seed serves both tables in turn, so
 * with the same counts and the same standard library the rows come out the same on every run.
 * Customers are numbered 1 to kunden, and each order draws its KNR from that range. Each table is
 * committed every kRowsPerTransaction rows and again after its last row.
 */
#include "SyntheticData.h"

#include "platform/dataset/Connection.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <random>

namespace {

// With 120000 rows, commits follow rows 50000 and 100000, and the final commit takes the remaining
// 20000.
const int kRowsPerTransaction = 50000;

const QStringList kVornamen = {"Anna",   "Thomas", "Sabine",  "Michael", "Ursula", "Jürgen", "Monika",
                               "Stefan", "Petra",  "Andreas", "Birgit",  "Klaus",  "Renate", "Wolfgang",
                               "Karin",  "Dieter", "Heike",   "Frank",   "Gisela", "Uwe"};
const QStringList kNamen = {"Müller", "Schmidt", "Schneider", "Fischer", "Weber",   "Meyer",      "Wagner",
                            "Becker", "Schulz",  "Hoffmann",  "Schäfer", "Koch",    "Bauer",      "Richter",
                            "Klein",  "Wolf",    "Schröder",  "Neumann", "Schwarz", "Zimmermann", "Braun",
                            "Krüger", "Hofmann", "Hartmann",  "Lange",   "Schmitt", "Werner",     "Krause",
                            "Meier",  "Lehmann", "Weiß",      "Groß",    "Köhler",  "Jäger",      "Böhm"};
const QStringList kStrassen = {"Hauptstraße", "Bahnhofstraße", "Gartenstraße", "Schulstraße", "Lindenweg",
                               "Kirchgasse",  "Am Markt",      "Rosenstraße",  "Bergstraße",  "Waldweg"};
const QStringList kOrte = {"München",  "Köln",      "Dresden",    "Bremen",
                           "Nürnberg", "Stuttgart", "Heidelberg", "Lübeck"};
const QStringList kBrillenarten = {"Einstärkenbrille", "Gleitsichtbrille", "Lesebrille",
                                   "Arbeitsplatzbrille"};
const QStringList kHersteller = {"Zeiss", "Rodenstock", "Essilor", "Hoya"};
const QStringList kBezeichnungen = {"Progressive Individual 2", "Multigressiv Mono 2", "Varilux X",
                                    "Hilux 1.60"};
const QStringList kVerguetungen = {"DuraVision Platinum", "Solitaire Protect", "Crizal Sapphire",
                                   "Hi-Vision"};
const QStringList kLieferanten = {"Silhouette", "Lindberg", "Rodenstock", "Marc O'Polo"};

// Each column list must match, position by position, the values kunde or auftrag return (14 for
// customers, 37 for orders), because insertRows binds value i to placeholder i.
const QStringList kKundenSpalten = {"KNR",      "ANREDE", "VORNAME",   "NAME",          "STRASSE",
                                    "PLZ",      "ORT",    "TELPRIVAT", "MOBIL",         "EMAIL",
                                    "AUFDATUM", "PRIVAT", "ZBEFREIT",  "WERBUNGERLAUBT"};
const QStringList kAuftragSpalten = {"ANR",
                                     "KNR",
                                     "AUFTRAGDATUM",
                                     "RECHDATUM",
                                     "BRILLENART",
                                     "SPHR",
                                     "SPHL",
                                     "CYLR",
                                     "CYLL",
                                     "ACHSER",
                                     "ACHSEL",
                                     "ADDR",
                                     "ADDL",
                                     "NPDR",
                                     "NPDL",
                                     "NTHR",
                                     "NTHL",
                                     "VISUSR",
                                     "VISUSL",
                                     "HSAR",
                                     "HSAL",
                                     "GLASHERSTELLER",
                                     "GLASBEZEICHR",
                                     "GLASBEZEICHL",
                                     "GLASINDEXR",
                                     "GLASINDEXL",
                                     "GLASFARBER",
                                     "GLASFARBEL",
                                     "GLASGROESR",
                                     "GLASGROESL",
                                     "GLASVERGUETR",
                                     "GLASVERGUETL",
                                     "FASSUNGLIEFERANT",
                                     "FASSUNGLINIE",
                                     "FASSUNGMODELL",
                                     "FASSUNGFARBE",
                                     "FASSUNGGROESSE"};

using TRowMaker = std::function<QVariantList(int number)>;

class TGenerator {
public:
    explicit TGenerator(unsigned seed) : m_random(seed) {}
    // Both bounds are inclusive, so Number(0, 1) yields 0 or 1 with equal chance.
    int Number(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }
    // The list must not be empty, since the upper bound would become -1.
    const QString &Pick(const QStringList &list) { return list[Number(0, int(list.size()) - 1)]; }
    // Refraction values come in steps of 0.25.
    double Steps(int from, int to) { return Number(from, to) * 0.25; }
    // One of 3651 consecutive days, counted from a fixed start.
    QDate Day() { return QDate(2015, 1, 1).addDays(Number(0, 3650)); }

private:
    std::mt19937 m_random;
};

QVariantList kunde(TGenerator &g, int knr)
{
    const QString name = g.Pick(kNamen);
    // A braced list evaluates its elements left to right, so the draws happen in the order
    // written, which keeps the rows reproducible.
    return {knr,
            g.Number(0, 1) ? "Frau" : "Herr",
            g.Pick(kVornamen),
            name,
            QStringLiteral("%1 %2").arg(g.Pick(kStrassen)).arg(g.Number(1, 120)),
            QStringLiteral("%1").arg(g.Number(1067, 99998), 5, 10, QLatin1Char('0')),
            g.Pick(kOrte),
            QStringLiteral("0%1 %2").arg(g.Number(30, 9999)).arg(g.Number(100000, 999999)),
            QStringLiteral("0171 %1").arg(g.Number(1000000, 9999999)),
            QStringLiteral("kunde%1@example.de").arg(knr),
            g.Day(),
            g.Number(0, 1),
            g.Number(0, 1),
            g.Number(0, 1)};
}

QVariantList auftrag(TGenerator &g, int anr, int kunden)
{
    // Values drawn before the list are used twice: the date for order and invoice, and lens name,
    // coating, index and addition for both eyes.
    const QDate datum = g.Day();
    const QString bezeichnung = g.Pick(kBezeichnungen);
    const QString verguetung = g.Pick(kVerguetungen);
    const double add = g.Steps(0, 12);
    // The index is drawn as text from three choices and converted, and the temporary list lives
    // until the end of this statement.
    const double index = g.Pick({"1.5", "1.6", "1.67"}).toDouble();
    return {anr,
            g.Number(1, kunden),
            datum,
            datum,
            g.Pick(kBrillenarten),
            g.Steps(-24, 16),
            g.Steps(-24, 16),
            g.Steps(-12, 0),
            g.Steps(-12, 0),
            g.Number(0, 180),
            g.Number(0, 180),
            add,
            add,
            g.Steps(116, 140),
            g.Steps(116, 140),
            g.Steps(72, 96),
            g.Steps(72, 96),
            1.0,
            1.0,
            12.0,
            12.0,
            g.Pick(kHersteller),
            bezeichnung,
            bezeichnung,
            index,
            index,
            "klar",
            "klar",
            "70",
            "70",
            verguetung,
            verguetung,
            g.Pick(kLieferanten),
            "Momentum",
            "5529",
            "Gunmetal",
            "52-18"};
}

QString insertStatement(const QString &table, const QStringList &columns)
{
    // For the columns KNR and NAME this gives INSERT INTO KUNDENTAB (KNR, NAME) VALUES (?, ?).
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(", "), QStringList(columns.size(), QStringLiteral("?")).join(", "));
}

// A commit ends the statement's transaction, so each transaction prepares it anew.
void insertRows(TConnection &connection, const QString &table, const QStringList &columns, int count,
                const TRowMaker &makeRow)
{
    const QString sql = insertStatement(table, columns);
    QSqlQuery query = connection.Prepare(sql);
    // Rows are numbered from 1, and that number is passed to makeRow as KNR or ANR; a count of 0
    // runs no insert, but still commits once.
    for (int number = 1; number <= count; ++number) {
        const QVariantList values = makeRow(number);
        for (qsizetype column = 0; column < values.size(); ++column)
            query.bindValue(int(column), values[column]);
        TConnection::Exec(query);
        // After a commit the statement is prepared again before the next row is bound.
        if (number % kRowsPerTransaction == 0) {
            connection.Commit();
            query = connection.Prepare(sql);
        }
    }
    connection.Commit();
}

} // namespace

void TSyntheticData::Fill(TConnection &connection, int kunden, int auftraege)
{
    TGenerator generator(4711);
    insertRows(connection, QStringLiteral("KUNDENTAB"), kKundenSpalten, kunden,
               [&](int knr) { return kunde(generator, knr); });
    insertRows(connection, QStringLiteral("AUFTRAGTAB"), kAuftragSpalten, auftraege,
               [&](int anr) { return auftrag(generator, anr, std::max(kunden, 1)); });
}
