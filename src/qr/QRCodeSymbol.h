#pragma once

#include "qr/QRCodeEncoding.h"

#include <cstdint>
#include <string>
#include <vector>

// A QR symbol at error-correction level L: text in, modules out, quiet zone included.
// Every change of Data, Encoding or QuietZone encodes the text anew. A text that fits no version
// throws TTextTooLongError from the setter and leaves the symbol exactly as it was.
class TQRCodeSymbol {
public:
    const std::u16string &Data() const { return FData; }
    void SetData(const std::u16string &value);
    TQRCodeEncoding Encoding() const { return FEncoding; }
    void SetEncoding(TQRCodeEncoding value);
    // Values outside 0 to 100 are ignored.
    int QuietZone() const { return FQuietZone; }
    void SetQuietZone(int value);

    // Modules per row and per column, quiet zone included; 0 before the first computation.
    int Rows() const { return FRows; }
    int Columns() const { return FColumns; }
    // Whether the module is dark; false in the quiet zone and outside the symbol.
    bool IsBlack(int row, int column) const { return GetIsBlack(row, column); }

private:
    bool GetIsBlack(int row, int column) const;
    void Recompute(const std::u16string &data, TQRCodeEncoding encoding, int quietZone);

    std::u16string FData;
    std::int32_t FRows = 0;
    std::int32_t FColumns = 0;
    TQRCodeEncoding FEncoding = TQRCodeEncoding::qrAuto;
    std::int32_t FQuietZone = 4;
    std::vector<bool> FElements; // the symbol without quiet zone, row by row, true = dark
};
