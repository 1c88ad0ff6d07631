#pragma once

#include "config/Mandant.h"

#include <QImage>
#include <QRect>
#include <cstdint>

class TDataset;
class TPreviewDocument;

// What the order sheet is made of, all read at layout time.
struct TAuftragsblattDaten {
    const TMandantData &Firma;
    const TDataset &Kunden;    // the current customer
    const TDataset &Auftraege; // the current order
    uint8_t Medium = 1;        // 1 blank sheet with letterhead and sender line, 2 letter paper
    uint8_t QRCode = 0;        // 1 prints the passport code and its caption
    const QImage &QRCodeBitmap;
};

// The one-page order sheet of the current order, laid out on a preview document without any window,
// so that the print preview and tarvix-cli print the same sheet.
class TAuftragsblatt {
public:
    // Discards the pages recorded before and records the sheet as page 1. The document is ended
    // whatever fails; the error is raised after that. Returns PageBoundsAfterMargin: the page bounds
    // less 10 mm on every side.
    static QRect Drucken_Rechnung(TPreviewDocument &document, const TAuftragsblattDaten &daten);
};
