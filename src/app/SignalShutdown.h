#pragma once

class QWidget;

// The program's answer to SIGTERM and SIGINT (a service manager stopping it, Ctrl+C in a terminal):
// it ends through its normal shutdown without asking anything. Pending changes of the customer and
// order queries are posted and everything posted is committed; what cannot be posted is written to
// stderr and dropped, so that the shutdown goes on. Then the main window closes (which closes the
// connection) and the program ends with status 0.
void ShutDownOnSignal(QWidget *mainWindow);
