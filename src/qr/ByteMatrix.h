#pragma once

#include <cstdint>
#include <vector>

// A grid of modules, one byte each: 0 light, 1 dark, -1 (the byte 255) not yet set.
// Cells are addressed by column x and row y, row by row in memory.
class TByteMatrix {
public:
    static constexpr std::int8_t kUnset = -1;

    TByteMatrix() = default;
    TByteMatrix(int width, int height) : FWidth(width), FHeight(height), FCells(width * height, kUnset) {}

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

    int Get(int x, int y) const { return FCells[y * FWidth + x]; }
    bool IsSet(int x, int y) const { return Get(x, y) != kUnset; }
    void Set(int x, int y, bool dark) { FCells[y * FWidth + x] = dark ? 1 : 0; }

    // All cells, row by row.
    const std::int8_t *Cells() const { return FCells.data(); }
    std::int8_t *Cells() { return FCells.data(); }

private:
    int FWidth = 0;
    int FHeight = 0;
    std::vector<std::int8_t> FCells;
};
