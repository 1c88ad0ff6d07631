// The order sheet as recorded on the page: where each text and line lands, on A4 in 0.01 mm, for a
// customer and order read from a real database.
#include "data/Daba.h"
#include "data/TestDatabase.h"
#include "platform/AppError.h"
#include "platform/preview/PreviewDocument.h"
#include "print/Auftragsblatt.h"
#include "support/TestSupport.h"

#include <QTest>
#include <algorithm>

namespace {

// The A4 geometry: 10 mm units, the left edge of address, table and positions, of the position
// texts, the base of the order data and the right edge of letterhead and rules.
constexpr int kU = 1000;
constexpr int kA = 2500;
constexpr int kB = 4000;
constexpr int kD = 13500;
// On A4, kE is the paper's width less 20 mm. otherPaper shows the right edge moving with the
// paper, so Letter's 21590 gives 19590 instead.
constexpr int kE = 19000;

// The customer values Laden writes before any per-test change; the address expectations use
// exactly these.
const QString kKunde = QStringLiteral(
    "ANREDE = 'Frau', VORNAME = 'Erika', NAME = 'Mustermann', STRASSE = 'Heidestraße 17', PLZ = '51147', "
    "ORT = 'Köln'");
// The standard order: refraction values for the right (R) and left (L) eye, then lens and frame
// data. numberForms and positions override single columns.
const QString kAuftrag = QStringLiteral(
    "AUFTRAGDATUM = '2022-07-18', SPHR = -2.25, SPHL = 1.5, CYLR = -0.75, CYLL = 0, ACHSER = 175, ACHSEL = "
    "5, "
    "ADDR = 2, ADDL = 2, NPDR = 31.5, NPDL = 32, NTHR = 22.5, NTHL = 22, VISUSR = 1, VISUSL = 0.8, HSAR = "
    "12, "
    "HSAL = 12, BRILLENART = 'Gleitsichtbrille', GLASHERSTELLER = 'Lensco', GLASBEZEICHR = 'Progressiv 1.6', "
    "GLASBEZEICHL = 'Progressiv 1.5', GLASVERGUETR = 'Super-ET', GLASVERGUETL = 'Clean', GLASGROESR = '70', "
    "GLASGROESL = '65', GLASFARBER = 'klar', GLASFARBEL = 'grau', FASSUNGLIEFERANT = 'Rahmenbau', "
    "FASSUNGLINIE = 'Classic', FASSUNGMODELL = 'C-12', FASSUNGGROESSE = '52-18', FASSUNGFARBE = 'schwarz'");

// A letterhead with every contact field set. init restores it before each test, so a test may
// change single fields before calling Laden.
TMandantData Firma()
{
    TMandantData firma;
    firma.Firma = QStringLiteral("Optik Sonnenschein");
    firma.Vorname = QStringLiteral("Hans");
    firma.Name = QStringLiteral("Huber");
    firma.Strasse = QStringLiteral("Marktplatz 3");
    firma.Plz = QStringLiteral("12345");
    firma.Ort = QStringLiteral("Musterstadt");
    firma.Telefon = QStringLiteral("0221 123456");
    firma.Mobil = QStringLiteral("0171 1234567");
    firma.Telefax = QStringLiteral("0221 123457");
    firma.Email = QStringLiteral("info@optik-sonnenschein.example");
    firma.Internet = QStringLiteral("www.sonnenschein.example");
    return firma;
}

// Width and height of a text as the sheet measures it, in Arial on a page of its own.
int Mass(int punkte, const QString &text, bool hoehe, bool kursiv = false)
{
    // Measuring in a separate document leaves m_document's recorded page untouched.
    TPreviewDocument messung;
    messung.BeginDoc();
    TPreviewCanvas &canvas = messung.Canvas();
    canvas.SetFontName(QStringLiteral("Arial"));
    canvas.SetFontSize(punkte);
    canvas.SetFontStyle(false, kursiv);
    return hoehe ? canvas.TextHeight(text) : canvas.TextWidth(text);
}

int TW(int punkte, const QString &text)
{
    return Mass(punkte, text, false);
}

// The line height used throughout, measured on the sample text "Ag".
int TH(int punkte)
{
    return Mass(punkte, QStringLiteral("Ag"), true);
}

// A text as "x,y size text"; italic texts carry an "i" after the size.
QString Eintrag(int x, int y, int punkte, const QString &text, bool kursiv = false)
{
    // For example, (2500, 11000, 18, "KUNDENAUFTRAG") gives "2500,11000 18 KUNDENAUFTRAG", and an
    // italic 9-point text gives "9i".
    return QStringLiteral("%1,%2 %3%4 %5")
        .arg(x)
        .arg(y)
        .arg(punkte)
        .arg(kursiv ? QStringLiteral("i") : QString(), text);
}

QString Eintrag(const TPageText &text)
{
    return Eintrag(text.TopLeft.x(), text.TopLeft.y(), text.Font.pointSize(), text.Text, text.Font.italic());
}

// The list is in recording order, which the letterhead and address tests compare position by
// position.
QStringList Eintraege(const TPreviewPage &page)
{
    QStringList eintraege;
    for (const TPageText &text : page.Texts())
        eintraege += Eintrag(text);
    return eintraege;
}

// The form is "x1,y1-x2,y2", for example "2500,12812-11500,12812".
QString Linie(int x1, int y1, int x2, int y2)
{
    return QStringLiteral("%1,%2-%3,%4").arg(x1).arg(y1).arg(x2).arg(y2);
}

QStringList Linien(const TPreviewPage &page)
{
    QStringList linien;
    for (const TPageLine &line : page.Lines())
        linien += Linie(line.From.x(), line.From.y(), line.To.x(), line.To.y());
    return linien;
}

// Returns the first recorded text equal to text, or nullptr.
const TPageText *Finden(const TPreviewPage &page, const QString &text)
{
    const auto &texts = page.Texts();
    const auto found =
        std::find_if(texts.begin(), texts.end(), [&](const TPageText &t) { return t.Text == text; });
    return found == texts.end() ? nullptr : &*found;
}

int Y(const TPreviewPage &page, const QString &text)
{
    const TPageText *found = Finden(page, text);
    // -1 marks a missing text, so any comparison with a real y fails.
    return found ? found->TopLeft.y() : -1;
}

// The box a recorded text covers, measured in its own font.
QRect Kasten(const TPageText &text)
{
    // The box is measured again in Arial at the text's size and slant, so the size a text was
    // shrunk to shows in its box.
    const int punkte = text.Font.pointSize();
    const bool kursiv = text.Font.italic();
    return QRect(text.TopLeft,
                 QSize(Mass(punkte, text.Text, false, kursiv), Mass(punkte, text.Text, true, kursiv)));
}

// Where the sender line's height ends and the address begins: 55 mm, the sender line and its gap.
int AdressAnfang()
{
    // The +2 matches the sender underline, which is drawn 2 units below the sender text's height.
    return 5500 + TH(7) + 2 + kU / 2;
}

// The table's top: the title's line below 120 mm and the label's height, each with 12 units to spare.
int TabellenOben()
{
    // Worked: if TH(10) is Arial's 394, the table's top is 12000 + 788 + 24 = 12812.
    return 12000 + 2 * TH(10) + 24;
}

// The running y at the first position: the header line centred between the rules 32.5 mm below
// the table's top and 35 mm below it, then 1/12 and 1/2 of 10 mm.
int PostenAnfang()
{
    // The second rule lies 3250 + 500 below the top. Worked with a top of 12812 and TH(10) = 394:
    // the rule is at 16562, and PostenAnfang is 16562 − 250 − 197 + 83 + 500 = 16698.
    const int zweiteLinie = TabellenOben() + 3 * kU + kU / 4 + kU / 2;
    return zweiteLinie - kU / 4 - TH(10) / 2 + kU / 12 + kU / 2;
}

} // namespace

