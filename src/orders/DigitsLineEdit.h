#pragma once

#include "platform/LimitedLineEdit.h"

// A number edit: the user can type digits only, up to the typing limit. A text set by the program
// (a negative number from the file, a number longer than the limit) is shown and kept whole.
class DigitsLineEdit : public LimitedLineEdit {
    Q_OBJECT
public:
    explicit DigitsLineEdit(QWidget *parent = nullptr);
};
