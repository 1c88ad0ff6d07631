// The number range file on any bytes: what it reads is written back and read again unchanged, also
// the extremes of the range, and a save of unchanged values changes no byte.
#include "FuzzSupport.h"
#include "config/ININummernkreisObject.h"
#include "platform/AppError.h"

#include <QHash>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzInput(data, size);
    const QString file = FuzzFile("MELVORIS_NUMKVERW.INI");
    WriteBytes(file, bytes);
    TNummernkreisData read;
    try {
        read = TININummernkreisObject(file).NummernkreisData;
    } catch (const ConvertError &) {
        return 0;
    }
    TININummernkreisObject(file).Write_Settings();
    const QByteArray saved = ReadBytes(file);
    FUZZ_CHECK(TININummernkreisObject(file).NummernkreisData == read);
    TININummernkreisObject(file).Write_Settings();
    FUZZ_CHECK(ReadBytes(file) == saved);

    TININummernkreisObject changed(file);
    changed.NummernkreisData = {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0, -1,
                                int(qHash(bytes) & 0x7FFFFFFF)};
    changed.Write_Settings();
    FUZZ_CHECK(TININummernkreisObject(file).NummernkreisData == changed.NummernkreisData);
    return 0;
}
