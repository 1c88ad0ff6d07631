// The refraction values as the order dialog's edits show them: the negative test of the sign
// colouring and the transposition of one eye between plus and minus cylinder notation.
#include "orders/Refraktion.h"
#include "platform/AppError.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QTest>
#include <cmath>

// Registers the type so it can be a data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(TAugenwerte)

namespace {

// Formats a value as the edits show it, in the default locale with a fixed number of decimals; a
// missing value becomes empty text.
QString text(const std::optional<float> &wert, int decimals)
{
    return wert ? QLocale().toString(*wert, 'f', decimals) : QString();
}

// Transposes again from the texts the edits would show after the first transposition: sphere and
// cylinder with two decimals, the axis with none.
TAugenwerte nochmals(const TAugenwerte &w)
{
    return TRefraktion::Transponieren(text(w.Sphaere, 2), text(w.Zylinder, 2), text(w.Achse, 0));
}

} // namespace

// QTest prints this in failure messages and frees it with delete[], hence qstrdup; a missing value
// shows as "leer".
char *toString(const TAugenwerte &w)
{
    const auto wert = [](const std::optional<float> &v) { return v ? QString::number(*v) : QString("leer"); };
    return qstrdup(qPrintable(wert(w.Sphaere) + " / " + wert(w.Zylinder) + " / " + wert(w.Achse)));
}

