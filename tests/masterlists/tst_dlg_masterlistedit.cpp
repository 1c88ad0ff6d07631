#include "config/INIWindowsObject.h"
#include "masterlists/Dlg_Brillenart.h"
#include "masterlists/Dlg_FassungHersteller.h"
#include "masterlists/Dlg_FassungLinie.h"
#include "masterlists/Dlg_FassungModell.h"
#include "masterlists/Dlg_GlasBezeichnung.h"
#include "masterlists/Dlg_GlasHersteller.h"
#include "masterlists/Dlg_GlasVerguetung.h"
#include "masterlists/MasterListEditRow.h"
#include "platform/FlatButton.h"
#include "platform/IniFile.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

namespace {

struct Editor {
    const char *tag;
    TDlg_MasterListEdit *(*make)();
    const TMasterListEditRow *row;
    QString caption;
    QString prompt;
    QString controlName;
    QString iniFile;
    QString section;
};

template <typename Dialog> TDlg_MasterListEdit *make()
{
    return new Dialog;
}

const Editor kEditors[] = {
    {"Brillenart", make<TDlg_Brillenart>, &MasterListEditRows::Brillenart, "Brillenarten",
     "neue Brillenart eingeben:", "Brillenart", "MELVORIS_AUFTVERW.INI", "SettingsBrillenart"},
    {"GlasHersteller", make<TDlg_GlasHersteller>, &MasterListEditRows::GlasHersteller, "Glashersteller",
     "neuen Glashersteller eingeben:", "Hersteller", "MELVORIS_AUFTVERW.INI", "SettingsGlasHersteller"},
    {"GlasBezeichnung", make<TDlg_GlasBezeichnung>, &MasterListEditRows::GlasBezeichnung, "Glasbezeichnung",
     "neue Glasbezeichnung eingeben:", "Bezeichnung", "MELVORIS_AUFTVERW.INI", "SettingsGlasBezeichnung"},
    {"GlasVerguetung", make<TDlg_GlasVerguetung>, &MasterListEditRows::GlasVerguetung, "Glasvergütung",
     "neue Glasvergütung eingeben:", "Verguetung", "MELVORIS_AUFTVERW.INI", "SettingsGlasVerguetung"},
    {"FassungHersteller", make<TDlg_FassungHersteller>, &MasterListEditRows::FassungHersteller,
     "Hersteller von Brillenfassungen", "neuen Hersteller eingeben:", "Hersteller", "MELVORIS_ARTIVERW.INI",
     "SettingsFassungHersteller"},
    {"FassungLinie", make<TDlg_FassungLinie>, &MasterListEditRows::FassungLinie, "Brillenfassungen Linie",
     "neue Linie eingeben:", "Linie", "MELVORIS_ARTIVERW.INI", "SettingsFassungLinie"},
    {"FassungModell", make<TDlg_FassungModell>, &MasterListEditRows::FassungModell, "Fassungsmodell",
     "neues Modell eingeben:", "Modell", "MELVORIS_ARTIVERW.INI", "SettingsFassungModell"},
};

template <typename Widget> Widget *child(QWidget *dialog, const QString &name)
{
    auto *found = dialog->findChild<Widget *>(name);
    if (!found)
        qFatal("no widget %s", qPrintable(name));
    return found;
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class TestDlgMasterListEdit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void editorFollowsItsRow_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kEditors)); ++i)
            QTest::newRow(kEditors[i].tag) << i;
    }

    void editorFollowsItsRow()
    {
        QFETCH(int, index);
        const Editor &editor = kEditors[index];
        TempHome home;
        const QString iniPath = home.userFolder() + "M1/" + editor.iniFile;
        TempHome::writeFile(iniPath, "[" + editor.section.toLatin1() + "]\r\nxpos=5\r\nypos=6\r\n");
        auto dialog = std::unique_ptr<TDlg_MasterListEdit>(editor.make());
        QCOMPARE(dialog->pos(), QPoint(5, 6));
        QCOMPARE(&dialog->row(), editor.row);
        QCOMPARE(dialog->windowTitle(), editor.caption);
        auto *entry = child<QLineEdit>(dialog.get(), "ED_" + editor.controlName);
        auto *list = child<QListWidget>(dialog.get(), "LBX_" + editor.controlName);
        auto *prompt = child<QLabel>(dialog.get(), "LBL_Eingabe");
        QCOMPARE(prompt->text(), editor.prompt);
        QCOMPARE(prompt->buddy(), entry);
        QCOMPARE(accessibleName(entry), editor.prompt);
        QCOMPARE(accessibleName(list), editor.caption);

        dialog->move(31, 47);
        dialog.reset();
        const IniFile ini(iniPath);
        QCOMPARE(ini.readInteger(editor.section, "xpos", -1), 31);
        QCOMPARE(ini.readInteger(editor.section, "ypos", -1), 47);
    }

    void formFollowsTheDesign()
    {
        TempHome home;
        TDlg_Brillenart dialog;
        QCOMPARE(dialog.size(), QSize(350, 331));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        auto *entry = child<QLineEdit>(&dialog, "ED_Brillenart");
        auto *list = child<QListWidget>(&dialog, "LBX_Brillenart");
        auto *takeOver = child<QAbstractButton>(&dialog, "BTN_Uebernehmen");
        auto *up = child<QAbstractButton>(&dialog, "BTN_UP");
        auto *down = child<QAbstractButton>(&dialog, "BTN_DN");
        auto *remove = child<QAbstractButton>(&dialog, "BTN_Loeschen");
        QCOMPARE(entry->width(), 220);
        QCOMPARE(list->size(), QSize(220, 170));
        QVERIFY(list->geometry().top() > entry->geometry().bottom());
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!list->isSortingEnabled());

        QCOMPARE(takeOver->text(), QStringLiteral("Übernehmen"));
        QVERIFY(takeOver->x() > entry->geometry().right());
        QCOMPARE(takeOver->geometry().center().y(), entry->geometry().center().y());
        QCOMPARE(up->width(), up->height());
        QCOMPARE(down->size(), up->size());
        QVERIFY(up->x() > list->geometry().right());
        QVERIFY(down->y() > up->geometry().bottom());
        QCOMPARE(accessibleName(up), QStringLiteral("nach oben"));
        QCOMPARE(accessibleName(down), QStringLiteral("nach unten"));
        QCOMPARE(remove->text(), QStringLiteral("Löschen"));
        QVERIFY(remove->x() > list->geometry().right());
        QCOMPARE(remove->geometry().bottom(), list->geometry().bottom());

        auto *save = child<FlatButton>(&dialog, "BTN_Speichern");
        auto *close = child<FlatButton>(&dialog, "BTN_Schliessen");
        QCOMPARE(save->text(), QStringLiteral("Speichern"));
        QCOMPARE(save->geometry(), QRect(10, 10, 160, 40));
        QCOMPARE(close->text(), QStringLiteral("Schliessen"));
        QCOMPARE(close->geometry(), QRect(180, 10, 160, 40));

        QTest::keyClicks(entry, QString(35, QLatin1Char('x')));
        QCOMPARE(entry->text(), QString(30, QLatin1Char('x')));
    }

    // Only the close button acts so far; the buttons of the list's editing stay disabled until their
    // handlers are there, so that none of them looks usable and does nothing.
    void closeClosesAndTheEditingButtonsWait()
    {
        TempHome home;
        TDlg_Brillenart dialog;
        for (const char *name : {"BTN_Uebernehmen", "BTN_Loeschen", "BTN_UP", "BTN_DN", "BTN_Speichern"})
            QVERIFY2(!child<QAbstractButton>(&dialog, name)->isEnabled(), name);
        dialog.show();
        QCOMPARE(dialog.placement()->Get_status(), 1);
        QTest::mouseClick(child<FlatButton>(&dialog, "BTN_Schliessen"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.placement()->Get_status(), 0);
    }
};

TARVIX_TEST_MAIN(TestDlgMasterListEdit)
#include "tst_dlg_masterlistedit.moc"
