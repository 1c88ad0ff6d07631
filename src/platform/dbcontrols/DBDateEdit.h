#pragma once

#include "platform/dbcontrols/DBLineEdit.h"

class TDatePopup;

// A date edit bound to a date field that may stay empty: typed in the locale's short date format
// through a mask, or picked from a drop-down calendar with "Heute" and "Löschen".
class TDBDateEdit : public TDBLineEdit {
    Q_OBJECT

public:
    explicit TDBDateEdit(QWidget *parent = nullptr);

    TDatePopup *Popup() const { return m_popup; }
    void ShowPopup();

protected:
    QString EditMaskFor(const TDataField &field) const override;

private:
    void Picked(const QDate &date);

    TDatePopup *m_popup;
};
