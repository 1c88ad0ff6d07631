/*
 * Turns the reason a file operation failed into a short German text. fromDevice returns an empty
 * text when the device reports no error. Otherwise it tries to recover the system error number by
 * comparing the device's error string with qt_error_string for each candidate number. A recovered
 * number goes through fromErrno's table; without one, the device's coarser error category picks
 * the text.
 */
#include "FileErrorText.h"

#include <QFileDevice>
#include <cerrno>

namespace {

// Qt keeps no error number; its error text is the system's text for one, so the number is found again
// by comparing texts. 0 when the text is none of them.
int errnoOfText(const QString &text)
{
    constexpr int kLastErrno = 133;
    // Stops at the first number whose text matches, so when two numbers share a text, the smaller
    // one is returned.
    for (int error = 1; error <= kLastErrno; ++error) {
        if (qt_error_string(error) == text)
            return error;
    }
    return 0;
}

// Used only when no error number matched; its texts are less specific than fromErrno's.
QString fromCategory(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::NoError:
        return {};
    case QFileDevice::ReadError:
        return QStringLiteral("Lesefehler");
    case QFileDevice::WriteError:
        return QStringLiteral("Schreibfehler");
    case QFileDevice::OpenError:
        return QStringLiteral("die Datei lässt sich nicht öffnen");
    case QFileDevice::RenameError:
        return QStringLiteral("die alte Datei lässt sich nicht ersetzen");
    case QFileDevice::RemoveError:
        return QStringLiteral("die Datei lässt sich nicht löschen");
    default:
        return QStringLiteral("unbekannter Fehler");
    }
}

} // namespace

namespace FileErrorText {

QString fromErrno(int error)
{
    // Where two numbers share a case, both get the same text.
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("keine Berechtigung");
    case ENOSPC:
        return QStringLiteral("kein Speicherplatz mehr frei");
    case EDQUOT:
        return QStringLiteral("das Speicherkontingent ist erschöpft");
    case ENOENT:
        return QStringLiteral("Datei oder Ordner nicht gefunden");
    case EROFS:
        return QStringLiteral("das Dateisystem ist schreibgeschützt");
    case EISDIR:
        return QStringLiteral("an dieser Stelle steht ein Ordner");
    case ENOTDIR:
        return QStringLiteral("ein Teil des Pfads ist kein Ordner");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("das Gerät ist nicht verfügbar");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("zu viele offene Dateien");
    case ENAMETOOLONG:
        return QStringLiteral("der Dateiname ist zu lang");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("die Datei ist in Benutzung");
    default:
        // Any number not listed, say n, gives "Systemfehler n".
        return QStringLiteral("Systemfehler %1").arg(error);
    }
}

QString fromDevice(const QFileDevice &device)
{
    if (device.error() == QFileDevice::NoError)
        return {};
    const int error = errnoOfText(device.errorString());
    // 0 from errnoOfText means no system text matched, so the category decides instead.
    return error ? fromErrno(error) : fromCategory(device.error());
}

} // namespace FileErrorText
