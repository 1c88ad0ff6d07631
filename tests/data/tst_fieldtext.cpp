// Field values to and from the texts users read and type, in German regional settings.
#include "platform/AppError.h"
#include "platform/dataset/Dataset.h"
#include "platform/dataset/FieldText.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QTest>

// Registers TFieldType so that QTest data columns and QFETCH can hold it.
Q_DECLARE_METATYPE(TFieldType)

class FieldTextTest : public QObject {
    Q_OBJECT

private:
    // Adds a new field to the shared dataset for each call. The name uses the current field count
    // (F0, then F1, and so on), so names never repeat within the object's life.
    TDataField &Field(TFieldType type, const QString &format = {})
    {
        TFieldDef def;
        def.FieldName = QStringLiteral("F%1").arg(m_dataset.FieldCount());
        def.DataType = type;
        def.DisplayFormat = format;
        return *m_dataset.AddField(def);
    }

    // Shared by all test functions, so its fields pile up for as long as the test object lives.
    TDataset m_dataset;

private slots:
    void format_data()
    {
        QTest::addColumn<TFieldType>("type");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("two decimals") << TFieldType::Float << "#0.00" << QVariant(1.5) << "1,50";
        QTest::newRow("one decimal") << TFieldType::Float << "#0.0" << QVariant(1.5) << "1,5";
        QTest::newRow("leading zero kept") << TFieldType::Float << "#0.00" << QVariant(0.25) << "0,25";
        QTest::newRow("negative") << TFieldType::Float << "#0.00" << QVariant(-2.25) << "-2,25";
        QTest::newRow("no group separator") << TFieldType::Float << "#0.00" << QVariant(1234.5) << "1234,50";
        // The stored single-precision value rounded once, as the passport and the order sheet do.
        QTest::newRow("stored 2,675 is 2,67499995")
            << TFieldType::Float << "#0.00" << QVariant(double(2.675f)) << "2,67";
        QTest::newRow("stored 22,05 is 22,0499992")
            << TFieldType::Float << "#0.0" << QVariant(double(22.05f)) << "22,0";
        // 0.125 is exact in binary, so this is a true half and rounds away from zero.
        QTest::newRow("exact half away from zero")
            << TFieldType::Float << "#0.00" << QVariant(0.125) << "0,13";
        QTest::newRow("negative half away from zero")
            << TFieldType::Float << "#0.00" << QVariant(-0.125) << "-0,13";
        QTest::newRow("no sign on a rounded zero")
            << TFieldType::Float << "#0.00" << QVariant(-0.001) << "0,00";
        // Without a format, a float shows only as many digits as it needs: "0,1" for 0.1f, eight
        // digits for 123456.79f, every digit past 2^24, and an exponent for very small values. A
        // double may need 17 digits.
        QTest::newRow("float without format") << TFieldType::Float << "" << QVariant(double(0.1f)) << "0,1";
        QTest::newRow("axis") << TFieldType::Float << "" << QVariant(90.0) << "90";
        QTest::newRow("float past 2^24 shows every digit")
            << TFieldType::Float << "" << QVariant(double(16777216.0f)) << "16777216";
        QTest::newRow("float needs its eighth digit")
            << TFieldType::Float << "" << QVariant(double(123456.79f)) << "123456,79";
        QTest::newRow("float, small") << TFieldType::Float << "" << QVariant(double(1e-7f)) << "1E-07";
        QTest::newRow("double needs its seventeenth digit")
            << TFieldType::Double << "" << QVariant(0.1 + 0.2) << "0,30000000000000004";

        QTest::newRow("integer") << TFieldType::Integer << "" << QVariant(12345) << "12345";
        QTest::newRow("date, four-digit year")
            << TFieldType::Date << "" << QVariant(QDate(2024, 3, 5)) << "05.03.2024";
        // A NULL value gives an empty text whatever the format.
        QTest::newRow("NULL") << TFieldType::Float << "#0.00" << QVariant() << "";
    }

    void format()
    {
        QFETCH(TFieldType, type);
        QFETCH(QString, format);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        // Each row gets a fresh field, so its format applies only to that row.
        QCOMPARE(TFieldText::Format(Field(type, format), value), text);
    }

