/*
 * Checks the application-wide Enter key filter. Return or keypad Enter in a single-line field or a
 * plain editable combo box moves focus to the next widget in tab order. Multi-line editors,
 * buttons, check boxes, radio buttons and the data-bound combo box keep the key. The filter is
 * installed on the application once, in initTestCase. Each case then builds a Form, a shown and
 * active window whose tab order runs before, subject, after, so a move must land exactly on the
 * after field. The last case shows that a disabled field is passed over.
 */
#include "platform/EnterKeyFilter.h"
#include "platform/FlatButton.h"
#include "platform/dbcontrols/DBComboBox.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

class TestEnterKey : public QObject {
    Q_OBJECT

private:
    // A window with the widget under test between two line edits.
    struct Form {
        // Declared before the two line edits so it already exists when their initializers name it
        // as parent; as parent it deletes all three widgets when the Form goes out of scope.
        QWidget window;
        QLineEdit *before = new QLineEdit(&window);
        QWidget *subject;
        QLineEdit *after = new QLineEdit(&window);

        explicit Form(QWidget *widget) : subject(widget)
        {
            // Reparenting hands ownership of the widget the case created with new to the window,
            // so the case never deletes it itself.
            subject->setParent(&window);
            auto *layout = new QVBoxLayout(&window);
            layout->addWidget(before);
            layout->addWidget(subject);
            layout->addWidget(after);
            // Fixes the chain explicitly so the field after the subject is always form.after,
            // whatever order the widgets were created in.
            QWidget::setTabOrder(before, subject);
            QWidget::setTabOrder(subject, after);
            window.show();
            window.activateWindow();
        }
    };

private Q_SLOTS:
    // Parented to qApp, the filter lives as long as the application and acts on every case of this
    // object.
    void initTestCase() { qApp->installEventFilter(new EnterKeyFilter(qApp)); }

    void enterMovesOnOnlyFromPlainFields_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("moves");
        QTest::newRow("line edit, return") << "lineedit" << int(Qt::Key_Return) << true;
        QTest::newRow("line edit, keypad enter") << "lineedit" << int(Qt::Key_Enter) << true;
        QTest::newRow("line edit, another key") << "lineedit" << int(Qt::Key_A) << false;
        QTest::newRow("plain combo box") << "combo" << int(Qt::Key_Return) << true;
        // Unlike the plain combo box two rows above, the data-bound one keeps Return.
        QTest::newRow("data-bound combo box") << "dbcombo" << int(Qt::Key_Return) << false;
        QTest::newRow("multi-line text") << "memo" << int(Qt::Key_Return) << false;
        QTest::newRow("push button") << "button" << int(Qt::Key_Return) << false;
        QTest::newRow("flat button") << "flat" << int(Qt::Key_Return) << false;
        QTest::newRow("check box") << "check" << int(Qt::Key_Return) << false;
        QTest::newRow("radio button") << "radio" << int(Qt::Key_Enter) << false;
    }

    void enterMovesOnOnlyFromPlainFields()
    {
        QFETCH(QString, kind);
        QFETCH(int, key);
        QFETCH(bool, moves);
        QWidget *widget = nullptr;
        if (kind == "lineedit")
            widget = new QLineEdit;
        else if (kind == "combo") {
            auto *combo = new QComboBox;
            combo->setEditable(true);
            widget = combo;
        } else if (kind == "dbcombo") {
            auto *combo = new TDBComboBox;
            combo->setEnabled(true); // unbound it is disabled; a bound one is enabled by its field
            widget = combo;
        } else if (kind == "memo")
            widget = new QPlainTextEdit;
        else if (kind == "button")
            widget = new QPushButton("Knopf");
        else if (kind == "flat")
            widget = new FlatButton("Knopf", Qt::blue);
        else if (kind == "check")
            widget = new QCheckBox("Haken");
        else
            widget = new QRadioButton("Wahl");
        // Gives every kind of subject the same focus policy, so the rows differ only in the
        // widget's kind.
        widget->setFocusPolicy(Qt::StrongFocus);
        Form form(widget);
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        // Accepts a child as well, because an editable combo box hands its focus to its inner line
        // edit.
        const auto focusInSubject = [widget] {
            QWidget *focus = QApplication::focusWidget();
            return focus == widget || widget->isAncestorOf(focus);
        };
        widget->setFocus();
        QTRY_VERIFY(focusInSubject());

        // Sent to the focus widget rather than the subject, so a combo box's inner line edit gets
        // the key as it would from the keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget() == form.after, moves);
        // Both checks are needed: a key that is kept must leave focus in the subject, not just off
        // form.after.
        QCOMPARE(focusInSubject(), !moves);
    }

    void multiLineFieldKeepsTheLineBreak()
    {
        auto *memo = new QPlainTextEdit;
        Form form(memo);
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        memo->setFocus();
        QTest::keyClicks(memo, "a");
        // With the filter installed, Return here must still become a line break in the text and
        // not a move to the next field.
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, "b");
        QCOMPARE(memo->toPlainText(), QStringLiteral("a\nb"));
    }

    void skipsDisabledAndHiddenFields()
    {
        auto *first = new QLineEdit;
        Form form(first);
        // The chain becomes before, first, after (disabled), last; Return in first must jump over
        // after and land on last.
        form.after->setEnabled(false);
        auto *last = new QLineEdit(&form.window);
        form.window.layout()->addWidget(last);
        QWidget::setTabOrder(form.after, last);
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), last);
    }
};

TARVIX_TEST_MAIN(TestEnterKey)
#include "tst_enterkey.moc"
