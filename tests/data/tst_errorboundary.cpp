// The error boundary: an error raised in a handler reaches the error box "Tarvix" and ends only that
// handler. The program goes on, and the record keeps its state.
#include "BoundWindow.h"
#include "app/AppObjects.h"
#include "app/Forms.h"
#include "config/Dlg_MandantEdit.h"
#include "data/Daba.h"
#include "platform/FlatButton.h"
#include "platform/MessageBox.h"
#include "platform/dbcontrols/DBGrid.h"
#include "platform/dbcontrols/DBLineEdit.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

class TestErrorBoundary : public QObject, private TBoundWindow {
    Q_OBJECT

private:
    static QStringList ErrorTexts(const MessageBox::Recorder &boxes)
    {
        QStringList texts;
        for (const MessageBox::Request &box : boxes.shown) {
            if (box.icon == MessageBox::Icon::Error)
                texts.append(box.text);
        }
        return texts;
    }

private slots:
    void init()
    {
        Open({"INSERT INTO KUNDENTAB (KNR, NAME, GEBDATUM) VALUES (1, 'Weiß', '1970-05-01')",
              "INSERT INTO KUNDENTAB (KNR, NAME) VALUES (2, 'Zander')"});
    }

    void cleanup() { Close(); }

    // A row click that makes the database refuse the pending row: the box tells why, the grid
    // stays on the row, and the row is still being inserted.
    void gridClickWithRefusedPost()
    {
        auto *grid = new TDBGrid(m_window.get());
        m_window->layout()->addWidget(grid);
        grid->SetDataSource(&m_daba->kunden_datasource);
        Show();
        m_daba->kunden_query.Insert();
        m_daba->kunden_queryKNR->SetAsInteger(1); // taken already
        m_daba->kunden_queryNAME->SetAsString("Doppelt");
        const int pending = m_daba->kunden_query.RecNo();
        const int other = pending == 0 ? 1 : 0;

        MessageBox::Recorder boxes;
        const QRect cell = grid->visualRect(grid->model()->index(other, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());

        QCOMPARE(ErrorTexts(boxes).size(), 1);
        QCOMPARE(m_daba->kunden_query.State(), TDatasetState::Insert);
        QCOMPARE(m_daba->kunden_query.RecNo(), pending);
        QCOMPARE(grid->currentIndex().row(), pending);
        QCOMPARE(m_daba->kunden_queryNAME->AsString(), QStringLiteral("Doppelt"));
    }

    // A refused text in a bound edit is reported when the focus leaves it; the focus goes back and
    // the field keeps its value.
    void boundEditWithRefusedText()
    {
        auto *birthday = Add<TDBLineEdit>(m_daba->kunden_datasource, "GEBDATUM");
        Show();
        birthday->setFocus();
        MessageBox::Recorder boxes;
        QTest::keyClick(birthday, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(birthday, "31022020");
        m_other->setFocus();

        QTRY_COMPARE(ErrorTexts(boxes).size(), 1);
        QVERIFY(ErrorTexts(boxes).first().contains("kein gültiges Datum"));
        QTRY_VERIFY(birthday->hasFocus());
        QCOMPARE(m_daba->kunden_queryGEBDATUM->AsDate(), QDate(1970, 5, 1));
    }

    // Typing into a bound edit whose row cannot be put into edit state (the connection is gone):
    // the box tells why, the row stays as it was, and the edit shows the stored value again.
    void boundEditWhenEditIsRefused()
    {
        auto *name = Add<TDBLineEdit>(m_daba->kunden_datasource, "NAME");
        Show();
        name->setFocus();
        m_daba->daba_connect.Disconnect();
        MessageBox::Recorder boxes;

        QTest::keyClicks(name, "x");

        QVERIFY(!ErrorTexts(boxes).isEmpty());
        QCOMPARE(m_daba->kunden_query.State(), TDatasetState::Browse);
        QCOMPARE(m_daba->kunden_queryNAME->AsString(), QStringLiteral("Weiß"));
        QCOMPARE(name->text(), QStringLiteral("Weiß"));
    }

    // A button whose handler fails: saving the company data into a file that cannot be replaced.
    void buttonWithFailingHandler()
    {
        TempHome home;
        MessageBox::Recorder boxes;
        TAppObjects objects;
        TDlg_MandantEdit *dialog = Forms().Dlg_MandantEdit;
        dialog->show();
        const QString ini = home.userFolder() + "MELVORIS_MANDVERW.INI";
        QFile::remove(ini);
        QVERIFY(QDir().mkpath(ini + "/blockiert"));
        const int before = ErrorTexts(boxes).size();

        QTest::mouseClick(dialog->findChild<FlatButton *>("BTN_MandantSpeichern"), Qt::LeftButton);

        QCOMPARE(ErrorTexts(boxes).size(), before + 1);
        QVERIFY(dialog->isVisible());
    }
};

TARVIX_TEST_MAIN(TestErrorBoundary)
#include "tst_errorboundary.moc"