class RefraktionTest : public QObject {
    Q_OBJECT

private slots:
    void isNegativ_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("negativ");
        // Negative only when the whole text is one number below zero: "-0" is zero, "-1e-5" has
        // two minus signs and is refused though it reads as a number, and "-0,001" counts.
        QTest::newRow("negative") << "-0,25" << true;
        QTest::newRow("positive") << "0,25" << false;
        QTest::newRow("lone minus") << "-" << false;
        QTest::newRow("lone plus") << "+" << false;
        QTest::newRow("two minus") << "--1" << false;
        QTest::newRow("two commas") << "1,2,3" << false;
        QTest::newRow("two plus") << "++1" << false;
        QTest::newRow("two minus, though a number") << "-1e-5" << false;
        QTest::newRow("minus behind, no number") << "1-" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("minus zero") << "-0" << false;
        QTest::newRow("small negative") << "-0,001" << true;
        QTest::newRow("plus sign") << "+1,50" << false;
        QTest::newRow("negative integer") << "-3" << true;
    }
    void isNegativ()
    {
        QFETCH(QString, text);
        QFETCH(bool, negativ);
        // Starts at the opposite of the expected answer, so the comparison cannot pass unless the
        // call assigns.
        bool result = !negativ;
        // Is_Negativ must answer false on text that is no number, never throw.
        QVERIFY_THROWS_NO_EXCEPTION(result = TRefraktion::Is_Negativ(text));
        QCOMPARE(result, negativ);
    }

    // Each row: the three texts of one eye, the values after one transposition, and after a second one
    // of the texts the edits then show: sphere and cylinder return, the axis turns on by 90 degrees.
    void transponieren_data()
    {
        QTest::addColumn<QString>("sphaere");
        QTest::addColumn<QString>("zylinder");
        QTest::addColumn<QString>("achse");
        QTest::addColumn<TAugenwerte>("einmal");
        QTest::addColumn<TAugenwerte>("zweimal");
        // Sphere plus cylinder gives the new sphere, -2 + -1 = -3; the cylinder changes sign to 1;
        // axis 170 becomes 80. The second pass gives -3 + 1 = -2, -1 and 80 + 90 = 170.
        QTest::newRow("-2,00 / -1,00 / 170")
            << "-2,00"
            << "-1,00"
            << "170" << TAugenwerte{-3.0f, 1.0f, 80.0f} << TAugenwerte{-2.0f, -1.0f, 170.0f};
        // Axes up to 90 gain 90: 90 becomes 180, which on the way back loses 90.
        QTest::newRow("1,00 / 0,50 / 90")
            << "1,00"
            << "0,50"
            << "90" << TAugenwerte{1.5f, -0.5f, 180.0f} << TAugenwerte{1.0f, 0.5f, 90.0f};
        QTest::newRow("0,75 / -0,25 / 180")
            << "0,75"
            << "-0,25"
            << "180" << TAugenwerte{0.5f, 0.25f, 90.0f} << TAugenwerte{0.75f, -0.25f, 180.0f};
        // Axis 0 becomes 90, and on the way back 180, not 0: the row expects the second value to
        // differ from the typed one.
        QTest::newRow("0,50 / -1,25 / 0")
            << "0,50"
            << "-1,25"
            << "0" << TAugenwerte{-0.75f, 1.25f, 90.0f} << TAugenwerte{0.5f, -1.25f, 180.0f};
        // 95 loses 90 to become 5, and comes back as 95.
        QTest::newRow("0,50 / -1,25 / 95")
            << "0,50"
            << "-1,25"
            << "95" << TAugenwerte{-0.75f, 1.25f, 5.0f} << TAugenwerte{0.5f, -1.25f, 95.0f};
        QTest::newRow("cylinder with plus sign")
            << "1,00"
            << "+0,50"
            << "90" << TAugenwerte{1.5f, -0.5f, 180.0f} << TAugenwerte{1.0f, 0.5f, 90.0f};
        // With no sphere the sphere stays empty while the cylinder still changes sign; a missing
        // axis stays missing.
        QTest::newRow("only a cylinder") << ""
                                         << "-1,00"
                                         << "" << TAugenwerte{{}, 1.0f, {}} << TAugenwerte{{}, -1.0f, {}};
        QTest::newRow("no sphere") << ""
                                   << "-1,00"
                                   << "170" << TAugenwerte{{}, 1.0f, 80.0f} << TAugenwerte{{}, -1.0f, 170.0f};
        // 1 + -1 gives a sphere of 0, which the second pass formats as "0,00" and turns back into
        // 1.
        QTest::newRow("no axis") << "1,00"
                                 << "-1,00"
                                 << "" << TAugenwerte{0.0f, 1.0f, {}} << TAugenwerte{1.0f, -1.0f, {}};
        // Without a cylinder nothing is transposed, and a blank cylinder in the next row counts as
        // none.
        QTest::newRow("no cylinder") << "1,00"
                                     << ""
                                     << "90" << TAugenwerte{1.0f, {}, 90.0f} << TAugenwerte{1.0f, {}, 90.0f};
        QTest::newRow("blank cylinder")
            << "1,00"
            << " "
            << "90" << TAugenwerte{1.0f, {}, 90.0f} << TAugenwerte{1.0f, {}, 90.0f};
        QTest::newRow("all empty") << ""
                                   << ""
                                   << "" << TAugenwerte{} << TAugenwerte{};
    }
    void transponieren()
    {
        QFETCH(QString, sphaere);
        QFETCH(QString, zylinder);
        QFETCH(QString, achse);
        QFETCH(TAugenwerte, einmal);
        QFETCH(TAugenwerte, zweimal);
        const TAugenwerte nachher = TRefraktion::Transponieren(sphaere, zylinder, achse);
        // One transposition, then a second from its formatted texts, must bring sphere and
        // cylinder back.
        QCOMPARE(nachher, einmal);
        QCOMPARE(nochmals(nachher), zweimal);
    }

    // A zero cylinder changes its sign as a number: it stays 0,00 and never becomes -0,00; a sphere
    // that comes out zero is no negative zero either.
    void zeroHasNoSign_data()
    {
        QTest::addColumn<QString>("sphaere");
        QTest::addColumn<QString>("zylinder");
        QTest::newRow("zero cylinder") << "1,00"
                                       << "0,00";
        QTest::newRow("negative zero cylinder") << "1,00"
                                                << "-0,00";
        QTest::newRow("negative zero sphere and cylinder") << "-0,00"
                                                           << "-0,00";
        QTest::newRow("zero cylinder with plus sign") << "0,00"
                                                      << "+0,00";
        QTest::newRow("sphere cancelled by cylinder") << "-0,50"
                                                      << "0,50";
    }
    void zeroHasNoSign()
    {
        QFETCH(QString, sphaere);
        QFETCH(QString, zylinder);
        const TAugenwerte nachher = TRefraktion::Transponieren(sphaere, zylinder, "90");
        // Every row has both values, and in each at least one comes out zero.
        QVERIFY(nachher.Zylinder && nachher.Sphaere);
        QVERIFY(*nachher.Zylinder == 0.0f || *nachher.Sphaere == 0.0f);
        for (float wert : {*nachher.Sphaere, *nachher.Zylinder}) {
            // -0.0f compares equal to 0.0f, so only signbit can catch a negative zero.
            if (wert == 0.0f)
                QVERIFY(!std::signbit(wert));
        }
    }

    // A text that is no number stops the whole eye, whichever of the three it is and whether or not
    // there is a cylinder to transpose; the message names the text as it was typed. So does a sphere
    // plus cylinder past the single-precision range, named by its two texts.
    void noNumberRaises_data()
    {
        QTest::addColumn<QString>("sphaere");
        QTest::addColumn<QString>("zylinder");
        QTest::addColumn<QString>("achse");
        QTest::addColumn<QString>("falsch");
        QTest::newRow("sphere") << "abc"
                                << "-1,00"
                                << "90"
                                << "abc";
        QTest::newRow("cylinder") << "1,00"
                                  << "1-"
                                  << "90"
                                  << "1-";
        QTest::newRow("cylinder lone sign") << "1,00"
                                            << "-"
                                            << "90"
                                            << "-";
        QTest::newRow("axis") << "1,00"
                              << "-1,00"
                              << "9o"
                              << "9o";
        QTest::newRow("axis without sphere") << ""
                                             << "-1,00"
                                             << "1,2,3"
                                             << "1,2,3";
        // Text that is no number raises even when there is no cylinder and so nothing to
        // transpose.
        QTest::newRow("sphere without cylinder") << "x1"
                                                 << ""
                                                 << "90"
                                                 << "x1";
        QTest::newRow("axis without cylinder") << "1,00"
                                               << ""
                                               << "--90"
                                               << "--90";
        // 1e39 is past the float range on its own and is named by its one text.
        QTest::newRow("past single precision") << "1e39"
                                               << "-1,00"
                                               << "90"
                                               << "1e39";
        // 3e38 + 3e38 overflows float though each part fits; the message joins both texts with " +
        // ".
        QTest::newRow("sum past single precision") << "3e38"
                                                   << "3e38"
                                                   << "90"
                                                   << "3e38 + 3e38";
        // The same with negative values, and with no axis.
        QTest::newRow("negative sum past single precision") << "-3e38"
                                                            << "-3e38"
                                                            << ""
                                                            << "-3e38 + -3e38";
    }
    void noNumberRaises()
    {
        QFETCH(QString, sphaere);
        QFETCH(QString, zylinder);
        QFETCH(QString, achse);
        QFETCH(QString, falsch);
        try {
            TRefraktion::Transponieren(sphaere, zylinder, achse);
            // Reached only when no exception was thrown.
            QFAIL("no ConvertError");
        } catch (const ConvertError &error) {
            // The message quotes the text as typed, in single quotes.
            QCOMPARE(error.text(), QString("'%1' ist kein gültiger Gleitkommawert").arg(falsch));
        }
    }
};

TARVIX_TEST_MAIN(RefraktionTest)
#include "tst_refraktion.moc"
