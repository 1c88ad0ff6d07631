#pragma once

#include <QString>

class QFileDevice;

// Why a file operation failed, in German, in place of the system's English text, e.g.
// "keine Berechtigung". The texts complete a sentence such as "… kann nicht geschrieben werden: %1".
namespace FileErrorText {

// The reason for the error number a failed system call left.
QString fromErrno(int error);

// The reason for a file device's last error.
QString fromDevice(const QFileDevice &device);

} // namespace FileErrorText
