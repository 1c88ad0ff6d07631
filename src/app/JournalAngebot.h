#pragma once

#include <QString>

class QWidget;
struct TJournalInhalt;

// The offer of the first activation: what the recovery journal of the last run holds is named, and
// Yes opens the customer and the order dialog with those values pending again (an edited record is
// read anew and takes the values over it, a new one takes a free number); No discards the journal.
// Without a database nothing is offered and the journal stays for the next start.
void Journal_Anbieten(QWidget *asking);

// The question, naming what the journal holds.
QString JournalFrage(const TJournalInhalt &inhalt);
