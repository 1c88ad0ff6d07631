#pragma once

#include <QApplication>
#include <exception>

// The application object. An error that a handler raises ends that handler; it is caught here,
// at the event loop, and its text is shown in an error box. The program goes on.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Shows the error text in the error box "Tarvix". Used wherever a handler runs outside the
    // event loop (the creation handlers).
    static void ShowException(const std::exception &error);

    // German regional settings and the fonts the windows are designed for.
    static void InitLocaleAndFonts();
};
