#pragma once

#include <QString>
#include <optional>

// Sphere, cylinder and axis of one eye; no value where the edit is empty.
struct TAugenwerte {
    std::optional<float> Sphaere;
    std::optional<float> Zylinder;
    std::optional<float> Achse;

    bool operator==(const TAugenwerte &) const = default;
};

// The refraction values as the order dialog's edits show them, in the locale's notation.
class TRefraktion {
public:
    // Whether the text of a value edit stands for a number below zero. Lone signs and texts with
    // more than one sign or comma are not, nor is a text that is no number (it may be half typed).
    static bool Is_Negativ(const QString &text);

    // One eye's prescription changed between plus and minus cylinder notation: the sphere takes the
    // cylinder in, the cylinder changes its sign, the axis turns by 90 degrees within 0 to 180. An eye
    // without cylinder stays as it is, and empty values stay empty. Every text is converted and the
    // sphere computed before anything is returned: a text that is no number, or a sum past the
    // single-precision range, raises ConvertError, so the caller can check both eyes before it
    // changes either.
    static TAugenwerte Transponieren(const QString &sphaere, const QString &zylinder, const QString &achse);

private:
    static std::optional<float> Wert(const QString &text);
    static float Achse90(float achse);
};
