#pragma once

class QWidget;

// The program's answer to SIGTERM and SIGINT (a service manager stopping it, a logout, Ctrl+C in a
// terminal): it ends through its normal shutdown without waiting for anyone. From here on no message
// box is shown (their texts go to stderr). The pending customer and order are saved through the
// dialogs' own save steps, number clashes included; what cannot be saved is written to stderr and
// stays in the recovery journal for the next start. Then the main window closes (which closes the
// connection) and the event loops end with the status returned: 0 when everything was saved, else 1.
int ShutDownOnSignal(QWidget *mainWindow);

// Ends the process with status 2 after the given seconds, whatever the shutdown is waiting for (a
// server that does not answer); the journal holds what was typed by then.
void EndWithin(int seconds);
