// The spectacle passport text of an order, built from the data module's records on a real database.
#include "BrillenpassBeispiel.h"
#include "data/Daba.h"
#include "data/TestDatabase.h"
#include "orders/Brillenpass.h"
#include "platform/dataset/Dataset.h"
#include "support/TestSupport.h"

#include <QTest>

namespace {

// The worked example, changed by further statements, in the data module: its only customer and
// order are current as soon as the module opens.
struct TBeispiel {
    // Seeds the worked example first and the extra statements after it, so they act as updates of
    // customer 7 and order 42; only then connects the data module, so its queries see the changed
    // rows.
    explicit TBeispiel(const QStringList &aenderungen = {})
    {
        db.Seed(kBeispielDaten + aenderungen);
        daba.Connect(db.Path());
    }

    // Builds the text from the current records of both queries; the default user name makes the
    // result equal kBeispielText.
    QString Pass(const QString &lizenzcode = kBeispielBenutzer) const
    {
        return TBrillenpass::Make_BrillenpassText(daba.auftrag_query, daba.kunden_query, lizenzcode);
    }

    // daba is declared after db, so it is destroyed first, since members are destroyed in reverse
    // order of declaration.
    TTestDatabase db;
    TDaba daba;
};

// sqlText may contain kCrLf pieces, which close and reopen the literal: "a" + kCrLf + "b" stores a
// remark with CR LF between a and b.
QString bemerkung(const QString &sqlText)
{
    return QStringLiteral("UPDATE AUFTRAGTAB SET BEMERKUNG = '%1'").arg(sqlText);
}

} // namespace

class BrillenpassTest : public QObject {
    Q_OBJECT

private slots:
    void workedExample()
    {
        const TBeispiel beispiel;
        QCOMPARE(beispiel.Pass(), kBeispielText);
    }

    // The worked example changed in one place: the fields from `feld` on must read `erwartet`, and the
    // text holds eighteen separators besides those of the user name and ends with one.
    void fields_data()
    {
        QTest::addColumn<QString>("lizenzcode");
        QTest::addColumn<QStringList>("aenderungen");
        QTest::addColumn<int>("feld");
        QTest::addColumn<QStringList>("erwartet");
        const QString benutzer = kBeispielBenutzer;
        // Updates every order; the example holds only order 42.
        const auto auftrag = [](const char *set) {
            return QStringList{QString("UPDATE AUFTRAGTAB SET ") + set};
        };

        // With an empty user name the first field reads xxxxx.
        QTest::newRow("empty user name")
            << "" << QStringList() << 0 << QStringList{"xxxxx", "Erika Mustermann"};
        // A ; in the user name is not replaced: the name splits into two fields, which the
        // separator count in fields() allows for.
        QTest::newRow("user name with ; unchanged")
            << "Filiale;Nord" << QStringList() << 0 << QStringList{"Filiale", "Nord", "Erika Mustermann"};
        // A ; inside the data becomes a comma, so the field count stays fixed.
        QTest::newRow("; in the customer's name")
            << benutzer << QStringList{"UPDATE KUNDENTAB SET NAME = 'Muster;mann'"} << 1
            << QStringList{"Erika Muster,mann"};
        // A missing first name leaves the blank before the surname.
        QTest::newRow("no first name") << benutzer << QStringList{"UPDATE KUNDENTAB SET VORNAME = NULL"} << 1
                                       << QStringList{" Mustermann"};
        QTest::newRow("no lens index") << benutzer << auftrag("GLASINDEXR = NULL") << 2
                                       << QStringList{"Lensco Progressiv 1.6 0,00 klar Super-ET 70"};
        // The five empty frame parts leave their four joining blanks.
        QTest::newRow("no frame")
            << benutzer
            << auftrag("FASSUNGLIEFERANT = NULL, FASSUNGLINIE = NULL, FASSUNGMODELL = NULL, "
                       "FASSUNGFARBE = NULL, FASSUNGGROESSE = NULL")
            << 3 << QStringList{"    "};
        QTest::newRow("no date") << benutzer << auftrag("AUFTRAGDATUM = NULL") << 4
                                 << QStringList{" ", "-2,25"};
        // Fields 5 to 9 are SPHR, SPHL, CYLR, CYLL and ACHSER: positive values get +, zero gets
        // none, and a null cylinder shows 0,00.
        QTest::newRow("signs") << benutzer << auftrag("SPHR = 1.5, SPHL = 0, CYLR = NULL, CYLL = 0.25") << 5
                               << QStringList{"+1,50", "0,00", "0,00", "+0,25", "175"};
        // Halves of the axis go to the even degree: 172.5 gives 172, 173.5 gives 174.
        QTest::newRow("axis halves to even")
            << benutzer << auftrag("ACHSER = 172.5, ACHSEL = 173.5") << 9 << QStringList{"172", "174"};
        QTest::newRow("axis to the nearest degree")
            << benutzer << auftrag("ACHSER = 0.5, ACHSEL = 179.6") << 9 << QStringList{"0", "180"};
        // 2.675 stored in single precision lies just below 2.675 and gives 2,67, while 0.125 is
        // exact and rounds away from zero to 0,13, and -0.125 to -0,13.
        QTest::newRow("two decimals of the stored value, halves away from zero")
            << benutzer << auftrag("ADDR = 2.675, ADDL = 0.125, NPDR = 123.456, NPDL = -0.125") << 11
            << QStringList{"2,67", "0,13", "123,50", "-0,13"};
        // 0.35 in single precision lies just below and gives 0,3; 18.25 is exact and gives 18,3.
        QTest::newRow("one decimal of the stored value, halves away from zero")
            << benutzer << auftrag("NTHR = 0.35, NTHL = 18.25") << 15 << QStringList{"0,3", "18,3"};
        // Both values round to 0,00, which carries no sign.
        QTest::newRow("no sign on what rounds to 0")
            << benutzer << auftrag("SPHR = 0.004, SPHL = -0.004") << 5 << QStringList{"0,00", "0,00"};
        QTest::newRow("one decimal, empty")
            << benutzer << auftrag("NTHR = NULL") << 15 << QStringList{"0,0", "22,0"};
        // Field 17 joins the lines with nothing between them; the empty field 18 follows the
        // closing separator.
        QTest::newRow("remark a;b, c")
            << benutzer << QStringList{bemerkung("a;b" + kCrLf + "c")} << 17 << QStringList{"a,bc", ""};
        // Only the first two lines of the remark are kept.
        QTest::newRow("remark of three lines keeps two")
            << benutzer << QStringList{bemerkung("x" + kCrLf + "y" + kCrLf + "z")} << 17
            << QStringList{"xy", ""};
        // Empty lines do not count towards the two lines kept.
        QTest::newRow("empty lines between skipped")
            << benutzer << QStringList{bemerkung("x" + kCrLf + kCrLf + kCrLf + "y")} << 17
            << QStringList{"xy", ""};
        // A null remark gives one blank.
        QTest::newRow("empty remark")
            << benutzer << auftrag("BEMERKUNG = NULL") << 17 << QStringList{" ", ""};
    }

