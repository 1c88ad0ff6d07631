/*
 * Tests the company edit dialog TDlg_MandantEdit. The checks cover where each of its eleven edits
 * sits, its label and accessible name, the tab order, how stored values longer than the edits
 * accept go through opening and saving, and how typing is limited. kEdits and kKeys are parallel
 * tables in tab order: entry k of kKeys is the INI key whose value appears in the edit named by
 * kEdits[k]. loadMandant fills Mandant() from the company INI in the user folder before a dialog
 * is built, and the dialog then shows those values.
 */
#include "config/Dlg_MandantEdit.h"
#include "config/INIMandantObject.h"
#include "config/Mandant.h"
#include "platform/FlatButton.h"
#include "platform/MessageBox.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// The edits with their labels' captions, in tab order.
const QList<QPair<QString, QString>> kEdits{
    {"Firma", "Firma"},     {"Name", "Name"},    {"Vorname", "Vorname"},   {"Strasse", "Strasse"},
    {"PLZ", "PLZ"},         {"Ort", "Ort"},      {"Telefon", "Telefon"},   {"Mobil", "Mobil"},
    {"Telefax", "Telefax"}, {"Email", "E-Mail"}, {"Internet", "Internet"},
};

// The INI keys in the same order as kEdits, so values[k] built from kKeys[k] is what edit k must
// show.
const char *const kKeys[] = {"FMA", "NAM1", "NAM2", "STR", "PLZ", "ORT", "TEL", "MTEL", "FAX", "MAIL", "WEB"};

QString mandantIni(const TempHome &home)
{
    return home.userFolder() + "MELVORIS_MANDVERW.INI";
}

// Loads the company the way the start-up does.
void loadMandant(const TempHome &home)
{
    // Reads company 1, whose data the tests write as section [Mandant1] with MNR=1.
    Mandant().MandantData = TINIMandantObject(mandantIni(home), 1).MandantData;
}

QLineEdit *edit(QWidget *dialog, const QString &field)
{
    auto *found = dialog->findChild<QLineEdit *>("ED_" + field);
    // qFatal stops the whole run rather than failing a single test, and it prints the name of the
    // edit that was not found.
    if (!found)
        qFatal("no edit ED_%s", qPrintable(field));
    return found;
}

} // namespace

