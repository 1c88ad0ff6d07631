// The print preview window on a real database: the medium and QR code choices with their guards and
// the settings file they write, the zoom buttons, and closing, which re-reads the orders.
#include "config/AppEnvironment.h"
#include "data/Daba.h"
#include "data/TestShop.h"
#include "orders/Dlg_AuftragEdit.h"
#include "orders/Nummernkreis.h"
#include "platform/FlatButton.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/preview/PreviewDocument.h"
#include "platform/preview/PrintPreview.h"
#include "print/Dlg_Druckvorschau.h"
#include "print/DruckvorschauKonfig.h"
#include "qr/Dlg_QRCode.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <optional>

namespace {

const QStringList kSeed{
    "INSERT INTO KUNDENTAB (KNR, NAME, VORNAME, ORT) VALUES (5, 'Adler', 'Eva', 'Kassel')",
    "INSERT INTO AUFTRAGTAB (ANR, KNR, BRILLENART, SPHR) VALUES (13, 5, 'Gleitsicht', -2.25)",
};

const QString kSection = QStringLiteral("Druckvorschau");
constexpr int kMissing = -1;

using TZoomState = TPrintPreview::TZoomState;

} // namespace

class TestDlgDruckvorschau : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TTestShop> m_shop;
    std::unique_ptr<MessageBox::Recorder> m_boxes;
    std::unique_ptr<TDlg_Druckvorschau> m_dialog;
    int m_layouts = 0;

    template <typename T = QWidget> T *Find(const QString &name) const
    {
        return FindWidget<T>(m_dialog.get(), name);
    }

    TPrintPreview *Preview() const { return Find<TPrintPreview>("PrintPreview"); }

    QString SettingsFile() const { return m_shop->Home.userFolder() + "M1/MELVORIS_EINSTELL.INI"; }

    int Stored(const QString &key) const
    {
        return IniFile(SettingsFile()).readInteger(kSection, key, kMissing);
    }

    void Show() const
    {
        m_dialog->show();
        m_dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    }

    // The preview as the order dialog opens it, with the stored choices.
    void Open(uint8_t medium, uint8_t qrCode)
    {
        DruckvorschauKonfig().Set_Medium(medium);
        DruckvorschauKonfig().Set_QRCode(qrCode);
        Show();
        m_dialog->Auswahl_Vorbereiten();
        m_dialog->Drucken_Rechnung();
        m_layouts = 0;
    }

    void Click(QAbstractButton *button) const
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