    void fields()
    {
        QFETCH(QString, lizenzcode);
        QFETCH(QStringList, aenderungen);
        QFETCH(int, feld);
        QFETCH(QStringList, erwartet);
        // A fresh example per row, so the changes of one row never reach another.
        const QString text = TBeispiel(aenderungen).Pass(lizenzcode);
        // Compares only the fields from feld on, as many as erwartet holds.
        QCOMPARE(text.split(QLatin1Char(';')).mid(feld, erwartet.size()), erwartet);
        // Eighteen separators, plus one for each ; in the user name, which stays unreplaced.
        QCOMPARE(text.count(QLatin1Char(';')), 18 + lizenzcode.count(QLatin1Char(';')));
        QVERIFY(text.endsWith(QLatin1Char(';')));
    }

    // The stored single-precision value rounded once: the passport shows the digits the order
    // dialog shows for the same typed text (the passport's sign added).
    void sameDigitsAsTheOrderDialog_data()
    {
        // The column, the text typed into it, the text its field then shows, and the text in the
        // passport.
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("pass");
        // The typed text is rounded once, in the stored single-precision value, so the passport
        // shows 2,67 like the dialog, with + added.
        QTest::newRow("cylinder 2,675") << "CYLR"
                                        << "2,675"
                                        << "2,67"
                                        << "+2,67";
        QTest::newRow("sphere 0,005") << "SPHL"
                                      << "0,005"
                                      << "0,00"
                                      << "0,00";
        QTest::newRow("addition 1,665") << "ADDR"
                                        << "1,665"
                                        << "1,66"
                                        << "1,66";
        // PD keeps two decimals, while both heights show one decimal, as the dialog does.
        QTest::newRow("PD 20,05") << "NPDL"
                                  << "20,05"
                                  << "20,05"
                                  << "20,05";
        QTest::newRow("height 20,05") << "NTHR"
                                      << "20,05"
                                      << "20,0"
                                      << "20,0";
        QTest::newRow("height 22,05") << "NTHL"
                                      << "22,05"
                                      << "22,0"
                                      << "22,0";
        // The index is printed inside the lens text, not in a field of its own.
        QTest::newRow("index 1,665") << "GLASINDEXR"
                                     << "1,665"
                                     << "1,66"
                                     << "1,66";
    }