    void parse_data()
    {
        QTest::addColumn<TFieldType>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("error");
        QTest::newRow("decimal comma") << TFieldType::Float << "1,5" << QVariant(1.5) << "";
        QTest::newRow("negative") << TFieldType::Float << "-0,25" << QVariant(-0.25) << "";
        // A blank text parses to NULL.
        QTest::newRow("empty is NULL") << TFieldType::Float << " " << QVariant() << "";
        QTest::newRow("letters") << TFieldType::Float << "abc" << QVariant()
                                 << "'abc' ist kein gültiger Gleitkommawert";
        // Here the dot is read as a group separator and not as a decimal point, so "1.250" is
        // refused and not taken as 1,25.
        QTest::newRow("group separator is no decimal point")
            << TFieldType::Float << "1.250" << QVariant() << "'1.250' ist kein gültiger Gleitkommawert";
        // 1e39 lies beyond the single-precision range, so a Float refuses it while a Double takes
        // it.
        QTest::newRow("past single precision")
            << TFieldType::Float << "1e39" << QVariant() << "'1e39' ist kein gültiger Gleitkommawert";
        QTest::newRow("double precision") << TFieldType::Double << "1e39" << QVariant(1e39) << "";
        QTest::newRow("integer") << TFieldType::Integer << "12" << QVariant(12) << "";
        QTest::newRow("decimal in integer")
            << TFieldType::Integer << "1,5" << QVariant() << "'1,5' ist kein gültiger Integerwert";
        QTest::newRow("smallint range")
            << TFieldType::SmallInt << "40000" << QVariant() << "'40000' ist kein gültiger Integerwert";
        // A date needs a four-digit year. Day and month may have one digit or a leading blank from
        // the mask, an all-placeholder mask is NULL, and a partly empty one is refused.
        QTest::newRow("masked date, one-digit day")
            << TFieldType::Date << " 1.02.2024" << QVariant(QDate(2024, 2, 1)) << "";
        QTest::newRow("one-digit day and month")
            << TFieldType::Date << "5.3.2024" << QVariant(QDate(2024, 3, 5)) << "";
        QTest::newRow("two-digit year")
            << TFieldType::Date << "01.02.45" << QVariant() << "'01.02.45' ist kein gültiges Datum";
        QTest::newRow("three-digit year")
            << TFieldType::Date << "01.02.195" << QVariant() << "'01.02.195' ist kein gültiges Datum";
        QTest::newRow("masked year, one digit")
            << TFieldType::Date << "01.02.2___" << QVariant() << "'01.02.2___' ist kein gültiges Datum";
        QTest::newRow("signed year") << TFieldType::Date << "01.02.-195" << QVariant()
                                     << "'01.02.-195' ist kein gültiges Datum";
        QTest::newRow("five-digit year")
            << TFieldType::Date << "01.02.20245" << QVariant() << "'01.02.20245' ist kein gültiges Datum";
        QTest::newRow("empty mask is NULL") << TFieldType::Date << "__.__.____" << QVariant() << "";
        QTest::newRow("day left empty")
            << TFieldType::Date << "__.02.2024" << QVariant() << "'__.02.2024' ist kein gültiges Datum";
        QTest::newRow("no such day") << TFieldType::Date << "31.02.2024" << QVariant()
                                     << "'31.02.2024' ist kein gültiges Datum";
        // A string field keeps its leading and trailing blanks.
        QTest::newRow("text keeps blanks") << TFieldType::String << " Größe " << QVariant(" Größe ") << "";
    }

    void parse()
    {
        QFETCH(TFieldType, type);
        QFETCH(QString, text);
        QFETCH(QVariant, value);
        QFETCH(QString, error);
        try {
            const QVariant parsed = TFieldText::Parse(Field(type), text);
            // A row that expects an error fails here if the text was taken. A row that expects
            // none fails in the catch, because the error text is compared with an empty one.
            QVERIFY2(error.isEmpty(), "a text that is no value was taken");
            // Nullness is compared first, so a NULL result of any type matches the empty QVariant
            // in the data.
            QCOMPARE(parsed.isNull(), value.isNull());
            if (!value.isNull())
                QCOMPARE(parsed, value);
        } catch (const ConvertError &e) {
            QCOMPARE(e.text(), error);
        }
    }

    // A plain text typed back in gives the same single-precision value: 16777217 is stored as
    // 16777216 and must not come back as 16777220 after the next edit.
    void plainFloatReadsBackToTheSameValue()
    {
        TDataField &field = Field(TFieldType::Float);
        // The first value is what "16777217" parses to. The rest cover both ends of the float
        // range and values that need eight or more digits to read back.
        const QList<float> values = {float(TFieldText::Parse(field, "16777217").toDouble()),
                                     0.1f,
                                     -2.675f,
                                     1.665f,
                                     3.4028235e38f,
                                     1.17549435e-38f,
                                     1e-45f,
                                     123456.79f,
                                     7.0000005f};
        for (const float value : values) {
            // Plain writes the value without the display format. Parsing that text must give the
            // identical float again.
            const QString text = TFieldText::Plain(field, double(value));
            // Exactly: QCOMPARE takes floats that differ in the last digits as equal.
            const float back = float(TFieldText::Parse(field, text).toDouble());
            QVERIFY2(back == value, qPrintable(text));
        }
    }

    void inputMask_data()
    {
        QTest::addColumn<QString>("editMask");
        QTest::addColumn<QString>("inputMask");
        // The edit mask's "0" (a required digit) becomes Qt's "9", its "9" (an optional digit)
        // becomes Qt's "0", and "/" becomes ".". An empty edit mask gives no input mask.
        QTest::newRow("date: first digit of day and month optional") << "!90/90/0000;1;_"
                                                                     << "09.09.9999;_";
        QTest::newRow("birth date: day and month optional") << "!99/99/0000;1;_"
                                                            << "00.00.9999;_";
        QTest::newRow("none") << ""
                              << "";
    }

    void inputMask()
    {
        QFETCH(QString, editMask);
        QFETCH(QString, inputMask);
        QCOMPARE(TFieldText::InputMask(editMask), inputMask);
    }
};

TARVIX_TEST_MAIN(FieldTextTest)
#include "tst_fieldtext.moc"