private slots:
    void init()
    {
        m_shop = std::make_unique<TTestShop>(kSeed);
        QVERIFY(m_shop->Daba.kunden_query.Locate({"KNR"}, {5}));
        m_boxes = std::make_unique<MessageBox::Recorder>();
        m_dialog = std::make_unique<TDlg_Druckvorschau>();
        m_layouts = 0;
        connect(Preview(), &TPrintPreview::StateChange, this, [this] {
            if (Preview()->State() == TPrintPreview::TState::Creating)
                ++m_layouts;
        });
    }

    void cleanup()
    {
        const QList<MessageBox::Request> shown = m_boxes->shown;
        m_dialog.reset();
        m_boxes.reset();
        m_shop.reset();
        // No choice, layout or close may have failed on the way.
        for (const MessageBox::Request &box : shown)
            qWarning() << "Meldung:" << box.text;
        QVERIFY(shown.isEmpty());
    }

    // Clicking the medium that is in effect, or any medium while the stored one is neither 1 nor 2,
    // changes nothing, writes nothing and lays nothing out.
    void mediumGuards_data()
    {
        QTest::addColumn<int>("medium");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        QTest::newRow("leeres Blatt gewählt") << 1 << "RB_LeeresBlatt"
                                              << "RB_LeeresBlatt";
        QTest::newRow("Briefpapier gewählt") << 2 << "RB_Briefpapier"
                                             << "RB_Briefpapier";
        QTest::newRow("Medium 3, Briefpapier") << 3 << "RB_Briefpapier"
                                               << "RB_LeeresBlatt";
        QTest::newRow("Medium 3, leeres Blatt") << 3 << "RB_LeeresBlatt"
                                                << "RB_LeeresBlatt";
    }

    void mediumGuards()
    {
        QFETCH(int, medium);
        QFETCH(QString, button);
        QFETCH(QString, shown);
        Open(uint8_t(medium), 0);
        QVERIFY(Find<QRadioButton>(shown)->isChecked());

        Click(Find<QRadioButton>(button));

        QCOMPARE(DruckvorschauKonfig().Get_Medium(), medium);
        QVERIFY(Find<QRadioButton>(shown)->isChecked());
        QVERIFY(!QFile::exists(SettingsFile()));
        QCOMPARE(m_layouts, 0);
    }

    // A change writes the changed key over what the file holds and keeps the other key as stored
    // there, then lays the sheet out once.
    void choiceWritesItsKey_data()
    {
        QTest::addColumn<int>("medium");
        QTest::addColumn<int>("qrCode");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("storedMedium");
        QTest::addColumn<int>("storedQRCode");
        QTest::newRow("auf Briefpapier") << 1 << 0 << "RB_Briefpapier" << 2 << 1;
        QTest::newRow("auf leeres Blatt") << 2 << 0 << "RB_LeeresBlatt" << 1 << 1;
        QTest::newRow("QR-Code an") << 1 << 0 << "CHK_QRCodeDrucken" << 2 << 1;
        QTest::newRow("QR-Code aus") << 2 << 1 << "CHK_QRCodeDrucken" << 2 << 0;
    }

    void choiceWritesItsKey()
    {
        QFETCH(int, medium);
        QFETCH(int, qrCode);
        QFETCH(QString, button);
        QFETCH(int, storedMedium);
        QFETCH(int, storedQRCode);
        Open(uint8_t(medium), uint8_t(qrCode));
        // The file differs from the settings in memory in both keys.
        TempHome::writeFile(SettingsFile(),
                            "[Druckvorschau]\r\nMedium=2\r\nQRCode=1\r\n[Andere]\r\nWert=7\r\n");

        Click(Find<QAbstractButton>(button));

        QCOMPARE(Stored("Medium"), storedMedium);
        QCOMPARE(Stored("QRCode"), storedQRCode);
        QCOMPARE(IniFile(SettingsFile()).readInteger("Andere", "Wert", kMissing), 7);
        QCOMPARE(m_layouts, 1);
        QCOMPARE(DruckvorschauKonfig().Get_QRCode(),
                 Find<QCheckBox>("CHK_QRCodeDrucken")->isChecked() ? 1 : 0);
        QCOMPARE(Find<QRadioButton>("RB_Briefpapier")->isChecked(), DruckvorschauKonfig().Get_Medium() == 2);
    }

    // Opening with the QR code chosen checks the box, whose handler writes the unchanged value and lays
    // out once more before the explicit layout; a second opening finds the box checked.
    void openingWithQRCodeChosen()
    {
        DruckvorschauKonfig().Set_Medium(2);
        DruckvorschauKonfig().Set_QRCode(1);
        m_dialog->Auswahl_Vorbereiten();
        m_dialog->Drucken_Rechnung();
        QVERIFY(Find<QCheckBox>("CHK_QRCodeDrucken")->isChecked());
        QVERIFY(Find<QRadioButton>("RB_Briefpapier")->isChecked());
        QCOMPARE(Stored("QRCode"), 1);
        QCOMPARE(Stored("Medium"), 1); // the file's value, as it was not there: the default
        QCOMPARE(m_layouts, 2);

        QFile::remove(SettingsFile());
        m_dialog->Auswahl_Vorbereiten();
        m_dialog->Drucken_Rechnung();
        QVERIFY(!QFile::exists(SettingsFile()));
        QCOMPARE(m_layouts, 3);
    }

    // The order dialog's print button fills the passport code and shows the laid-out sheet.
    void orderDialogOpensThePreview()
    {
        TDlg_QRCode qr;
        TDlg_AuftragEdit auftrag;
        auftrag.QRCode = &qr;
        auftrag.Druckvorschau = m_dialog.get();
        DruckvorschauKonfig().Set_QRCode(1);
        auftrag.show();
        QVERIFY(QTest::qWaitForWindowExposed(&auftrag));

        QTest::mouseClick(FindWidget<FlatButton>(&auftrag, "BTN_Drucken"), Qt::LeftButton);

        QTRY_VERIFY(m_dialog->isVisible());
        QVERIFY(!m_dialog->QRCodeBitmap.isNull());
        QVERIFY(Find<QCheckBox>("CHK_QRCodeDrucken")->isChecked());
        QVERIFY(Find("PN_AuswahlPapier")->isVisible());
        QVERIFY(!Find("ThumbnailPreview")->isVisible());
        const TPreviewDocument &document = Preview()->Document();
        QCOMPARE(document.PageCount(), 1);
        QCOMPARE(document.Page(0).Images().size(), 1u);
        QCOMPARE(m_dialog->PageBoundsAfterMargin, QRect(1000, 1000, 19000, 27700));
    }

    // Zoom steps by 10 % between 10 % and 1000 %; each button is disabled at its limit.
    void zoomButtonsAtTheLimits()
    {
        Show();
        auto *zoomIn = Find<QToolButton>("TB_ZoomIn");
        auto *zoomOut = Find<QToolButton>("TB_ZoomOut");
        QCOMPARE(Preview()->Zoom(), 100);
        QVERIFY(zoomIn->isEnabled() && zoomOut->isEnabled());

        Preview()->SetZoom(20);
        Click(zoomOut);
        QCOMPARE(Preview()->Zoom(), 10);
        QVERIFY(!zoomOut->isEnabled());
        Click(zoomIn);
        QCOMPARE(Preview()->Zoom(), 20);
        QVERIFY(zoomOut->isEnabled());

        Preview()->SetZoom(995);
        Click(zoomIn);
        QCOMPARE(Preview()->Zoom(), 1000);
        QVERIFY(!zoomIn->isEnabled());
        Click(zoomOut);
        QCOMPARE(Preview()->Zoom(), 990);
        QVERIFY(zoomIn->isEnabled());
    }

    // "auf Seite anzeigen": 100 % -> width -> height -> whole page -> 100 %; any other zoom -> 100 %.
    void zoomOrgCycles()
    {
        Show();
        auto *zoomOrg = Find<QToolButton>("TB_ZoomOrg");
        Preview()->SetZoom(150);
        Click(zoomOrg);
        QCOMPARE(Preview()->ZoomState(), TZoomState::Other);
        QCOMPARE(Preview()->Zoom(), 100);
        const QList<TZoomState> cycle{TZoomState::FitWidth, TZoomState::FitHeight, TZoomState::FitPage,
                                      TZoomState::Other};
        QMap<TZoomState, int> zoom;
        for (TZoomState expected : cycle) {
            Click(zoomOrg);
            QCOMPARE(Preview()->ZoomState(), expected);
            zoom[expected] = Preview()->Zoom();
        }
        QCOMPARE(zoom[TZoomState::Other], 100);
        // The whole page fits the view: no more than fitting its height, and its width fits too.
        QVERIFY(zoom[TZoomState::FitPage] <= zoom[TZoomState::FitHeight]);
        QVERIFY(zoom[TZoomState::FitPage] <= zoom[TZoomState::FitWidth]);
    }

    // The one-page sheet: the print dialog offers no page range; cancelling it changes nothing, and
    // so does cancelling the printer set-up.
    void cancelledDialogsChangeNothing()
    {
        Open(1, 0);
        const QPageLayout paper = Preview()->Printer().pageLayout();
        std::optional<bool> pageRange;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (dialog)
                pageRange = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
            QApplication::activeModalWidget()->close();
        });
        Click(Find<FlatButton>("BTN_Drucken"));
        QCOMPARE(pageRange, std::optional<bool>(false));
        QVERIFY(!Preview()->UsePrinterOptions());

        QTimer::singleShot(0, this, [] { QApplication::activeModalWidget()->close(); });
        Click(Find<FlatButton>("BTN_Druckerkonfig"));
        QCOMPARE(m_layouts, 0);
        QCOMPARE(Preview()->Document().PaperSize(), QSize(21000, 29700));
        QVERIFY(Preview()->Printer().pageLayout().isEquivalentTo(paper));
        QCOMPARE(Preview()->State(), TPrintPreview::TState::Ready);
    }

    // Closing re-reads the current customer's orders, so that the order dialog shows what is stored.
    void closeRefreshesTheOrders()
    {
        Open(1, 0);
        // Stored by another workstation; the data module's next transaction sees it.
        m_shop->Db.Seed({"UPDATE AUFTRAGTAB SET BRILLENART = 'Sonnenbrille' WHERE ANR = 13"});
        m_shop->Daba.daba_connect.Commit();
        QCOMPARE(m_shop->Daba.auftrag_query.FieldByName("BRILLENART").Value().toString(), "Gleitsicht");

        Click(Find<FlatButton>("BTN_Schliessen"));

        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(m_shop->Daba.auftrag_query.FieldByName("BRILLENART").Value().toString(), "Sonnenbrille");
        QCOMPARE(m_dialog->Drucken_Modus, 2);
    }

    // A new order started while the preview is open stays pending when the preview closes: nothing is
    // stored unasked, and the order dialog's save then stores it once under its number.
    void closeLeavesAPendingOrder()
    {
        TDlg_AuftragEdit auftrag;
        Open(1, 0);
        auftrag.Start_NeuerAuftrag();
        QCOMPARE(m_shop->Daba.auftrag_queryANR->AsInteger(), 1);

        Click(Find<FlatButton>("BTN_Schliessen"));

        QVERIFY(auftrag.neuerauftrag);
        QCOMPARE(m_shop->Daba.auftrag_query.State(), TDatasetState::Insert);
        QCOMPARE(m_shop->Db.Committed("SELECT COUNT(*) FROM AUFTRAGTAB").toInt(), 1);
        QTest::mouseClick(FindWidget<FlatButton>(&auftrag, "BTN_AuftragSpeichern"), Qt::LeftButton);
        QVERIFY(!auftrag.neuerauftrag);
        QCOMPARE(m_shop->Db.Committed("SELECT KNR FROM AUFTRAGTAB WHERE ANR = 1").toInt(), 5);
        QCOMPARE(Nummernkreis().Get_Auftragsnummer(), 2);
    }
};

TARVIX_TEST_MAIN(TestDlgDruckvorschau)
#include "tst_dlg_druckvorschau.moc"
