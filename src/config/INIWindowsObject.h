#pragma once

#include <QString>
#include <array>
#include <utility>

// The placement of one window: position, size (0 keeps the designed size) and whether it was open.
class TINIWindowsObject {
public:
    // Reads the five keys of the section; raises ConvertError for a malformed number and FileError
    // for a file that exists but cannot be read.
    TINIWindowsObject(const QString &dateiname, const QString &section);

    int Get_xpos() const { return xpos; }
    void Set_xpos(int value) { xpos = value; }
    int Get_ypos() const { return ypos; }
    void Set_ypos(int value) { ypos = value; }
    int Get_width() const { return width; }
    void Set_width(int value) { width = value; }
    int Get_height() const { return height; }
    void Set_height(int value) { height = value; }
    int Get_status() const { return status; }
    void Set_status(int value) { status = value; }

    // Writes the five keys of the section; raises FileError.
    void Write_Settings() const;

    const QString inidateiname;
    const QString inisection;

private:
    using Key = std::pair<const char *, int TINIWindowsObject::*>;
    // The five keys in the order they are written.
    static const std::array<Key, 5> &keys();

    int xpos = 0;
    int ypos = 0;
    int width = 0;
    int height = 0;
    int status = 0;
};
