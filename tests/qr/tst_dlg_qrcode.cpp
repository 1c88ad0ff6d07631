#include "platform/MessageBox.h"
#include "qr/Dlg_QRCode.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QTest>

class TestDlgQRCode : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyShowRendersTheCurrentText()
    {
        TempHome home;
        TDlg_QRCode dialog;
        QVERIFY(dialog.QRCode_Text.isEmpty());
        dialog.QRCode_Text = "Kurz";
        dialog.show();
        QCOMPARE(dialog.QRCodeBitmap.size(), QSize(29, 29)); // version 1 with a quiet zone of 4
        dialog.close();

        dialog.QRCode_Text = QString(100, u'x');
        dialog.show();
        QCOMPARE(dialog.QRCodeBitmap.size(), QSize(45, 45)); // version 5
        const QImage shown = dialog.PaintBox1->grab().toImage();
        QCOMPARE(shown.size(), QSize(240, 240));
        // Top-left anchored: the quiet zone is white, the finder pattern behind it black.
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::white));
        QCOMPARE(shown.pixelColor(24, 24), QColor(Qt::black));
        // 45 modules at a factor of 240/45 fill 239 or 240 pixels; nothing is drawn beyond them.
        QCOMPARE(shown.pixelColor(239, 239), QColor(Qt::white));
    }

    void makeLeavesTheWindowsOwnBitmapAlone()
    {
        TempHome home;
        TDlg_QRCode dialog;
        dialog.QRCode_Text = "Erster";
        dialog.show();
        const QImage own = dialog.QRCodeBitmap;

        QImage forPrint;
        dialog.QRCode_Text = QString(100, u'y');
        dialog.Make_QRCode(forPrint);
        QCOMPARE(forPrint.size(), QSize(45, 45));
        QCOMPARE(dialog.QRCodeBitmap, own);
    }

    void emptyTextShowsPlainWhite()
    {
        TempHome home;
        TDlg_QRCode dialog;
        dialog.show();
        QVERIFY(dialog.QRCodeBitmap.isNull());
        const QImage shown = dialog.PaintBox1->grab().toImage();
        QCOMPARE(shown.pixelColor(120, 120), QColor(Qt::white));
        QCOMPARE(shown.pixelColor(24, 24), QColor(Qt::white));
    }
};

TARVIX_TEST_MAIN(TestDlgQRCode)
#include "tst_dlg_qrcode.moc"
