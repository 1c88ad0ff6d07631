/*
 * Fills a data module with a fixed set of customers and spectacle orders through its customer and
 * order queries. Each record is inserted, its fields are set one by one, and it is posted; Fill
 * then commits once on the module's connection. Customers take consecutive numbers from
 * kErsteKundennummer in table order, and orders take them from kErsteAuftragsnummer. An order
 * finds its customer by adding its kunde index to the same first customer number, so all customers
 * are entered before any order.
 */
#include "DemoData.h"

#include "Daba.h"

#include <QDate>

namespace {

struct TDemoKunde {
    const char *anrede, *titel, *vorname, *name, *strasse, *plz, *ort, *telefon, *email;
};

// One order: its yyyy-MM-dd date, the refraction per eye, one lens taken for both eyes, and the
// frame; hoehe is a single value that addRefraktion writes to both eyes.
struct TDemoAuftrag {
    int kunde; // index into the customer table
    const char *datum, *brillenart, *hersteller, *bezeichnung;
    double index, sphR, sphL, cylR, cylL, achseR, achseL, add, pdR, pdL, hoehe;
    const char *verguetung, *lieferant, *linie, *modell, *farbe, *groesse;
};

const TDemoKunde kKunden[] = {
    {"Herr", "Dr.", "Thomas", "Müller", "Hauptstraße 12", "80331", "München", "089 2345671",
     "t.mueller@example.de"},
    {"Frau", "", "Anna", "Schmidt", "Lindenweg 5", "50667", "Köln", "0221 448812", "anna.schmidt@example.de"},
    {"Herr", "", "Jürgen", "Weiß", "Gartenstraße 3", "01067", "Dresden", "0351 772010", ""},
    {"Frau", "", "Sabine", "Schäfer", "Bahnhofstraße 27", "60311", "Frankfurt am Main", "069 9134455", ""},
    {"Herr", "", "Klaus", "Becker", "Am Markt 1", "28195", "Bremen", "0421 300127", "k.becker@example.de"},
    {"Frau", "Prof. Dr.", "Monika", "Groß", "Rosenstraße 8", "90402", "Nürnberg", "0911 205588", ""},
    {"Herr", "", "Stefan", "Hoffmann", "Schillerplatz 4", "70173", "Stuttgart", "0711 661234", ""},
    {"Frau", "", "Ingrid", "Köhler", "Kirchgasse 15", "69117", "Heidelberg", "06221 18370",
     "i.koehler@example.de"},
};

// Each kunde must be an index into kKunden, because addAuftrag turns it into a customer number by
// adding kErsteKundennummer; the ten orders here take the numbers 5001 to 5010 in this order.
const TDemoAuftrag kAuftraege[] = {
    {0,
     "2023-03-14",
     "Gleitsichtbrille",
     "Zeiss",
     "Progressive Individual 2",
     1.6,
     -2.25,
     -2.5,
     -0.75,
     -0.5,
     90,
     85,
     2.0,
     32.0,
     31.5,
     22.0,
     "DuraVision Platinum",
     "Silhouette",
     "Momentum",
     "5529",
     "Gunmetal",
     "52-18"},
    {0,
     "2024-09-02",
     "Lesebrille",
     "Zeiss",
     "Single Vision Lesen",
     1.5,
     1.5,
     1.75,
     0,
     -0.25,
     0,
     170,
     0,
     32.0,
     31.5,
     0,
     "DuraVision Silver",
     "Marc O'Polo",
     "Eyewear",
     "503124",
     "Havanna",
     "50-19"},
    {1,
     "2024-01-22",
     "Einstärkenbrille",
     "Rodenstock",
     "Multigressiv Mono 2",
     1.67,
     -4.0,
     -3.75,
     -1.25,
     -1.0,
     10,
     175,
     0,
     30.5,
     30.5,
     0,
     "Solitaire Protect",
     "Lindberg",
     "Air Titanium",
     "Rim 1750",
     "Silber",
     "49-19"},
    {2,
     "2022-11-08",
     "Gleitsichtbrille",
     "Essilor",
     "Varilux X",
     1.6,
     0.75,
     1.0,
     -0.5,
     -0.75,
     95,
     80,
     2.25,
     33.0,
     32.5,
     21.5,
     "Crizal Sapphire",
     "Rodenstock",
     "R7070",
     "C",
     "Schwarz",
     "54-17"},
    {3,
     "2024-05-17",
     "Einstärkenbrille",
     "Hoya",
     "Hilux 1.60",
     1.6,
     -1.0,
     -1.25,
     0,
     0,
     0,
     0,
     0,
     31.0,
     31.0,
     0,
     "Hi-Vision LongLife",
     "Ray-Ban",
     "RX5154",
     "Clubmaster",
     "Schildpatt",
     "51-21"},
    {4,
     "2023-07-03",
     "Arbeitsplatzbrille",
     "Zeiss",
     "Officelens Individual",
     1.6,
     -0.5,
     -0.5,
     -0.25,
     -0.25,
     180,
     5,
     1.5,
     31.5,
     32.0,
     20.0,
     "DuraVision Platinum",
     "Silhouette",
     "Titan Minimal Art",
     "7799",
     "Gold",
     "53-17"},
    {5,
     "2024-02-29",
     "Gleitsichtbrille",
     "Rodenstock",
     "Impression FreeSign 3",
     1.67,
     3.25,
     3.0,
     -1.5,
     -1.25,
     75,
     100,
     2.5,
     30.0,
     29.5,
     19.5,
     "Solitaire Protect",
     "Lindberg",
     "Strip Titanium",
     "9704",
     "Roségold",
     "48-18"},
    {6,
     "2024-10-11",
     "Sportbrille",
     "Hoya",
     "Sync III",
     1.6,
     -3.0,
     -2.75,
     -0.5,
     -0.75,
     5,
     175,
     0,
     32.5,
     32.5,
     0,
     "Hi-Vision Meiryo",
     "Oakley",
     "Holbrook",
     "OX8156",
     "Matt Schwarz",
     "54-18"},
    {7,
     "2021-06-25",
     "Gleitsichtbrille",
     "Essilor",
     "Varilux Comfort Max",
     1.5,
     1.25,
     1.5,
     -0.25,
     -0.5,
     120,
     60,
     2.75,
     31.0,
     31.0,
     21.0,
     "Crizal Rock",
     "Silhouette",
     "Momentum",
     "5529",
     "Bordeaux",
     "50-18"},
    {7,
     "2024-11-04",
     "Gleitsichtbrille",
     "Essilor",
     "Varilux XR",
     1.6,
     1.5,
     1.75,
     -0.25,
     -0.5,
     115,
     65,
     3.0,
     31.0,
     31.0,
     21.0,
     "Crizal Sapphire",
     "Lindberg",
     "Air Titanium",
     "Rim 1750",
     "Blau",
     "50-19"},
};

// Customer i of kKunden gets kErsteKundennummer + i and order j of kAuftraege gets
// kErsteAuftragsnummer + j; for example, kunde index 7 becomes customer 1008.
const int kErsteKundennummer = 1001;
const int kErsteAuftragsnummer = 5001;

void set(TDataField *field, const QVariant &value)
{
    field->SetValue(value);
}

void addKunde(TDaba &daba, int knr, const TDemoKunde &k)
{
    // Post stores the record on the query, but it is not durable until the commit at the end of
    // Fill.
    daba.kunden_query.Insert();
    set(daba.kunden_queryKNR, knr);
    set(daba.kunden_queryANREDE, QString::fromUtf8(k.anrede));
    set(daba.kunden_queryTITEL, QString::fromUtf8(k.titel));
    set(daba.kunden_queryVORNAME, QString::fromUtf8(k.vorname));
    set(daba.kunden_queryNAME, QString::fromUtf8(k.name));
    set(daba.kunden_querySTRASSE, QString::fromUtf8(k.strasse));
    set(daba.kunden_queryPLZ, QString::fromUtf8(k.plz));
    set(daba.kunden_queryORT, QString::fromUtf8(k.ort));
    set(daba.kunden_queryTELPRIVAT, QString::fromUtf8(k.telefon));
    set(daba.kunden_queryEMAIL, QString::fromUtf8(k.email));
    set(daba.kunden_queryAUFDATUM, QDate(2021, 1, 4).addDays(knr * 37 % 1200));
    set(daba.kunden_queryPRIVAT, 0);
    set(daba.kunden_queryZBEFREIT, 0);
    set(daba.kunden_queryWERBUNGERLAUBT, 1);
    daba.kunden_query.Post();
}

// Sets the refraction fields of the order that addAuftrag has put into insert state, so it must
// run between Insert and Post; visus and HSA take the same fixed values for every order.
void addRefraktion(TDaba &daba, const TDemoAuftrag &a)
{
    set(daba.auftrag_querySPHR, a.sphR);
    set(daba.auftrag_querySPHL, a.sphL);
    set(daba.auftrag_queryCYLR, a.cylR);
    set(daba.auftrag_queryCYLL, a.cylL);
    set(daba.auftrag_queryACHSER, a.achseR);
    set(daba.auftrag_queryACHSEL, a.achseL);
    set(daba.auftrag_queryADDR, a.add);
    set(daba.auftrag_queryNPDR, a.pdR);
    set(daba.auftrag_queryNPDL, a.pdL);
    set(daba.auftrag_queryNTHR, a.hoehe);
    set(daba.auftrag_queryNTHL, a.hoehe);
    set(daba.auftrag_queryVISUSR, 1.0);
    set(daba.auftrag_queryVISUSL, 1.0);
    set(daba.auftrag_queryHSAR, 12.0);
    set(daba.auftrag_queryHSAL, 12.0);
}

// The right-eye lens fields copy themselves to the left eye through the change handlers.
void addGlasUndFassung(TDaba &daba, const TDemoAuftrag &a)
{
    set(daba.auftrag_queryGLASHERSTELLER, QString::fromUtf8(a.hersteller));
    set(daba.auftrag_queryGLASBEZEICHR, QString::fromUtf8(a.bezeichnung));
    set(daba.auftrag_queryGLASINDEXR, a.index);
    set(daba.auftrag_queryGLASFARBER, QStringLiteral("klar"));
    set(daba.auftrag_queryGLASGROESR, QStringLiteral("70"));
    set(daba.auftrag_queryGLASVERGUETR, QString::fromUtf8(a.verguetung));
    set(daba.auftrag_queryFASSUNGLIEFERANT, QString::fromUtf8(a.lieferant));
    set(daba.auftrag_queryFASSUNGLINIE, QString::fromUtf8(a.linie));
    set(daba.auftrag_queryFASSUNGMODELL, QString::fromUtf8(a.modell));
    set(daba.auftrag_queryFASSUNGFARBE, QString::fromUtf8(a.farbe));
    set(daba.auftrag_queryFASSUNGGROESSE, QString::fromUtf8(a.groesse));
}

void addAuftrag(TDaba &daba, int anr, const TDemoAuftrag &a)
{
    const int knr = kErsteKundennummer + a.kunde;
    // Makes the order's customer the current customer record before the order is inserted; this
    // only finds it because Fill has already posted every customer.
    daba.kunden_query.Locate({QStringLiteral("KNR")}, {knr});
    // The yyyy-MM-dd text is read as an ISO date and serves as both the order date and the invoice
    // date.
    const QDate datum = QDate::fromString(QString::fromLatin1(a.datum), Qt::ISODate);
    daba.auftrag_query.Insert();
    set(daba.auftrag_queryANR, anr);
    set(daba.auftrag_queryKNR, knr);
    set(daba.auftrag_queryAUFTRAGDATUM, datum);
    set(daba.auftrag_queryRECHDATUM, datum);
    set(daba.auftrag_queryBRILLENART, QString::fromUtf8(a.brillenart));
    addRefraktion(daba, a);
    addGlasUndFassung(daba, a);
    daba.auftrag_query.Post();
}

} // namespace

void TDemoData::Fill(TDaba &daba)
{
    int knr = kErsteKundennummer;
    for (const TDemoKunde &kunde : kKunden)
        addKunde(daba, knr++, kunde);
    int anr = kErsteAuftragsnummer;
    for (const TDemoAuftrag &auftrag : kAuftraege)
        addAuftrag(daba, anr++, auftrag);
    // A single commit covers every posted customer and order.
    daba.daba_connect.Commit();
}
