#pragma once

#include "qr/ByteMatrix.h"
#include "qr/ErrorCorrectionLevel.h"
#include "qr/Mode.h"

// The outcome of encoding one text: what was chosen and the finished module matrix.
struct TQRCode {
    TMode Mode = TMode::qmTerminator;
    TErrorCorrectionLevel ECLevel = TErrorCorrectionLevel::L;
    int Version = 0;
    int MatrixWidth = 0;
    int MaskPattern = -1;
    int NumTotalBytes = 0;
    int NumDataBytes = 0;
    int NumECBytes = 0;
    int NumRSBlocks = 0;
    TByteMatrix Matrix;
};