class AuftragsblattTest : public QObject {
    Q_OBJECT

private slots:
    // Seeds one customer and connects once; every later row comes from Laden.
    void initTestCase()
    {
        m_db.Seed({"INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1, 'Erster')"});
        m_daba.Connect(m_db.Path());
    }

    // Each test starts from the full letterhead on A4 portrait, undoing what the test before
    // changed.
    void init()
    {
        m_firma = Firma();
        m_document.SetPaper(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    }

    void a4Sheet()
    {
        Laden();
        const TPreviewPage &page = Blatt();
        // The margin rectangle: 10 mm from the left and top, 190 × 277 mm on A4.
        QCOMPARE(m_rand, QRect(1000, 1000, 19000, 27700));
        QCOMPARE(m_document.PageCount(), 1);
        QVERIFY(!m_document.Creating());
        for (const TPageText &text : page.Texts()) {
            QCOMPARE(text.Font.families().value(0), QString("Arial"));
            QCOMPARE(text.Colour, QColor(Qt::black));
        }
        const QStringList eintraege = Eintraege(page);
        const int th10 = TH(10);
        const QString anr = QString::number(m_nummer);
        // The order-data labels stand at 13666 and the values at 17000, one TH(10) apart from 8111
        // down. The order and customer numbers are equal because Laden gives both rows the same
        // number.
        for (const QString &erwartet :
             {Eintrag(kA, 11000, 18, "KUNDENAUFTRAG"), Eintrag(13666, 8111, 10, "Auftragsdatum:"),
              Eintrag(17000, 8111, 10, "18.07.2022"), Eintrag(13666, 8111 + th10, 10, "Auftragsnummer:"),
              Eintrag(17000, 8111 + th10, 10, anr), Eintrag(13666, 8111 + 2 * th10, 10, "Kundennummer:"),
              Eintrag(17000, 8111 + 2 * th10, 10, anr),
              Eintrag(kA, 12000 + th10 + 12, 10, "Refraktionsdaten:")})
            QVERIFY2(eintraege.contains(erwartet), qPrintable(erwartet));

        // The table is 15 mm high, with row rules 5 and 10 mm below its top.
        const int oben = TabellenOben();
        const int unten = oben + 1500;
        const int absender = 5500 + TH(7) + 2;
        const int linie1 = oben + 3250;
        // The comparison below checks this list in exact order. It starts with the sender
        // underline, which is as wide as the 7-point sender text.
        QStringList linien{Linie(kA, absender, kA + TW(7, Absender()), absender),
                           Linie(kA, oben, 11500, oben),
                           Linie(11500, oben, 11500, unten),
                           Linie(11500, unten, kA, unten),
                           Linie(kA, unten, kA, oben),
                           Linie(kA, oben + 500, 11500, oben + 500),
                           Linie(kA, oben + 1000, 11500, oben + 1000)};
        // Eight inner rules separate the row-label column from the eight value columns.
        for (const int x : {3000, 4100, 5200, 6300, 7300, 8300, 9400, 10500})
            linien += Linie(x, oben, x, unten);
        // The type, then three positions with sub-lines, 1.25 mm above the closing rule.
        const int schluss = PostenAnfang() + 500 + 3 * (438 + 500) + 125;
        // Worked: the type line takes 500, then three positions take 438 each for text and
        // sub-line plus 500 to the next, then 125. That puts the closing rule at PostenAnfang +
        // 3439.
        linien += {Linie(kA, linie1, kE, linie1), Linie(kA, linie1 + 500, kE, linie1 + 500),
                   Linie(kA, schluss, kE, schluss)};
        QCOMPARE(Linien(page), linien);
        for (const TPageLine &line : page.Lines()) {
            QCOMPARE(line.PenWidth, 20);
            QCOMPARE(line.Colour, QColor(Qt::black));
        }
        QVERIFY(page.Images().empty());
    }

    // The paper's size moves the right edge with it; the left and top stay.
    void otherPaper()
    {
        Laden();
        m_document.SetPaper(QPageSize(QPageSize::Letter), QPageLayout::Portrait);
        const TPreviewPage &page = Blatt();
        // Letter is 21590 wide and 27940 high, so the rectangle grows to 19590 × 25940 while its
        // left and top stay at 1000.
        QCOMPARE(m_rand, QRect(1000, 1000, 19590, 25940));
        const QString name = m_firma.Firma;
        // The company name is right-aligned at the new edge, 19590 less its width, at the same y
        // of 1333.
        QVERIFY(Eintraege(page).contains(Eintrag(19590 - TW(24, name), 1333, 24, name)));
        QVERIFY(Eintraege(page).contains(Eintrag(kA, 11000, 18, "KUNDENAUFTRAG")));
    }

    // Name, street and town right-aligned as a block at E, the contact values each group at one x,
    // labels in front; then the sender line.
    void letterhead()
    {
        Laden();
        const TPreviewPage &page = Blatt();
        const TMandantData &f = m_firma;
        const int th10 = TH(10);
        const int th12 = TH(12);
        // The street starts 100 below the 24-point company name.
        int y = 1333 + TH(24) + 100;
        // Street and town share one x, set by the wider of the two.
        const int xs = kE - std::max(TW(12, f.Strasse), TW(12, "12345 Musterstadt"));
        QStringList erwartet{Eintrag(kE - TW(24, f.Firma), 1333, 24, f.Firma), Eintrag(xs, y, 12, f.Strasse),
                             Eintrag(xs, y + th12 + 100, 12, "12345 Musterstadt")};
        // Past both 12-point lines and the 100 between them, the contact group starts 125 lower.
        y += 2 * th12 + 100 + 125;
        // The numbers share xc, set by the widest; their labels stand 11.25 mm to the left of it.
        const int xc = kE - std::max({TW(10, f.Telefon), TW(10, f.Mobil), TW(10, f.Telefax)});
        erwartet += {Eintrag(xc - 1125, y, 10, "Tel:"),
                     Eintrag(xc, y, 10, f.Telefon),
                     Eintrag(xc - 1125, y + th10 + 100, 10, "Mobil:"),
                     Eintrag(xc, y + th10 + 100, 10, f.Mobil),
                     Eintrag(xc - 1125, y + 2 * th10 + 200, 10, "Fax:"),
                     Eintrag(xc, y + 2 * th10 + 200, 10, f.Telefax)};
        // Three 10-point lines, 100 between each, then 125 after the fax line: 3·TH(10) + 325.
        y += 3 * th10 + 325;
        const int xe = kE - std::max(TW(10, f.Email), TW(10, f.Internet));
        erwartet += {Eintrag(xe - 1500, y, 10, "E-Mail:"), Eintrag(xe, y, 10, f.Email),
                     Eintrag(xe - 1500, y + th10 + 100, 10, "Internet:"),
                     Eintrag(xe, y + th10 + 100, 10, f.Internet), Eintrag(kA, 5500, 7, Absender())};
        // The first 14 texts in order: the 13 letterhead texts, then the sender line at A, 55 mm
        // down.
        QCOMPARE(Eintraege(page).mid(0, erwartet.size()), erwartet);
        // The parts are joined by space, soft hyphen, space; postcode and town by a single space.
        QCOMPARE(Absender(), QString("Optik Sonnenschein \u00AD Marktplatz 3 \u00AD 12345 Musterstadt"));
    }

    // The lines of the two contact groups below the town line: an empty number takes no line, the
    // phone group ends with 1/8 of 10 mm after the fax line and 1/10 after any other.
    void contactLines_data()
    {
        QTest::addColumn<QString>("telefon");
        QTest::addColumn<QString>("mobil");
        QTest::addColumn<QString>("telefax");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QList<int>>("hoehen"); // text heights above the line
        QTest::addColumn<QList<int>>("abstaende");
        const QString tel = "0221 1";
        // Worked for "all": Internet: lies 4·TH(10) + 425 below the start, that is 100 + 100, then
        // 125 after Fax, then 100.
        QTest::newRow("all") << tel << tel << tel << "a@b.example"
                             << QStringList{"Tel:", "Mobil:", "Fax:", "E-Mail:", "Internet:"}
                             << QList<int>{0, 1, 2, 3, 4} << QList<int>{0, 100, 200, 325, 425};
        QTest::newRow("no fax") << tel << tel << ""
                                << "a@b.example" << QStringList{"Tel:", "Mobil:", "E-Mail:", "Internet:"}
                                << QList<int>{0, 1, 2, 3} << QList<int>{0, 100, 200, 300};
        // With only the fax number set, the group ends with 125 after Fax, so E-Mail comes TH(10)
        // + 125 down.
        QTest::newRow("only fax") << ""
                                  << "" << tel << "a@b.example" << QStringList{"Fax:", "E-Mail:", "Internet:"}
                                  << QList<int>{0, 1, 2} << QList<int>{0, 125, 225};
        QTest::newRow("no phone lines")
            << ""
            << ""
            << ""
            << "a@b.example" << QStringList{"E-Mail:", "Internet:"} << QList<int>{0, 1} << QList<int>{0, 100};
        // Emptying the e-mail drops only its own line; Internet: stays, 100 after Tel:.
        QTest::newRow("no e-mail") << tel << ""
                                   << ""
                                   << "" << QStringList{"Tel:", "Internet:"} << QList<int>{0, 1}
                                   << QList<int>{0, 100};
    }

    void contactLines()
    {
        QFETCH(QString, telefon);
        QFETCH(QString, mobil);
        QFETCH(QString, telefax);
        QFETCH(QString, email);
        QFETCH(QStringList, zeilen);
        QFETCH(QList<int>, hoehen);
        QFETCH(QList<int>, abstaende);
        m_firma.Telefon = telefon;
        m_firma.Mobil = mobil;
        m_firma.Telefax = telefax;
        m_firma.Email = email;
        Laden();
        const TPreviewPage &page = Blatt();
        // Contact lines start one 12-point height plus 125 below the town line.
        const int start = Y(page, "12345 Musterstadt") + TH(12) + 125;
        QStringList erwartet;
        QStringList gefunden;
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            erwartet += zeilen[i] + QString::number(start + hoehen[i] * TH(10) + abstaende[i]);
        // Looking labels up in a fixed order makes a missing, extra or misplaced label show in the
        // comparison.
        for (const char *label : {"Tel:", "Mobil:", "Fax:", "E-Mail:", "Internet:"})
            if (Finden(page, label))
                gefunden += label + QString::number(Y(page, label));
        QCOMPARE(gefunden, erwartet);
    }

    // A sender line that would reach the "Internet:" line beside it is set smaller, whole, a quarter
    // of 10 mm before it, and underlined as far as it goes; the address starts where it always does.
    void longSenderLineKeepsClearOfTheLetterhead()
    {
        // Values long enough to push the 7-point sender line into the column of the Internet:
        // label.
        m_firma.Firma = QStringLiteral("Augenoptik Sonnenschein GmbH");
        m_firma.Strasse = QStringLiteral("Friedrich-Wilhelm-Straße 125a");
        m_firma.Ort = QStringLiteral("Musterstadt-Sonnenberg");
        m_firma.Internet = QStringLiteral("www.augenoptik-sonnenschein.de");
        Laden();
        const TPreviewPage &page = Blatt();
        const TPageText *absender = Finden(page, Absender());
        const TPageText *internet = Finden(page, "Internet:");
        QVERIFY(absender && internet);
        QCOMPARE(absender->TopLeft, QPoint(kA, 5500));
        QVERIFY(absender->Font.pointSize() < 7);
        // The end is measured in the line's own smaller size, not in 7 point.
        const int ende = kA + Kasten(*absender).width();
        QVERIFY2(ende + kU / 4 <= internet->TopLeft.x(), qPrintable(Eintrag(*internet)));
        // The underline keeps its 7-point height position even though the text is smaller.
        const int linie = 5500 + TH(7) + 2;
        QCOMPARE(Linien(page).constFirst(), Linie(kA, linie, ende, linie));
        QCOMPARE(Y(page, "Frau"), AdressAnfang());
    }

    // Without a company name the owner's names stand in the letterhead and the sender line.
    void ownerNameWithoutFirma()
    {
        m_firma.Firma.clear();
        Laden();
        const TPreviewPage &page = Blatt();
        // The first text is the owner's first name and name joined by a single space,
        // right-aligned at E.
        QCOMPARE(Eintrag(page.Texts().at(0)), Eintrag(kE - TW(24, "Hans Huber"), 1333, 24, "Hans Huber"));
        QVERIFY(Finden(page, "Hans Huber \u00AD Marktplatz 3 \u00AD 12345 Musterstadt"));
    }

    // Without street, postcode and town the town line is a single space and still moves the contact
    // lines down.
    void townLineAlwaysDrawn()
    {
        m_firma.Strasse.clear();
        m_firma.Plz.clear();
        m_firma.Ort.clear();
        Laden();
        const TPreviewPage &page = Blatt();
        const int y = 1333 + TH(24) + 100;
        // The second text is the town line: a single space right-aligned at E. The emptied street
        // adds no text of its own.
        QCOMPARE(Eintrag(page.Texts().at(1)), Eintrag(kE - TW(12, " "), y, 12, " "));
        // Tel: still follows one 12-point height plus 125 below the town line.
        QCOMPARE(Y(page, "Tel:"), y + TH(12) + 125);
    }

    // On letter paper (and with a medium the program does not know) neither letterhead nor sender
    // line is drawn, and the address starts where it starts on a blank sheet.
    void withoutLetterhead_data()
    {
        QTest::addColumn<int>("medium");
        // Medium 1 is Blatt's default and draws the letterhead; the rows here pass 2 and 3.
        QTest::newRow("letter paper") << 2;
        QTest::newRow("unknown medium") << 3;
    }

    void withoutLetterhead()
    {
        QFETCH(int, medium);
        Laden();
        // The blank sheet's lines are read at once, because the next Blatt call lays out again
        // into m_document and replaces its page.
        const QStringList blank = Eintraege(Blatt(1));
        const QStringList blankLines = Linien(m_document.Page(0));
        const TPreviewPage &page = Blatt(uint8_t(medium));
        const QStringList letter = Eintraege(page);
        // Once the 13 letterhead texts and the sender line are dropped, the sheet matches the
        // blank one text for text.
        QCOMPARE(letter, blank.mid(14));
        // Only the sender underline, the first line, is missing.
        QCOMPARE(Linien(page), blankLines.mid(1));
        QCOMPARE(Y(page, "Frau"), AdressAnfang());
        for (const TPageText &text : page.Texts())
            QVERIFY2(text.Font.pointSize() != 24 && text.Font.pointSize() != 7, qPrintable(text.Text));
    }

    // Each address line at A; the town line 1/3 of 10 mm below the line before it.
    void address_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QList<int>>("hoehen"); // 12-point text heights above the line
        QTest::addColumn<QList<int>>("abstaende");
        // The name and the town line each carry two spaces at the join, as the sheet joins them.
        const QString name = "Erika  Mustermann";
        const QString ort = "51147  Köln";
        // Worked: the town line lies 3·TH(12) + 533 below the start, that is 100 + 100, then 333
        // (1/3 of 10 mm) before the town.
        QTest::newRow("complete") << "" << QStringList{"Frau", name, "Heidestraße 17", ort}
                                  << QList<int>{0, 1, 2, 3} << QList<int>{0, 100, 200, 533};
        QTest::newRow("no salutation") << "ANREDE = NULL" << QStringList{name, "Heidestraße 17", ort}
                                       << QList<int>{0, 1, 2} << QList<int>{0, 100, 433};
        QTest::newRow("no street") << "STRASSE = ''" << QStringList{"Frau", name, ort} << QList<int>{0, 1, 2}
                                   << QList<int>{0, 100, 433};
        // NULL here and '' in "no street" both drop the line.
        QTest::newRow("name only") << "ANREDE = NULL, STRASSE = NULL" << QStringList{name, ort}
                                   << QList<int>{0, 1} << QList<int>{0, 333};
        QTest::newRow("no town") << "ORT = NULL" << QStringList{"Frau", name, "Heidestraße 17"}
                                 << QList<int>{0, 1, 2} << QList<int>{0, 100, 200};
        // A missing first name leaves the two joining spaces in front of the name.
        QTest::newRow("no first name")
            << "VORNAME = NULL" << QStringList{"Frau", "  Mustermann", "Heidestraße 17", ort}
            << QList<int>{0, 1, 2, 3} << QList<int>{0, 100, 200, 533};
    }

