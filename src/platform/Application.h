#pragma once

#include <QApplication>

// The application object. Handlers run through the guard (Guard.h); notify() is only the last net
// for an error that escaped one, so that it is still shown and the program goes on.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The workstation's regional settings (German where it names none) and the fonts the windows
    // are designed for.
    static void InitLocaleAndFonts();

private:
    void UseGermanQtDialogs();
};
