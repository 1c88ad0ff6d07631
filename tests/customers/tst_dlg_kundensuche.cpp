// The customer search window over a seeded database, with stand-ins for the customer dialog and list.
#include "KundenSucheFaelle.h"
#include "customers/Dlg_KundenSuche.h"
#include "data/Daba.h"
#include "data/TestDatabase.h"
#include "platform/FlatButton.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <memory>

class DlgKundenSucheTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_db = std::make_unique<TTestDatabase>();
        m_db->Seed(kKunden);
    }

    void init()
    {
        m_home = std::make_unique<TempHome>();
        // The company's folder, which the start-up makes.
        QVERIFY(QDir().mkpath(m_home->userFolder() + "M1"));
        m_daba = std::make_unique<TDaba>();
        m_daba->Connect(m_db->Path());
        m_kundenEdit = std::make_unique<QWidget>();
        m_kundenliste = std::make_unique<QWidget>();
        m_dialog = std::make_unique<TDlg_KundenSuche>();
        m_dialog->SetKundenEdit(m_kundenEdit.get());
        m_dialog->SetKundenliste(m_kundenliste.get());
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }

    void cleanup()
    {
        m_dialog.reset();
        m_kundenliste.reset();
        m_kundenEdit.reset();
        m_daba.reset();
        m_home.reset();
    }

    void cleanupTestCase() { m_db.reset(); }

    void formFollowsTheDesign_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("row");
        QTest::newRow("Name") << "Name" << 0;
        QTest::newRow("Vorname") << "Vorname" << 1;
        QTest::newRow("Ort") << "Ort" << 2;
    }

    // Three labelled boxes one below the other, each label its box's buddy, the no-result label hidden.
    void formFollowsTheDesign()
    {
        QFETCH(QString, field);
        QFETCH(int, row);
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Kunden-Suche"));
        QCOMPARE(m_dialog->size(), QSize(350, 201));
        auto *label = m_dialog->findChild<QLabel *>("LBL_" + field);
        QVERIFY(label);
        QCOMPARE(label->text(), field);
        QCOMPARE(label->buddy(), edit(field));
        QCOMPARE(edit(field)->width(), 220);
        QCOMPARE(edit(field)->maxLength(), 32767);
        QCOMPARE(edit(field)->y(), 12 + 26 * row);
        QVERIFY(!keinErgebnis()->isVisible());
        QCOMPARE(keinErgebnis()->text(), QStringLiteral("keine Suchergebnisse"));
        QVERIFY(button("BTN_Suchen")->focusPolicy() == Qt::NoFocus);
    }

    void handsOverByResult_data() { addKundenSucheFaelle(); }

    // A full hit shows the customer dialog, a near hit the list, each on the found customer, and the
    // search closes; without a hit the search stays open, says so and leaves the cursor where it was.
    void handsOverByResult()
    {
        QFETCH(QString, name);
        QFETCH(QString, vorname);
        QFETCH(QString, ort);
        QFETCH(QString, erwartet);
        QVERIFY(m_daba->kunden_query.Locate({"KNR"}, {1005}));
        search(name, vorname, ort);
        const QString art = erwartet.section(' ', 0, 0);
        const QString knr = art == "none" ? "1005" : erwartet.section(' ', 1);
        QCOMPARE(m_daba->kunden_queryKNR->AsString(), knr);
        QCOMPARE(m_kundenEdit->isVisible(), art == "full");
        QCOMPARE(m_kundenliste->isVisible(), art == "near");
        QCOMPARE(m_dialog->isVisible(), art == "none");
        QCOMPARE(keinErgebnis()->isHidden(), art != "none");
        QCOMPARE(edit("Name")->text(), name);
    }

    // An open customer dialog keeps its place; a hit after a failed search hides the no-result label.
    void openWindowStaysWhereItIs()
    {
        m_kundenEdit->show();
        m_kundenEdit->move(123, 45);
        const QPoint place = m_kundenEdit->pos();
        search("Xaver", "", "");
        QVERIFY(keinErgebnis()->isVisible());
        search("Weber", "", "");
        QCOMPARE(m_daba->kunden_queryKNR->AsString(), QStringLiteral("1006"));
        QVERIFY(m_kundenEdit->isVisible());
        QCOMPARE(m_kundenEdit->pos(), place);
        QVERIFY(!m_dialog->isVisible());
        QVERIFY(keinErgebnis()->isHidden());
    }

    // A search ends a pending edit of the current customer: the change reaches the database before the
    // cursor moves on. The street plays no part in any search, so the other cases keep their data.
    void searchSavesPendingEdit()
    {
        QVERIFY(m_daba->kunden_query.Locate({"KNR"}, {1005}));
        m_daba->kunden_query.Edit();
        m_daba->kunden_querySTRASSE->SetAsString("Am Markt 1");
        search("Weber", "", "");
        QCOMPARE(m_daba->kunden_queryKNR->AsString(), QStringLiteral("1006"));
        QCOMPARE(m_daba->kunden_query.State(), TDatasetState::Browse);
        QCOMPARE(m_db->Committed("SELECT STRASSE FROM KUNDENTAB WHERE KNR = 1005").toString(),
                 QStringLiteral("Am Markt 1"));
    }

    // While a new customer waits unsaved, a search refuses and the new row stays current; empty boxes
    // would move nothing and only report no result.
    void pendingNewCustomerIsKept()
    {
        m_dialog->SetNeuerKundeOffen(
            [this] { return m_daba->kunden_query.State() == TDatasetState::Insert; });
        m_daba->kunden_query.Insert();
        m_daba->kunden_queryNAME->SetAsString("Neu");
        MessageBox::Recorder boxes;
        search("Weber", "", "");
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.shown[0].text.trimmed(), QStringLiteral("Zuerst Kundendaten speichern!"));
        QCOMPARE(boxes.shown[0].icon, MessageBox::Icon::Information);
        QCOMPARE(m_daba->kunden_query.State(), TDatasetState::Insert);
        QCOMPARE(m_daba->kunden_queryNAME->AsString(), QStringLiteral("Neu"));
        QVERIFY(m_dialog->isVisible());
        QVERIFY(!m_kundenEdit->isVisible());
        search("", "", "");
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(keinErgebnis()->isVisible());
        QCOMPARE(m_daba->kunden_query.State(), TDatasetState::Insert);
    }

    // "Schliessen" hides the no-result label; closing by the title bar leaves it for the next opening.
    void closingHidesTheLabelOnlyByButton()
    {
        search("Xaver", "", "");
        m_dialog->close();
        m_dialog->show();
        QVERIFY(keinErgebnis()->isVisible());
        QTest::mouseClick(button("BTN_Schliessen"), Qt::LeftButton);
        QVERIFY(!m_dialog->isVisible());
        m_dialog->show();
        QVERIFY(!keinErgebnis()->isVisible());
        QCOMPARE(edit("Name")->text(), QStringLiteral("Xaver"));
    }

    // The place is kept in the search's section of the customer file, without a size: the window's is
    // fixed.
    void placementIsKept()
    {
        m_dialog->move(70, 80);
        m_dialog->close();
        m_dialog.reset();
        const IniFile ini(m_home->userFolder() + "M1/MELVORIS_KUNDVERW.INI");
        QCOMPARE(ini.readInteger("SettingsKundenSuche", "xpos", -1), 70);
        QCOMPARE(ini.readInteger("SettingsKundenSuche", "ypos", -1), 80);
        QCOMPARE(ini.readInteger("SettingsKundenSuche", "width", -1), 0);
        QCOMPARE(ini.readInteger("SettingsKundenSuche", "height", -1), 0);
        QCOMPARE(ini.readInteger("SettingsKundenSuche", "status", -1), 0);
    }

