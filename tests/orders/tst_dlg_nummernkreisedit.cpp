// The number range dialog: its form, showing the ranges and saving them.
#include "orders/Dlg_NummernkreisEdit.h"
#include "orders/Nummernkreis.h"
#include "orders/NummernkreisFile.h"
#include "platform/FlatButton.h"
#include "platform/MessageBox.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// INI text with CRLF line ends and five keys; the save test expects only NextKundennr and
// NextAuftragsnr to change, with the other three keys and every line end left byte for byte as
// here.
const QByteArray kBefore = "[NummernkreisKonfig]\r\nNextKundennr=7\r\nNextAuftragsnr=70\r\n"
                           "NextRechnungsnr=700\r\nNextFAArtikelnr=800\r\nNextHWArtikelnr=900\r\n";

// Looks up a line edit by object name; qFatal stops the whole run when it is missing, so a renamed
// edit fails at once instead of as a later null dereference.
QLineEdit *edit(QWidget *dialog, const char *name)
{
    auto *found = dialog->findChild<QLineEdit *>(name);
    if (!found)
        qFatal("no edit %s", name);
    return found;
}

void click(QWidget *dialog, const char *button)
{
    // Finds the button by object name and sends a left click, which QTest places at the widget's
    // centre.
    QTest::mouseClick(dialog->findChild<FlatButton *>(button), Qt::LeftButton);
}

} // namespace

class DlgNummernkreisEditTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so range values set by one
    // test never reach the next; the expected values of 1 in emptyEditIsRefused come from this
    // reset state.
    void init() { ResetNummernkreis(); }

    void formFollowsTheDesign()
    {
        TempHome home;
        TDlg_NummernkreisEdit dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Nummernkreisverwaltung"));
        const QList<QPair<const char *, QString>> rows{{"Kundennummer", "nächste Kundennummer"},
                                                       {"Auftragsnummer", "nächste Auftragsnummer"}};
        // For each row, the label LBL_next<field> must show the caption, have ED_next<field> as
        // its buddy, and that edit must sit directly in PAN_EditBackground.
        for (const auto &[field, caption] : rows) {
            auto *label = dialog.findChild<QLabel *>(QStringLiteral("LBL_next") + field);
            QVERIFY(label);
            QCOMPARE(label->text(), caption);
            QCOMPARE(label->buddy(), edit(&dialog, qPrintable(QStringLiteral("ED_next") + field)));
            QCOMPARE(label->buddy()->parentWidget()->objectName(), QStringLiteral("PAN_EditBackground"));
        }
        dialog.show();
        // Focus checks need an active window; until then QApplication::focusWidget() can be null.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.size(), QSize(350, 165));
        // Tab order expected: customer edit, then order edit, then the save button.
        QCOMPARE(QApplication::focusWidget(), edit(&dialog, "ED_nextKundennummer"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), edit(&dialog, "ED_nextAuftragsnummer"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BTN_Speichern"));
    }

    // Digits only, at most eight; a value the program shows is kept whole, sign and length.
    void typingTakesDigitsOnly_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("letters and signs dropped") << QString() << "1a2-3+4,5"
                                                   << "12345";
        QTest::newRow("eight digits at most") << QString() << "1234567890"
                                              << "12345678";
        // Nine digits set by the program stay whole, even though typing stops at eight.
        QTest::newRow("long value shown whole") << "123456789" << QString() << "123456789";
        // Typing 1 after the shown -5 appends it, giving -51; the sign set by the program is kept.
        QTest::newRow("negative value keeps its sign") << "-5"
                                                       << "1"
                                                       << "-51";
    }

    void typingTakesDigitsOnly()
    {
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        TempHome home;
        TDlg_NummernkreisEdit dialog;
        // Both edits must apply the same input rules.
        for (const char *name : {"ED_nextKundennummer", "ED_nextAuftragsnummer"}) {
            QLineEdit *ed = edit(&dialog, name);
            ed->setText(shown);
            // Moves the cursor to the end without selecting, so the typed keys are appended to the
            // shown text instead of going in front of it.
            ed->end(false);
            QTest::keyClicks(ed, typed);
            QCOMPARE(ed->text(), result);
        }
    }

    // Show fills the edits from the ranges; save sets both ranges and writes both keys, and only
    // those; the dialog stays open without a message.
    void showAndSave()
    {
        TempHome home;
        const QString file = TNummernkreisFile::Dateiname(1);
        TempHome::writeFile(file, kBefore);
        // Set before the dialog is built, so that showing it must read these values; -3 checks
        // that a negative range is shown as it is.
        Nummernkreis().Set_Kundennummer(-3);
        Nummernkreis().Set_Auftragsnummer(5011);
        // Records message boxes in boxes.shown instead of displaying them, so the test runs
        // without waiting on a user.
        MessageBox::Recorder boxes;
        TDlg_NummernkreisEdit dialog;
        dialog.show();
        QCOMPARE(edit(&dialog, "ED_nextKundennummer")->text(), QStringLiteral("-3"));
        QCOMPARE(edit(&dialog, "ED_nextAuftragsnummer")->text(), QStringLiteral("5011"));
        edit(&dialog, "ED_nextKundennummer")->setText("12");
        edit(&dialog, "ED_nextAuftragsnummer")->setText("3");
        click(&dialog, "BTN_Speichern");
        QCOMPARE(Nummernkreis().Get_Kundennummer(), 12);
        QCOMPARE(Nummernkreis().Get_Auftragsnummer(), 3);
        // Only the two values change, 7 to 12 and 70 to 3, while all other bytes stay as written.
        QCOMPARE(TempHome::readFile(file), QByteArray(kBefore)
                                               .replace("NextKundennr=7", "NextKundennr=12")
                                               .replace("NextAuftragsnr=70", "NextAuftragsnr=3"));
        QVERIFY(boxes.shown.isEmpty());
        // Saving leaves the dialog open; only the close button hides it.
        QVERIFY(dialog.isVisible());
        click(&dialog, "BTN_Schliessen");
        QVERIFY(!dialog.isVisible());
    }

    // An empty edit fails its conversion in the error box; the file stays as it was. The customer
    // number is taken before the order edit is converted.
    void emptyEditIsRefused_data()
    {
        QTest::addColumn<QString>("kunde");
        QTest::addColumn<QString>("auftrag");
        QTest::addColumn<int>("kundeAfter");
        QTest::newRow("customer edit empty") << QString() << "8" << 1;
        // With only the order edit empty, the customer number 8 is already stored before the order
        // conversion fails, yet the order range stays 1 and the file stays unchanged.
        QTest::newRow("order edit empty") << "8" << QString() << 8;
    }

    void emptyEditIsRefused()
    {
        QFETCH(QString, kunde);
        QFETCH(QString, auftrag);
        QFETCH(int, kundeAfter);
        TempHome home;
        const QString file = TNummernkreisFile::Dateiname(1);
        TempHome::writeFile(file, kBefore);
        MessageBox::Recorder boxes;
        TDlg_NummernkreisEdit dialog;
        dialog.show();
        edit(&dialog, "ED_nextKundennummer")->setText(kunde);
        edit(&dialog, "ED_nextAuftragsnummer")->setText(auftrag);
        click(&dialog, "BTN_Speichern");
        QCOMPARE(boxes.shown.size(), 1);
        // The empty text appears as '' in the conversion error.
        QCOMPARE(boxes.shown.first().text, QStringLiteral("'' ist kein gültiger Integerwert"));
        QCOMPARE(Nummernkreis().Get_Kundennummer(), kundeAfter);
        QCOMPARE(Nummernkreis().Get_Auftragsnummer(), 1);
        QCOMPARE(TempHome::readFile(file), kBefore);
        QVERIFY(dialog.isVisible());
    }
};

TARVIX_TEST_MAIN(DlgNummernkreisEditTest)
#include "tst_dlg_nummernkreisedit.moc"