class TestDlgMandantEdit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formFollowsTheDesign_data()
    {
        QTest::addColumn<int>("row");
        // One row for each edit, named after its field, so a failure names the field.
        for (int k = 0; k < kEdits.size(); ++k)
            QTest::newRow(qPrintable(kEdits[k].first)) << k;
    }

    // Every field sits at its place, and its label names it for screen readers.
    void formFollowsTheDesign()
    {
        QFETCH(int, row);
        TempHome home;
        TDlg_MandantEdit dialog;
        const auto &[field, caption] = kEdits[row];
        QLineEdit *ed = edit(&dialog, field);
        auto *label = dialog.findChild<QLabel *>("LBL_" + field);
        QVERIFY(label);
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->buddy(), ed);
        // Rows are 26 pixels apart: row 2 (Vorname) puts its label at y 66 and its edit at y 64
        // with a height of 22.
        QCOMPARE(label->pos(), QPoint(20, 14 + 26 * row));
        QCOMPARE(ed->geometry(), QRect(100, 12 + 26 * row, 250, 22));
        QVERIFY(!ed->hasFrame());
        QCOMPARE(ed->parentWidget()->objectName(), QStringLiteral("PAN_EditBackground"));
        // All edits share one background panel, and the edit geometry above is relative to that
        // panel.
        QCOMPARE(ed->parentWidget()->geometry(), QRect(10, 10, 370, 308));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(ed);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), caption);
    }

    void tabOrderFollowsTheFields()
    {
        TempHome home;
        TDlg_MandantEdit dialog;
        dialog.show();
        // Focus must start on the first edit once the window is active, or the first comparison in
        // the loop fails.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        for (const auto &[field, caption] : kEdits) {
            QCOMPARE(QApplication::focusWidget(), edit(&dialog, field));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Tab from the last edit reaches the save button.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BTN_MandantSpeichern"));
    }

    // Stored values longer than the edits take survive showing and saving unchanged.
    void longStoredValuesSurviveOpenAndSave()
    {
        TempHome home;
        QByteArray before = "[Mandant1]\r\nMNR=1\r\n";
        QStringList values;
        for (const char *key : kKeys) {
            // Each value is padded with 'x' to 40 characters, so "FMA" is followed by 37 x, which
            // is longer than the 30 characters typing allows.
            values << QString(key).leftJustified(40, QLatin1Char('x'));
            before += QByteArray(key) + "=" + values.last().toUtf8() + "\r\n";
        }
        // The keys the dialog does not show are written empty, so the saved file can match the
        // original byte for byte.
        before += "BIC=\r\nIBAN=\r\nBANK=\r\nSTNR=\r\nUSID=\r\nHRNR=\r\nHWNR=\r\nBEMK=\r\n";
        TempHome::writeFile(mandantIni(home), before);
        loadMandant(home);
        // The recorder catches every message box so none blocks the test, and the test checks at
        // the end that none was shown.
        MessageBox::Recorder boxes;
        TDlg_MandantEdit dialog;
        dialog.show();
        for (int k = 0; k < kEdits.size(); ++k)
            QCOMPARE(edit(&dialog, kEdits[k].first)->text(), values[k]);
        QTest::mouseClick(dialog.findChild<FlatButton *>("BTN_MandantSpeichern"), Qt::LeftButton);
        // A byte-equal file shows that saving cut none of the long values and moved no keys.
        QCOMPARE(TempHome::readFile(mandantIni(home)), before);
        QCOMPARE(Mandant().MandantData.Firma, values[0]);
        QVERIFY(boxes.shown.isEmpty());
    }

    void typingStopsAtTheLimit_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed"); // '<' backspace, '^' home, '*' select all
        QTest::addColumn<QString>("shown");
        const QString long40(40, QLatin1Char('L'));
        const QString short28(28, QLatin1Char('s'));
        // 36 characters typed give 30 shown, so the limit is 30. In the same way 28 stored
        // characters take only "ab".
        QTest::newRow("empty field") << QString() << QString("abc").repeated(12)
                                     << QString("abc").repeated(10);
        QTest::newRow("short value filled up") << short28 << "abc" << short28 + "ab";
        QTest::newRow("long value, typing at the end") << long40 << "abc" << long40;
        QTest::newRow("long value, typing at the start") << long40 << "^abc" << long40;
        // Two backspaces leave 38 characters, which is still over 30, so the typed "abc" is
        // dropped.
        QTest::newRow("long value shortened, then typing") << long40 << "<<abc" << long40.left(38);
        QTest::newRow("long value overtyped") << long40 << "*abc"
                                              << "abc";
    }

    void typingStopsAtTheLimit()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TempHome home;
        TDlg_MandantEdit dialog;
        for (const auto &[field, caption] : kEdits) {
            QLineEdit *ed = edit(&dialog, field);
            // setText is not held to the typing limit, the same as a value loaded from the INI.
            ed->setText(stored);
            for (QChar c : typed) {
                if (c == '<')
                    QTest::keyClick(ed, Qt::Key_Backspace);
                else if (c == '^')
                    QTest::keyClick(ed, Qt::Key_Home);
                else if (c == '*')
                    QTest::keyClick(ed, Qt::Key_A, Qt::ControlModifier);
                else
                    QTest::keyClick(ed, c.toLatin1());
            }
            QCOMPARE(ed->text(), shown);
        }
    }
};

TARVIX_TEST_MAIN(TestDlgMandantEdit)
#include "tst_dlg_mandantedit.moc"