    void address()
    {
        QFETCH(QString, aenderung);
        QFETCH(QStringList, zeilen);
        QFETCH(QList<int>, hoehen);
        QFETCH(QList<int>, abstaende);
        Laden(aenderung);
        const TPreviewPage &page = Blatt();
        QStringList erwartet;
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            erwartet += Eintrag(kA, AdressAnfang() + hoehen[i] * TH(12) + abstaende[i], 12, zeilen[i]);
        const QStringList eintraege = Eintraege(page);
        // The address follows the letterhead (13 texts) and the sender line.
        QCOMPARE(eintraege.mid(14, erwartet.size()), erwartet);
        // The title follows directly after the last address line.
        QCOMPARE(eintraege.value(14 + erwartet.size()), Eintrag(kA, 11000, 18, "KUNDENAUFTRAG"));
    }

    // Each value centred in its cell: the column's centre from A, the row's centre 7.5 mm (R) or
    // 12.5 mm (L) below the table's top; a value wider than its cell in the largest size that fits.
    void numberForms_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<int>("mitte");
        QTest::addColumn<bool>("links");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("punkte"); // smaller than 8 where the text is wider than its cell
        const auto row = [](const char *name, const QString &aenderung, int mitte, bool links,
                            const QString &text, int punkte = 8) {
            QTest::newRow(name) << aenderung << mitte << links << text << punkte;
        };
        // The decimal comma is used throughout. Sphere and cylinder show + above 0; the addition
        // never shows a sign.
        row("sphere above 0 with +", "SPHR = 1.5", 1050, false, "+1,50");
        row("sphere below 0", "SPHR = -0.25", 1050, false, "-0,25");
        row("sphere 0 without sign", "SPHR = 0", 1050, false, "0,00");
        row("sphere missing", "SPHR = NULL", 1050, false, "0,00");
        row("left sphere", "SPHL = 0.5", 1050, true, "+0,50");
        row("cylinder", "CYLR = -0.75", 2150, false, "-0,75");
        row("left cylinder with +", "CYLL = 1.25", 2150, true, "+1,25");
        row("axis in degrees", "ACHSER = 5", 3250, false, "5°");
        // 172.5 rounds half away from zero, to 173.
        row("axis halves away from zero", "ACHSEL = 172.5", 3250, true, "173°");
        row("axis missing", "ACHSER = NULL", 3250, false, "0°");
        row("addition without sign", "ADDR = 2.5", 4300, false, "2,50");
        // The double stored for 2.675 lies just below it, so rounding it once gives 2,67, not
        // 2,68.
        row("addition, the stored value rounded once", "ADDL = 2.675", 4300, true, "2,67");
        row("sphere that rounds to 0 without sign", "SPHR = 0.005", 1050, false, "0,00");
        row("height, the stored value rounded once", "NTHL = 22.05", 6300, true, "22,0");
        row("PD", "NPDR = 31.5", 5300, false, "31,50");
        // 999.96 rounds to 1000,00, which no longer fits at 8 pt and is set at 7.
        row("PD of four digits", "NPDL = 999.96", 5300, true, "1000,00", 7);
        row("PD of five digits in exponent form", "NPDR = 12345", 5300, false, "1,235E+04", 5);
        // 9999.6 rounds to 10000, which has five digits, so it takes the exponent form too.
        row("PD rounded to five digits", "NPDR = 9999.6", 5300, false, "1,000E+04", 5);
        row("height one decimal", "NTHR = 22.25", 6300, false, "22,3");
        // The height already switches to exponent form at four digits, where the PD stays fixed.
        row("height of four digits", "NTHL = 1234", 6300, true, "1,23E+03", 7);
        row("visual acuity", "VISUSR = 0.8", 7450, false, "0,80");
        row("vertex distance", "HSAL = 12", 8550, true, "12,00");
        row("sphere exponent with +", "SPHR = 12345", 1050, false, "+1,235E+04", 5);
        row("sphere exponent with -", "SPHL = -12345", 1050, true, "-1,235E+04", 5);
        // The degree sign stays after the exponent form.
        row("axis exponent", "ACHSER = 1000", 3250, false, "1,00E+03°", 6);
    }

    void numberForms()
    {
        QFETCH(QString, aenderung);
        QFETCH(int, mitte);
        QFETCH(bool, links);
        QFETCH(QString, text);
        QFETCH(int, punkte);
        Laden({}, {aenderung});
        const TPreviewPage &page = Blatt();
        const int zeile = TabellenOben() + (links ? 1250 : 750);
        // Centred both ways. x is A plus the column centre less half the width at the expected
        // size; for example, the sphere centres on 2500 + 1050 = 3550. y is the row centre less
        // half of TH at that size.
        const QString erwartet =
            Eintrag(kA + mitte - Mass(punkte, text, false) / 2, zeile - TH(punkte) / 2, punkte, text);
        QVERIFY2(Eintraege(page).contains(erwartet), qPrintable(erwartet));
    }

    void tableHeader()
    {
        Laden();
        const QStringList eintraege = Eintraege(Blatt());
        // The header row is centred 2.5 mm below the top, in the first 5 mm band.
        const int kopf = TabellenOben() + 250;
        const QList<QPair<int, QString>> spalten = {{1050, "SPH"},   {2150, "CYL"}, {3250, "ACHSE"},
                                                    {4300, "ADD"},   {5300, "PD"},  {6300, "HÖHE"},
                                                    {7450, "VISUS"}, {8550, "HSA"}};
        QStringList erwartet;
        for (const auto &[mitte, text] : spalten)
            erwartet += Eintrag(kA + mitte - TW(8, text) / 2, kopf - TH(8) / 2, 8, text);
        // The row labels are centred in the first 5 mm column, at A + 250.
        for (const auto &[zeile, text] : {std::pair{750, "R"}, std::pair{1250, "L"}})
            erwartet += Eintrag(kA + 250 - TW(8, text) / 2, TabellenOben() + zeile - TH(8) / 2, 8, text);
        for (const QString &eintrag : erwartet)
            QVERIFY2(eintraege.contains(eintrag), qPrintable(eintrag));
    }

    // The texts from the positions' header on: numbers right-aligned at 30 mm, texts at 40 mm, sub-lines
    // under the text that follows the label; and the closing rule 1.25 mm below the running y.
    void positions_data()
    {
        QTest::addColumn<QStringList>("aenderungen");
        QTest::addColumn<QStringList>("eintraege");
        QTest::addColumn<int>("schluss"); // the running y at the end, from the first position
        // With these six columns NULL, no position appears, even though manufacturer, coatings,
        // sizes and colours stay set.
        const QString ohne =
            "BRILLENART = NULL, GLASBEZEICHR = NULL, GLASBEZEICHL = NULL, FASSUNGLIEFERANT = NULL, "
            "FASSUNGLINIE = NULL, FASSUNGMODELL = NULL";
        const int y = PostenAnfang();
        // Position numbers are right-aligned at 30 mm, A + 500.
        const auto nummer = [](int dy, const QString &n) {
            return Eintrag(kA + 500 - TW(10, n), PostenAnfang() + dy, 10, n);
        };
        const auto text = [](int dy, const QString &t) { return Eintrag(kB, PostenAnfang() + dy, 10, t); };
        const auto unter = [](int dy, const QString &label, const QString &t) {
            // Sub-lines in 8 pt start where the text after the label begins, at kB plus the
            // label's width.
            return Eintrag(kB + TW(10, label), PostenAnfang() + dy, 8, t);
        };
        const QString r = "Brillenglas [R]:  ";
        const QString l = "Brillenglas [L]:  ";
        const QString f = "Brillenfassung:  ";
        QTest::newRow("all") << QStringList{}
                             << QStringList{Eintrag(kB, y, 9, "Gleitsichtbrille", true),
                                            nummer(500, "1"),
                                            text(500, r + "Lensco   Progressiv 1.6   Super-ET"),
                                            unter(938, r, "Größe: 70   Farbe: klar"),
                                            nummer(1438, "2"),
                                            text(1438, l + "Lensco   Progressiv 1.5   Clean"),
                                            unter(1876, l, "Größe: 65   Farbe: grau"),
                                            nummer(2376, "3"),
                                            text(2376, f + "Rahmenbau   Classic   C-12"),
                                            unter(2814, f, "Größe: 52-18   Farbe: schwarz")}
                             << 3314;
        QTest::newRow("nothing") << QStringList{ohne} << QStringList{} << 0;
        // Without a type line, the first position starts at y itself. A lens or frame whose size
        // is gone keeps only "Farbe:" in its sub-line.
        QTest::newRow("no right lens")
            << QStringList{"BRILLENART = NULL, GLASBEZEICHR = NULL, GLASGROESL = NULL, GLASFARBEL = NULL, "
                           "FASSUNGGROESSE = NULL"}
            << QStringList{nummer(0, "1"), text(0, l + "Lensco   Progressiv 1.5   Clean"), nummer(500, "2"),
                           text(500, f + "Rahmenbau   Classic   C-12"), unter(938, f, "Farbe: schwarz")}
            << 1438;
        // Empty parts keep their three-space separators, giving "   Einstärke   " and "Größe: 70
        // ".
        QTest::newRow("size only, parts left empty")
            << QStringList{ohne, "GLASBEZEICHR = 'Einstärke', GLASHERSTELLER = NULL, GLASVERGUETR = NULL, "
                                 "GLASFARBER = NULL"}
            << QStringList{nummer(0, "1"), text(0, r + "   Einstärke   "), unter(438, r, "Größe: 70   ")}
            << 938;
        // Empty supplier and line leave six spaces before the model. No size and an empty colour
        // give no sub-line, so the end is 500.
        QTest::newRow("frame from its model alone")
            << QStringList{ohne, "FASSUNGMODELL = 'C-12', FASSUNGGROESSE = NULL, FASSUNGFARBE = ''"}
            << QStringList{nummer(0, "1"), text(0, f + "      C-12")} << 500;
        QTest::newRow("spectacle type alone") << QStringList{ohne, "BRILLENART = 'Lesebrille'"}
                                              << QStringList{Eintrag(kB, y, 9, "Lesebrille", true)} << 500;
    }

    void positions()
    {
        QFETCH(QStringList, aenderungen);
        QFETCH(QStringList, eintraege);
        QFETCH(int, schluss);
        Laden({}, aenderungen);
        const TPreviewPage &page = Blatt();
        const QStringList alle = Eintraege(page);
        // The header is found by its exact entry: Pos. centred at A + 500, 1/12 + 1/2 of 10 mm
        // above the first position.
        const qsizetype kopf = alle.indexOf(
            Eintrag(kA + 500 - TW(10, "Pos.") / 2, PostenAnfang() - kU / 12 - kU / 2, 10, "Pos."));
        QVERIFY(kopf >= 0);
        QCOMPARE(alle.value(kopf + 1), Eintrag(kB, PostenAnfang() - kU / 12 - kU / 2, 10, "Bezeichnung"));
        // Everything after Bezeichnung must equal the expected list exactly, so an extra text
        // fails.
        QCOMPARE(alle.mid(kopf + 2), eintraege);
        // The closing rule, 125 below the running end, is the last line drawn.
        const int y = PostenAnfang() + schluss + 125;
        QCOMPARE(Linien(page).constLast(), Linie(kA, y, kE, y));
    }

    // The code fitted into its place from 146.66 to 180 mm across, between 10 mm below the order data
    // and 10 mm above the positions' first rule, with its caption 10 mm above that bottom.
    void qrCode_data()
    {
        QTest::addColumn<int>("qrCode");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<bool>("gedruckt");
        // qrCode 1 asks for the code; with a null bitmap, neither image nor caption is drawn.
        QTest::newRow("printed") << 1 << QSize(25, 25) << true;
        QTest::newRow("not chosen") << 0 << QSize(25, 25) << false;
        QTest::newRow("empty bitmap") << 1 << QSize() << false;
    }

    void qrCode()
    {
        QFETCH(int, qrCode);
        QFETCH(QSize, groesse);
        QFETCH(bool, gedruckt);
        Laden();
        QImage bitmap;
        if (groesse.isValid()) {
            bitmap = QImage(groesse, QImage::Format_RGB32);
            bitmap.fill(Qt::white);
            // One black pixel makes the image comparison below tell this bitmap from a plain white
            // one.
            bitmap.setPixel(3, 4, qRgb(0, 0, 0));
        }
        const TPreviewPage &page = Blatt(1, uint8_t(qrCode), bitmap);
        const TPageText *titel = Finden(page, "Brillenpass");
        QCOMPARE(page.Images().size(), size_t(gedruckt));
        QCOMPARE(titel != nullptr, gedruckt);
        if (!gedruckt)
            return;
        // The top bound lies 10 mm below the top of the last order-data line, at 8111 + 2·TH(10).
        const int oben = 8111 + 2 * TH(10) + kU;
        // The bottom bound lies 10 mm above the positions' first rule, at top + 3250.
        const int unten = TabellenOben() + 3250 - kU;
        const QRect ziel = page.Images().front().Target;
        QCOMPARE(page.Images().front().Image, bitmap);
        // The place spans 14666 to 18000, 3334 wide; the square code fills that width.
        QCOMPARE(ziel.left(), 14666);
        QCOMPARE(ziel.width(), 18000 - 14666);
        QCOMPARE(ziel.height(), ziel.width());
        // The code is centred vertically between the bounds, within one unit of rounding.
        QVERIFY(qAbs((ziel.top() - oben) - (unten - ziel.top() - ziel.height())) <= 1);
        // The caption is centred on 14666 + 1667, 10 mm above the bottom bound.
        QCOMPARE(Eintrag(*titel),
                 Eintrag(14666 + 1667 - TW(10, "Brillenpass") / 2, unten - kU, 10, "Brillenpass"));
    }

    // Every field at its longest, all contact fields set, values too wide for their cells: no text
    // stands over another, none runs past E, the right edge of letterhead and rules, or into the left
    // margin. Long words still fit whole once shrunk; texts of the widest letter are cut.
    void longDataStaysApart_data()
    {
        QTest::addColumn<bool>("breit");
        QTest::newRow("long words") << false;
        QTest::newRow("widest letter") << true;
    }

    void longDataStaysApart()
    {
        QFETCH(bool, breit);
        // In the "widest letter" row, each value becomes laenge W characters; otherwise the long
        // realistic text is kept.
        const auto lang = [breit](const QString &text, int laenge) {
            return breit ? QString(laenge, QLatin1Char('W')) : text;
        };
        // Builds a "COLUMN = 'value', ..." list for Laden.
        const auto sql = [&](const QList<std::pair<const char *, QString>> &werte) {
            QStringList zuweisungen;
            for (const auto &[spalte, wert] : werte)
                zuweisungen += QStringLiteral("%1 = '%2'").arg(spalte, wert);
            return zuweisungen.join(", ");
        };
        TMandantData &f = m_firma;
        f.Firma = lang("Augenoptik Sonnenschein GmbH", 30);
        f.Strasse = lang("Friedrich-Wilhelm-Straße 125a", 30);
        f.Plz = lang("12345", 30);
        f.Ort = lang("Musterstadt-Sonnenberg", 30);
        f.Telefon = lang("04841 123456-78", 30);
        f.Mobil = lang("0171 123456789", 30);
        f.Telefax = lang("04841 123456-99", 30);
        f.Email = lang("info@optik-sonnenschein.de", 30);
        f.Internet = lang("www.augenoptik-sonnenschein.de", 30);
        const QString kunde = sql({{"ANREDE", lang("Frau Dr.", 10)},
                                   {"VORNAME", lang("Anna-Katharina", 20)},
                                   {"NAME", lang("Müller-Lüdenscheidt-Wagner", 30)},
                                   {"STRASSE", lang("Friedrich-Wilhelm-Straße 125a", 30)},
                                   {"PLZ", lang("12345", 10)},
                                   {"ORT", lang("Musterstadt-Sonnenberg", 30)}});
        const QString auftrag = sql({{"BRILLENART", lang("Gleitsichtbrille Bildschirm", 30)},
                                     {"GLASHERSTELLER", lang("Lensco Präzisionsoptik GmbH", 30)},
                                     {"GLASBEZEICHR", lang("Progressiv Individual 1.67 AR", 30)},
                                     {"GLASBEZEICHL", lang("Progressiv Individual 1.74 AR", 30)},
                                     {"GLASVERGUETR", lang("Super-ET Blaufilter", 20)},
                                     {"GLASVERGUETL", lang("Super-ET Blaufilter", 20)},
                                     {"GLASGROESR", lang("70/75 dezentriert", 20)},
                                     {"GLASGROESL", lang("70/75 dezentriert", 20)},
                                     {"GLASFARBER", lang("braun 85% Verlauf", 20)},
                                     {"GLASFARBEL", lang("braun 85% Verlauf", 20)},
                                     {"FASSUNGLIEFERANT", lang("Rahmenbau Manufaktur GmbH", 30)},
                                     {"FASSUNGLINIE", lang("Classic Titanium Collection", 30)},
                                     {"FASSUNGMODELL", lang("Modell 2025-Öhrchen Weitsicht", 30)},
                                     {"FASSUNGFARBE", lang("schwarz-gold matt mit Verlauf", 30)},
                                     {"FASSUNGGROESSE", lang("52-18-145 Sondermaß", 20)}});
        // The right eye's numbers are far too wide for their cells, so each must shrink to a size
        // that fits.
        Laden(kunde, {auftrag, "SPHR = -12345, CYLR = 12345, ACHSER = 12345, ADDR = -1234.5, NPDR = "
                               "-12345, NTHR = -12345, VISUSR = -12345, HSAR = -12345"});
        QImage bitmap(25, 25, QImage::Format_RGB32);
        bitmap.fill(Qt::white);
        const TPreviewPage &page = Blatt(1, 1, bitmap);

        QList<QPair<QRect, QString>> gesetzt;
        for (const TPageText &text : page.Texts()) {
            const QRect kasten = Kasten(text);
            const QString eintrag = Eintrag(text);
            // Every box must lie between the 10 mm left margin and E.
            QVERIFY2(kasten.left() >= 1000 && kasten.left() + kasten.width() <= kE, qPrintable(eintrag));
            // Each text is checked against all texts placed before it, so every pair is compared
            // once.
            for (const auto &[anderer, name] : gesetzt)
                QVERIFY2(!kasten.intersects(anderer), qPrintable(eintrag + " über " + name));
            gesetzt += {kasten, eintrag};
            // No text is shrunk below 5 pt.
            QVERIFY2(text.Font.pointSize() >= 5, qPrintable(eintrag));
            // An ellipsis, the sign of a cut text, may appear only in the widest-letter row.
            QVERIFY2(breit || !text.Text.contains(QStringLiteral("…")), qPrintable(eintrag));
        }
        // The address starts where it always does.
        QCOMPARE(Y(page, lang("Frau Dr.", 10)), AdressAnfang());
    }

    // A field that cannot be read ends the layout with the error, and the document is ended.
    void endsTheDocumentOnError()
    {
        Laden();
        const QImage bitmap;
        // Passing the order query where the customer query belongs makes a field read fail with
        // DatabaseError.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, TAuftragsblatt::Drucken_Rechnung(
                                                    m_document, {m_firma, m_daba.auftrag_query,
                                                                 m_daba.auftrag_query, 1, 0, bitmap}));
        // Even after the throw, the document is ended and holds the one page it began.
        QVERIFY(!m_document.Creating());
        QCOMPARE(m_document.PageCount(), 1);
    }

