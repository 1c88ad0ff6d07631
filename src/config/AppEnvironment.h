#pragma once

#include <QString>
#include <cstdint>

// The one place that knows where every file of the system lives. Folder paths end with "/".
// Paths are computed on every call, so a changed user data path or server setting applies at once.
class TAppEnvironment {
public:
    QString AppPath() const;
    QString AppDataPath() const;
    QString CommonAppDataPath() const;
    QString LocalAppDataPath() const;
    QString CommonDocumentsPath() const;

    QString Get_MandantDirname(uint8_t mandantnr) const;
    QString Get_Datenbankpfad(uint8_t mandantnr) const;
    QString Get_DabaZugriffStr(uint8_t mandantnr) const;

    QString Get_Lizenzcode() const { return Lizenzcode; }
    void Set_Lizenzcode(const QString &lcode) { Lizenzcode = lcode; }
    QString Get_UserDataPath() const { return UserDataPath; }
    void Set_UserDataPath(const QString &aPath);
    QString Get_DabaServerName() const { return DabaServerName; }
    void Set_DabaServerName(const QString &aName) { DabaServerName = aName; }
    QString Get_DabaServerPort() const;
    void Set_DabaServerPort(const QString &aPort) { DabaServerPort = aPort; }

    static QString Get_MainINIDateiname() { return QStringLiteral("MELVORIS.INI"); }
    static QString Get_MandantINIDateiname() { return QStringLiteral("MELVORIS_MANDVERW.INI"); }
    static QString Get_EinstellungINIDateiname() { return QStringLiteral("MELVORIS_EINSTELL.INI"); }
    static QString Get_KundenINIDateiname() { return QStringLiteral("MELVORIS_KUNDVERW.INI"); }
    static QString Get_AuftragINIDateiname() { return QStringLiteral("MELVORIS_AUFTVERW.INI"); }
    static QString Get_ArtikelINIDateiname() { return QStringLiteral("MELVORIS_ARTIVERW.INI"); }
    static QString Get_NummernkreisINIDateiname() { return QStringLiteral("MELVORIS_NUMKVERW.INI"); }
    static QString Get_FHerstellerDateiname() { return QStringLiteral("FHERSTELLER.TXT"); }
    static QString Get_FLinieDateiname() { return QStringLiteral("FLINIE.TXT"); }
    static QString Get_FModellDateiname() { return QStringLiteral("FMODELL.TXT"); }
    static QString Get_GHerstellerDateiname() { return QStringLiteral("GHERSTELLER.TXT"); }
    static QString Get_GBezeichnungDateiname() { return QStringLiteral("GBEZEICHNUNG.TXT"); }
    static QString Get_GVerguetungDateiname() { return QStringLiteral("GVERGUETUNG.TXT"); }
    static QString Get_BrillenartDateiname() { return QStringLiteral("BRILLENART.TXT"); }
    static QString Get_WarengruppeDateiname() { return QStringLiteral("WARENGRUPPE.TXT"); }
    static QString Get_BearbeiterDateiname() { return QStringLiteral("BEARBEITER.TXT"); }
    static QString Get_Datenbankname() { return QStringLiteral("MELVORIS3.FDB"); }
    static QString Get_Datenbanktreibername() { return QStringLiteral("libfbclient.so.2"); }

    // Creates the data folders and seeds missing configuration and list files from the seed folder.
    void CheckAppPath() const;

    // The known folder of the given CSIDL number, without trailing delimiter; empty when unknown.
    static QString GetSpecialFolderPath(int aFolderID);

private:
    QString Lizenzcode;
    QString UserDataPath;
    QString DabaServerName;
    QString DabaServerPort;
};

// The process-wide environment, created on first use.
TAppEnvironment &AppEnvironment();

// Tests start every case from a fresh environment.
void ResetAppEnvironment();
