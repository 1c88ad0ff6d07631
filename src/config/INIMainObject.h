#pragma once

#include <QString>
#include <cstdint>

// The main INI file: company number, user name, user data path and database server.
class TINIMainObject {
public:
    // Reads every key; raises ConvertError for a malformed company number and FileError for a file
    // that exists but cannot be read.
    explicit TINIMainObject(const QString &dateiname);

    uint8_t Get_Mandantnummer() const { return Mandantnummer; }
    void Set_Mandantnummer(uint8_t value) { Mandantnummer = value; }
    QString Get_Lizenzcode() const { return Lizenzcode; }
    void Set_Lizenzcode(const QString &value) { Lizenzcode = value; }
    QString Get_UserDataPath() const { return UserDataPath; }
    void Set_UserDataPath(const QString &value) { UserDataPath = value; }
    QString Get_ServerName() const { return ServerName; }
    void Set_ServerName(const QString &value) { ServerName = value; }
    QString Get_ServerPort() const { return ServerPort; }
    void Set_ServerPort(const QString &value) { ServerPort = value; }

    // Writes company number, user name, data path, server name and port; raises FileError.
    void Write_Settings() const;

private:
    QString dateiname;
    uint8_t Mandantnummer = 1;
    QString Lizenzcode;
    QString UserDataPath;
    QString ServerName;
    QString ServerPort;
};
