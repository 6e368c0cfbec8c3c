// Record photos: the picture file of a library record or a disease in the photo folder
// "VelPhoto" of the data folder, named after the record; the placeholder when a record has
// none; the missing-photo message; and the photo button of the three cards with its flag.
// Names come from record text: a name that could reach outside the photo folder is never
// joined to a path, and such a record has no photo.
#pragma once

#include "store/card_kind.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::store {
struct Common;
struct Database;
} // namespace velorin::store

namespace velorin::cards {

inline constexpr int FOTO_FELD = 2;     // page 1's box naming a drug's photo
inline constexpr int FOTO_FELD_TCM = 3; // the same in the TCM set
inline constexpr const char* kFotoOrdner = "VelPhoto";

// The box of page 1 (kinds 1 to 3) or of the disease card (kind 4) whose trimmed text names
// the photo, by the kind and set of the card's own record; 0 for any other kind.
int fotoFeld(const store::Kartenart& karte);

// Whether a name may be joined to the photo folder: not empty, no "/" or "\", no "..", no NUL
// or other control character.
bool fotoNameSicher(std::string_view name);

// The files that exist for a photo name, in the order ".jpg", ".gif", ".bmp": looked up only
// inside the photo folder, name and extension without regard to case. None for an unsafe name.
std::vector<std::string> fotoDateien(const store::Database& db, std::string_view name);

// The placeholder of the family (TCM_OPTION 1: "werbung2.bmp" for AYURVEDA and TCM, else
// "werbung1.bmp") when it exists in the photo folder, else empty.
std::string platzhalterDatei(const store::Database& db, std::int16_t tcmOption);

// FOTO_FEHLT_MELDUNG's text for the name (Windows-1252; the text is UTF-8).
std::string fotoFehltText(const store::Database& db, const std::string& name);

// What the photo button needs of its card's picture box.
class Fotoanzeige {
  public:
    virtual ~Fotoanzeige() = default;
    // Loads and shows a picture file; false when it cannot be read as a picture.
    virtual bool zeigen(const std::string& pfad) = 0;
    virtual bool sichtbar() const = 0;
    virtual void verbergen() = 0;
    // The card's hover bubble hidden.
    virtual void NULLSPRECH() = 0;
};

// How a press of the photo button ended.
enum class Fotoknopf { Beschaeftigt, Versteckt, Leer, Gezeigt, Platzhalter, Fehlt };

// The photo button: a second press hides the photo; else the first readable photo file of the
// name shows, or the placeholder and the missing-photo message (the flag stays up, so the next
// press hides it), or the message alone (flag down). An empty name shows and says nothing.
// tcmOption: the family of the card's own record, whose placeholder shows.
Fotoknopf FOTO_KNOPF(std::int16_t& flag, const std::string& name, store::Common& common,
                     const store::Database& db, Fotoanzeige& anzeige, std::int16_t tcmOption);

} // namespace velorin::cards