    void sameDigitsAsTheOrderDialog()
    {
        QFETCH(QString, spalte);
        QFETCH(QString, getippt);
        QFETCH(QString, dialog);
        QFETCH(QString, pass);
        TBeispiel beispiel;
        const QStringList spalten{"SPHR", "SPHL", "CYLR", "CYLL", "ACHSER", "ACHSEL",
                                  "ADDR", "ADDL", "NPDR", "NPDL", "NTHR",   "NTHL"};
        TDataField &feld = beispiel.daba.auftrag_query.FieldByName(spalte);
        // Edit puts the record into its buffer, which the passport reads without a post.
        beispiel.daba.auftrag_query.Edit();
        feld.SetText(getippt);
        QCOMPARE(feld.Text(), dialog);
        const QStringList felder = beispiel.Pass().split(QLatin1Char(';'));
        // The index stands in the lens text, after maker and designation.
        const QString gedruckt = spalte == "GLASINDEXR" ? felder.value(2).split(QLatin1Char(' ')).value(3)
                                                        : felder.value(5 + spalten.indexOf(spalte));
        QCOMPARE(gedruckt, pass);
    }

    // Lines end with CR, LF or any run of them.
    void remarkLines_data()
    {
        QTest::addColumn<QString>("bemerkung");
        QTest::addColumn<QString>("erwartet");
        const auto row = [](const char *name, const QString &bemerkung, const QString &erwartet) {
            QTest::newRow(name) << bemerkung << erwartet;
        };
        row("empty", "", "");
        row("one line", "nur eine", "nur eine");
        // LF and CR each end a line, so the third line c is dropped and two lines remain.
        row("LF, then CR", "a\nb\rc", "ab");
        row("line break at the end", "a\r\n", "a");
        // An empty first line is skipped, so a is the first line and b is dropped after it.
        row("empty first line", "\r\na\r\nb", "a");
        row("only line breaks", "\n\r\n", "");
    }

    void remarkLines()
    {
        QFETCH(QString, bemerkung);
        QFETCH(QString, erwartet);
        // The line logic is checked on its own, with no database.
        QCOMPARE(TBrillenpass::Get_BemerkungZeilen(bemerkung), erwartet);
    }

    // What the dialog's record holds counts, posted or not.
    void editedRecordGivesItsBufferedValues()
    {
        TBeispiel beispiel;
        TDaba &daba = beispiel.daba;
        // Both records are changed in their buffers, and neither is posted.
        daba.kunden_query.Edit();
        daba.kunden_queryNAME->SetValue("Musterfrau");
        daba.auftrag_query.Edit();
        daba.auftrag_querySPHR->SetValue(0.5);
        daba.auftrag_queryBEMERKUNG->SetValue("neu");
        const QStringList felder = beispiel.Pass().split(QLatin1Char(';'));
        QCOMPARE(felder.value(1), QString("Erika Musterfrau"));
        QCOMPARE(felder.value(5), QString("+0,50"));
        QCOMPARE(felder.value(17), QString("neu"));
        // Building the passport leaves the record in Edit and posts nothing.
        QCOMPARE(daba.auftrag_query.State(), TDatasetState::Edit);
        // The committed sphere is still the example's value.
        QCOMPARE(beispiel.db.Committed("SELECT SPHR FROM AUFTRAGTAB").toDouble(), -2.25);
    }

    // A new order not yet posted: every empty column in its empty form.
    void newOrderGivesItsBufferedValues()
    {
        TBeispiel beispiel;
        TDaba &daba = beispiel.daba;
        // Insert adds an empty order record for the current customer.
        daba.auftrag_query.Insert();
        daba.auftrag_queryAUFTRAGDATUM->SetValue(QDate(2023, 2, 1));
        daba.auftrag_queryNTHR->SetValue(20);
        // Null numbers print 0,00 or, for the axes, 0 and, for the heights, 0,0; the lens text
        // keeps its blanks around the index 0,00, the frame its four blanks, and the remark is one
        // blank.
        QCOMPARE(beispiel.Pass(),
                 QString("FilialeNord;Erika Mustermann;  0,00   ;    ;01.02.2023;0,00;0,00;0,00;0,00;"
                         "0;0;0,00;0,00;0,00;0,00;20,0;0,0; ;"));
    }
};

TARVIX_TEST_MAIN(BrillenpassTest)
#include "tst_brillenpass.moc"
