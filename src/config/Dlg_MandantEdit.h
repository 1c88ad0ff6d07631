#pragma once

#include "app/DialogBase.h"

#include <array>
#include <cstdint>

class FlatButton;
class QLineEdit;

// "Stammdaten": edits the company's name, owner, address and contact fields and writes the whole
// company record back to its section of the company INI file.
class TDlg_MandantEdit : public TDialogBase {
    Q_OBJECT
public:
    explicit TDlg_MandantEdit(QWidget *parent = nullptr);

    TINIWindowsObject *MandantEditINIWinObject() const { return placement(); }

    void BTN_MandantSpeichernClick();
    void BTN_SchliessenClick();

    QLineEdit *ED_Firma;
    QLineEdit *ED_Name;
    QLineEdit *ED_Vorname;
    QLineEdit *ED_Strasse;
    QLineEdit *ED_PLZ;
    QLineEdit *ED_Ort;
    QLineEdit *ED_Telefon;
    QLineEdit *ED_Mobil;
    QLineEdit *ED_Telefax;
    QLineEdit *ED_Email;
    QLineEdit *ED_Internet;
    FlatButton *BTN_MandantSpeichern;
    FlatButton *BTN_Schliessen;

    // The company number taken when the dialog was shown; the save writes to this number.
    uint8_t Mandantennummer = 1;

protected:
    void FormShow() override;

private:
    std::array<QLineEdit *, 11> edits() const;
};
