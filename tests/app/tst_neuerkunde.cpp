// The main window's "Neuer  Kunde" and the shutdown's questions about unsaved customer and order
// data, in the real program objects on a real database.
#include "app/AppObjects.h"
#include "app/FRM_Main.h"
#include "app/Forms.h"
#include "customers/Dlg_KundenEdit.h"
#include "data/Daba.h"
#include "data/DabaInstaller.h"
#include "orders/Dlg_AuftragEdit.h"
#include "platform/FlatButton.h"
#include "platform/MessageBox.h"
#include "support/TestSupport.h"

#include <QTest>
#include <QTimer>

namespace {

QWidget *widget(const char *name)
{
    return Forms().FRM_Main->findChild<QWidget *>(QString::fromLatin1(name));
}

// The customers stored in the database, read by a data module of its own after the program ended.
QStringList storedNames(const QString &path)
{
    TDaba daba;
    daba.Connect(path);
    QStringList names;
    for (daba.kunden_query.First(); !daba.kunden_query.Eof(); daba.kunden_query.Next())
        names.append(daba.kunden_queryNAME->AsString());
    return names;
}

// Ends the program as the user does, through the event loop.
void endProgram()
{
    TFRM_Main *main = Forms().FRM_Main;
    main->show();
    QTimer::singleShot(0, main, [] { QTest::mouseClick(widget("BTN_Beenden"), Qt::LeftButton); });
    QApplication::exec();
}

} // namespace

class TestNeuerKunde : public QObject {
    Q_OBJECT

private slots:
    // Pressed twice: one pending customer, shown twice, no second row and no refusal.
    void newCustomerTwiceKeepsOnePendingRow()
    {
        TempHome home;
        TDabaInstaller::CreateDatabase(home.dataRoot() + "M1/MELVORIS3.FDB");
        MessageBox::Recorder boxes;
        TAppObjects objects;
        TDlg_KundenEdit *dialog = Forms().Dlg_KundenEdit;

        QTest::mouseClick(widget("BTN_NeuerKunde"), Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->neuerkunde);
        QCOMPARE(Daba().kunden_query.State(), TDatasetState::Insert);
        const int number = Daba().kunden_queryKNR->AsInteger();
        dialog->hide();

        QTest::mouseClick(widget("BTN_NeuerKunde"), Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        QCOMPARE(Daba().kunden_queryKNR->AsInteger(), number);
        QCOMPARE(Daba().kunden_query.RecordCount(), 1);
        QVERIFY(boxes.shown.isEmpty());
    }

    // Ending the program with a pending customer asks; Yes stores it (as "Mustermann" without a
    // name), No drops it.
    void endingAsksAboutUnsavedCustomerData_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("Ja") << true << QStringList{"Mustermann"};
        QTest::newRow("Nein") << false << QStringList{};
    }

    void endingAsksAboutUnsavedCustomerData()
    {
        QFETCH(bool, answer);
        QFETCH(QStringList, stored);
        TempHome home;
        const QString path = home.dataRoot() + "M1/MELVORIS3.FDB";
        TDabaInstaller::CreateDatabase(path);
        MessageBox::Recorder boxes;
        {
            TAppObjects objects;
            QTest::mouseClick(widget("BTN_NeuerKunde"), Qt::LeftButton);
            boxes.pushAnswer(answer);
            endProgram();
        }
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown[0].text.contains("Sollen die Kundendaten gespeichert werden?"));
        QCOMPARE(storedNames(path), stored);
    }

    // Ending the program with a new order pending asks; Yes stores it, No drops it.
    void endingAsksAboutUnsavedOrderData_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }

    void endingAsksAboutUnsavedOrderData()
    {
        QFETCH(bool, answer);
        TempHome home;
        const QString path = home.dataRoot() + "M1/MELVORIS3.FDB";
        TDabaInstaller::CreateDatabase(path);
        MessageBox::Recorder boxes;
        {
            TAppObjects objects;
            Daba().daba_connect.Execute("INSERT INTO KUNDENTAB (KNR, NAME) VALUES (1, 'Adler')",
                                        [](const QString &) { return QVariant(); });
            Daba().daba_connect.Commit();
            Daba().kunden_query.Refresh();
            Forms().Dlg_AuftragEdit->Start_NeuerAuftrag();
            boxes.pushAnswer(answer);
            endProgram();
        }
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown[0].text.contains("Sollen die Auftragsdaten gespeichert werden?"));
        TDaba daba;
        daba.Connect(path);
        QSqlQuery orders = daba.daba_connect.Select("SELECT COUNT(*) FROM AUFTRAGTAB WHERE KNR = 1",
                                                    [](const QString &) { return QVariant(); });
        QVERIFY(orders.next());
        QCOMPARE(orders.value(0).toInt(), answer ? 1 : 0);
    }
};

TARVIX_TEST_MAIN(TestNeuerKunde)
#include "tst_neuerkunde.moc"
