/*
 * Decodes each argument's bytes as UTF-8 with its own decoder, keeping a leading byte order mark
 * as a character.
 */
#include "Arguments.h"

#include <QStringDecoder>

QStringList DecodeArguments(const QList<QByteArray> &argBytes)
{
    QStringList args;
    for (const QByteArray &bytes : argBytes) {
        // A fresh stateless decoder per argument, so that bytes never carry over between
        // arguments.
        QStringDecoder decoder(QStringConverter::Utf8,
                               QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        args += decoder.decode(bytes);
    }
    return args;
}
