#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

// The icons of the menus and buttons: ImageList32 holds 51 images of 32 by 32 pixels, addressed by
// index. The images are drawn at start, so that the program needs no image files.
class TImageModule {
public:
    static constexpr int kImageCount = 51;
    static constexpr int kImageSize = 32;

    TImageModule();

    QIcon icon(int index) const;
    const QList<QPixmap> &ImageList32() const { return m_images; }

    // The program's logo (a pair of spectacles) and the close symbol of the main window.
    static QPixmap logo(int size = kImageSize);
    static QPixmap closeImage(int size = kImageSize);

    // Named indices of the images the windows use.
    enum Index {
        NeuerKunde = 12,
        KundeBearbeiten = 13,
        Kundenliste = 16,
        Stammdaten = 18,
        Zahlungsbedingungen = 20,
        Info = 21,
        Personalisierung = 27,
        OffeneRechnungen = 29,
        Fassungen = 30,
        Handelsware = 31,
        NeuerAuftrag = 32,
        Nummernkreise = 33,
        Datenbankserver = 34,
        KundeLoeschen = 36,
        Lieferbedingungen = 38,
        Liste = 39,
        Lieferanten = 45,
        Konfiguration = 48,
        Schliessen = 49,
        Suche = 50,
    };

private:
    static QPixmap drawImage(int index);
    QList<QPixmap> m_images;
};

// The image module of the running program; null before the creation sequence made it.
TImageModule *ImageModule();
void SetImageModule(TImageModule *module);
