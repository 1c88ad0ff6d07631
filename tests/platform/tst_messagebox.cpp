// A real message box, not the recorder: what the user sees and where.
#include "platform/MessageBox.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Opens a real MessageBox::exec and inspects it from a zero-delay timer, because exec blocks until
// the box is answered and the checks can only run afterwards.
class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void questionShowsJaNeinWithNeinAsDefault()
    {
        // Filled inside the timer callback and read only after exec returns; found stays false if
        // no QMessageBox was the active modal widget when the timer fired.
        struct Seen {
            QString title;
            QStringList buttons;
            QString defaultButton;
            QPoint position;
            bool found = false;
        } seen;
        // A zero timer fires once exec's own event loop runs, which is when the box has become the
        // active modal widget.
        QTimer::singleShot(0, this, [&seen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen.found = true;
            seen.title = box->windowTitle();
            for (QAbstractButton *button : box->buttons())
                seen.buttons.append(button->text());
            seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            seen.position = box->pos();
            // Enter takes the default answer, as a user at the counter would.
            QTest::keyClick(box, Qt::Key_Return);
        });

        const bool yes = MessageBox::exec({MessageBox::Icon::Information, MessageBox::Buttons::YesNo,
                                           QStringLiteral("Sollen die Kundendaten gespeichert werden?"),
                                           QPoint(130, 125)});

        QVERIFY(seen.found);
        QCOMPARE(seen.title, QStringLiteral("Tarvix"));
        // Sorted so that the check does not depend on the order in which buttons() returns them.
        seen.buttons.sort();
        QCOMPARE(seen.buttons, (QStringList{"Ja", "Nein"}));
        QCOMPARE(seen.defaultButton, QStringLiteral("Nein"));
        QCOMPARE(seen.position, QPoint(130, 125));
        // Return took the default Nein, so exec reports false.
        QVERIFY(!yes);
    }
};

TARVIX_TEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
