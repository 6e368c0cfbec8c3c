// What the context menu of the card's notes and invoice text decides: the captions of its two
// set-dependent submenus, the messages of the full-information look-ups, and the patient photo
// named by the marked text in the folder "PatientenPhotos". Texts are UTF-8 unless named
// Windows-1252.
#pragma once

#include "store/captions.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velorin::patients {

// The captions of mDrogen and mRezepturen in the set.
struct MenueTitel {
    const char* drogen;
    const char* rezepturen;
};
MenueTitel menueTitel(store::DbSet set);

// The message of a full-information look-up of kind 1 to 4 when nothing is marked.
std::string nichtsMarkiertMeldung(std::int16_t dbArt, store::DbSet set);
// "Der Datensatz '" + the marked text as marked (Windows-1252) + the not-found tail of the
// kind and set.
std::string nichtGefundenMeldung(std::int16_t dbArt, store::DbSet set, std::string_view markiert);

inline constexpr const char* kFotoOrdner = "PatientenPhotos";
inline constexpr const char* kFotoNichtsMarkiert =
    "Sie müssen zuerst den Namen des Fotos, das Sie sehen möchten, im Text markieren";

// The photo file of a marked name (Windows-1252), found inside the photo folder of the data
// folder datenpfad (ending in "/") with the data folder's case-insensitive name rule:
// ".jpg" before ".gif" before ".bmp". Nothing when none can be read, and nothing for a name
// that could leave the folder or name something else ("/", "\", "..", a control character).
std::optional<std::string> fotoDatei(const std::string& datenpfad, std::string_view name);

// "Das Foto '" + the marked text + "' wurde im Verzeichnis [" + the photo folder + "] nicht
// gefunden  -  ...".
std::string fotoNichtGefundenMeldung(std::string_view markiert, const std::string& datenpfad);

} // namespace velorin::patients