private:
    // A new customer with the standard address and an order with the standard values become the
    // current rows; the customer changed by an SQL assignment list, the order by one list after another.
    void Laden(const QString &kunde = {}, const QStringList &auftrag = {})
    {
        // Each call takes the next number, from 101 up, for both customer and order. The test
        // object lives through all tests, so rows never collide.
        const QString nr = QString::number(++m_nummer);
        QStringList statements{"INSERT INTO KUNDENTAB (KNR) VALUES (" + nr + ")",
                               "UPDATE KUNDENTAB SET " + kKunde + " WHERE KNR = " + nr,
                               "INSERT INTO AUFTRAGTAB (ANR, KNR) VALUES (" + nr + ", " + nr + ")",
                               "UPDATE AUFTRAGTAB SET " + kAuftrag + " WHERE ANR = " + nr};
        // The customer change comes after the standard values so it overrides them; order changes
        // apply in list order.
        if (!kunde.isEmpty())
            statements += "UPDATE KUNDENTAB SET " + kunde + " WHERE KNR = " + nr;
        for (const QString &aenderung : auftrag)
            statements += "UPDATE AUFTRAGTAB SET " + aenderung + " WHERE ANR = " + nr;
        // The rows are written by m_db, while m_daba reads through its own connection.
        m_db.Seed(statements);
        // A new transaction sees what the other connection committed.
        m_daba.daba_connect.Commit();
        // Both Locate calls must find the new number, or the test fails before any layout.
        m_daba.kunden_query.Refresh();
        QVERIFY(m_daba.kunden_query.Locate({"KNR"}, {m_nummer}));
        QVERIFY(m_daba.auftrag_query.Locate({"ANR"}, {m_nummer}));
    }

    const TPreviewPage &Blatt(uint8_t medium = 1, uint8_t qrCode = 0, const QImage &bitmap = {})
    {
        // Each call lays out anew into m_document, replacing Page(0), and keeps the returned
        // margin rectangle.
        m_rand = TAuftragsblatt::Drucken_Rechnung(
            m_document, {m_firma, m_daba.kunden_query, m_daba.auftrag_query, medium, qrCode, bitmap});
        return m_document.Page(0);
    }

    QString Absender() const
    {
        // Built from m_firma with the same joins as the sheet: space, soft hyphen, space.
        const QString trenner = QStringLiteral(" \u00AD ");
        return m_firma.Firma + trenner + m_firma.Strasse + trenner + m_firma.Plz + " " + m_firma.Ort;
    }

    // Seeded by Laden; m_daba connects to its file once, in initTestCase.
    TTestDatabase m_db;
    TDaba m_daba;
    TPreviewDocument m_document;
    TMandantData m_firma;
    // The margin rectangle from the last Blatt call.
    QRect m_rand;
    // The last customer and order number used.
    int m_nummer = 100;
};

TARVIX_TEST_MAIN(AuftragsblattTest)
#include "tst_auftragsblatt.moc"