private:
    QLineEdit *edit(const QString &field) const
    {
        auto *found = m_dialog->findChild<QLineEdit *>("ED_" + field);
        if (!found)
            qFatal("no edit ED_%s", qPrintable(field));
        return found;
    }

    QLabel *keinErgebnis() const { return m_dialog->findChild<QLabel *>("LBL_keinergebnis"); }

    FlatButton *button(const QString &name) const
    {
        auto *found = m_dialog->findChild<FlatButton *>(name);
        if (!found)
            qFatal("no button %s", qPrintable(name));
        return found;
    }

    // Types the texts key by key, umlauts included, and clicks "Suchen".
    void search(const QString &name, const QString &vorname, const QString &ort)
    {
        for (const auto &[field, text] : {std::pair{"Name", name}, {"Vorname", vorname}, {"Ort", ort}}) {
            edit(field)->clear();
            for (const char32_t c : text.toUcs4())
                QTest::sendKeyEvent(QTest::Click, edit(field), Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                    Qt::NoModifier);
        }
        QTest::mouseClick(button("BTN_Suchen"), Qt::LeftButton);
    }

    std::unique_ptr<TTestDatabase> m_db;
    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<TDaba> m_daba;
    std::unique_ptr<QWidget> m_kundenEdit;
    std::unique_ptr<QWidget> m_kundenliste;
    std::unique_ptr<TDlg_KundenSuche> m_dialog;
};

TARVIX_TEST_MAIN(DlgKundenSucheTest)
#include "tst_dlg_kundensuche.moc"
