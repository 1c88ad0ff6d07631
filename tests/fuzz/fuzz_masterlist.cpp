// A selection list on any bytes: its entries survive a save, a file already in the list's own form
// keeps every byte, and an appended entry reads back behind the others.
#include "FuzzSupport.h"
#include "masterlists/MasterList.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzInput(data, size);
    const QString file = FuzzFile("LISTE.TXT");
    WriteBytes(file, bytes);
    TMasterList list(file);
    list.load();
    const QStringList items = list.items();
    const QString text = TextFile::read(file)->text;
    list.save();
    const QByteArray saved = ReadBytes(file);
    // Each entry followed by CR LF is the form the list writes.
    if (text == (items.isEmpty() ? QString() : items.join("\r\n") + "\r\n"))
        FUZZ_CHECK(saved == bytes);

    TMasterList again(file);
    again.load();
    FUZZ_CHECK(again.items() == items);
    again.save();
    FUZZ_CHECK(ReadBytes(file) == saved);

    QString entry = QString::fromUtf8(bytes.left(24));
    entry.remove(u'\r').remove(u'\n');
    again.append(entry);
    again.save();
    TMasterList appended(file);
    appended.load();
    FUZZ_CHECK(appended.items() == items + QStringList{entry});
    return 0;
}
