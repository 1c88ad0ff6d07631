#pragma once

#include "platform/Application.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A fresh home folder for one test: HOME, the XDG folders and the runtime folder point into a
// temporary folder, and the process-wide singletons start anew. The old variables come back at the end.
class TempHome {
public:
    TempHome();
    ~TempHome();

    QString path() const { return m_dir.path(); }
    QString userFolder() const; // the per-user TARVIX folder
    QString seedFolder() const; // the machine-wide TARVIX folder
    QString dataRoot() const;   // the documents TARVIX folder

    // Writes a file, creating its folder.
    static void writeFile(const QString &path, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);

private:
    QTemporaryDir m_dir;
    QList<QPair<QByteArray, QByteArray>> m_saved;
};

// While it lives, files are opened with the rights of an ordinary user, so that a test running as
// root (where permission bits stop nothing) meets the same refusals as the shop's user does.
class OrdinaryUserAccess {
public:
    OrdinaryUserAccess();
    ~OrdinaryUserAccess();
    OrdinaryUserAccess(const OrdinaryUserAccess &) = delete;
    OrdinaryUserAccess &operator=(const OrdinaryUserAccess &) = delete;

private:
    bool m_switched = false;
};

namespace MessageBox {
class Recorder;
}

// The texts of the message boxes a recorder took, without their indent and trailing line ends.
QStringList ShownTexts(const MessageBox::Recorder &boxes);

// A widget of a window by its object name; ends the test program when there is none.
template <typename T = QWidget> T *FindWidget(const QObject *window, const QString &name)
{
    auto *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no widget %s", qPrintable(name));
    return found;
}

// Regional settings for every test: German, as in the shop.
void InitTestLocale();

#define TARVIX_TEST_MAIN(TestClass)                                                                          \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen:")))                \
            qputenv("QT_QPA_PLATFORM", "offscreen"); /* options such as a screen of its own stay */          \
        Application app(argc, argv);                                                                         \
        InitTestLocale();                                                                                    \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
