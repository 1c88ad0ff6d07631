// The INI engine on any bytes: a file saved unchanged keeps every byte, writing one key changes what
// that key reads and nothing else, and writing it again changes no byte.
#include "FuzzSupport.h"
#include "platform/AppError.h"
#include "platform/IniFile.h"

#include <QHash>
#include <QStringList>

namespace {

const QStringList kSections = {"A", "b", "a", "C", "Mandant1"};
const QStringList kKeys = {"x", "y", "k", "FMA", "new"};

// What a written value reads back as: a line break cannot be part of it, blanks around it are trimmed.
QString ReadBackValue(QString value)
{
    return value.replace(u'\r', u' ').replace(u'\n', u' ').trimmed();
}

void ReadIntegers(const IniFile &ini)
{
    for (const QString &section : kSections) {
        for (const QString &key : kKeys) {
            try {
                ini.readInteger(section, key, 0);
            } catch (const ConvertError &) {
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzInput(data, size);
    const QString file = FuzzFile("fuzz.ini");
    WriteBytes(file, bytes);
    const IniFile before(file);
    before.save();
    FUZZ_CHECK(ReadBytes(file) == bytes);
    ReadIntegers(before);

    const QString section = kSections[bytes.size() % kSections.size()];
    const QString key = kKeys[qHash(bytes) % kKeys.size()];
    const QString value = QString::fromUtf8(bytes.left(40));
    IniFile ini(file);
    ini.writeString(section, key, value);
    ini.save();
    const QByteArray once = ReadBytes(file);

    const IniFile after(file);
    FUZZ_CHECK(after.readString(section, key, "?") == ReadBackValue(value));
    for (const QString &s : kSections) {
        for (const QString &k : kKeys) {
            const bool written = s.compare(section, Qt::CaseInsensitive) == 0 && k == key;
            FUZZ_CHECK(written || after.readString(s, k, "?") == before.readString(s, k, "?"));
        }
    }
    IniFile again(file);
    again.writeString(section, key, value);
    again.save();
    FUZZ_CHECK(ReadBytes(file) == once);
    return 0;
}
