#include "ZbarReader.h"
#include "platform/MessageBox.h"
#include "qr/Dlg_QRCode.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QTest>

namespace {

// The smallest rectangle that holds every black pixel; an empty one when there is none.
QRect BlackExtent(const QImage &image)
{
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(Qt::black))
                extent |= QRect(x, y, 1, 1);
    return extent;
}

} // namespace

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
        // Anchored top left at 240/45 pixels per module: the symbol inside its quiet zone spans modules
        // 4 to 40, whose pixel centres lie from pixel 21 to pixel 218.
        QCOMPARE(BlackExtent(shown), QRect(QPoint(21, 21), QPoint(218, 218)));
        QCOMPARE(ReadQRCode(shown), std::optional<QByteArray>(QByteArray(100, 'x')));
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
