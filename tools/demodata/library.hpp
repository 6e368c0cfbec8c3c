// The demo library's tables: where the columns of a table go for each kind of record, the
// drugs and recipes of every database set, the finished medicines, the diseases, the delivered
// update pairs of drugs and recipes, and the record photos. velorin_demodata types them into
// the cards and saves them.
#pragma once

#include <span>

namespace velorin::demodata {

// A run of fields that one column of a table fills.
struct Bereich {
    int erstes;
    int letztes;
};

// Where the columns of a table go for one kind of record: up to ten columns of short fields,
// the synonyms and the long text.
struct Maske {
    Bereich spalten[10];
    int synonymFeld;
    int textFeld;
    bool krankheit;
};

// One record. Column texts are UTF-8; a "|" starts a new field within the column's run, and a
// text longer than a field wraps after a comma or blank. A name beginning with "*" is saved
// and then marked deleted; "{URHEBER}" stands for the maker's tag.
struct Satz {
    const char* spalten[10];
    const char* synonyme;
    const char* text;
};

// PHYTO and AYURVEDA drugs: name, parent plant, Latin drug name, family, energetics,
// contraindications, application, effect, constituents, preparation.
inline constexpr Maske kDrogenMaske{
    {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 7}, {8, 15}, {16, 18}, {21, 23}, {25, 25}},
    26,
    27,
    false};

// TCM drugs: name, parent plant, Latin drug name, family, energetics, contraindications,
// effect, application, combinations, dosage.
inline constexpr Maske kTcmMaske{
    {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 8}, {9, 12}, {13, 19}, {20, 24}, {25, 25}},
    26,
    27,
    false};

// HOM single remedies: German name, scientific name, remedy name, substance used, keynotes,
// causation, side and times, modalities, clinical indications, antidotes.
inline constexpr Maske kHomMaske{
    {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 7}, {8, 8}, {9, 12}, {13, 19}, {25, 25}},
    26,
    27,
    false};

// Recipes and complexes: name, dosage form, author, patient information, dosage,
// contraindications, recipe lines, application, preparation or effect.
inline constexpr Maske kRezepturMaske{
    {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 7}, {8, 18}, {19, 21}, {22, 25}, {0, 0}},
    26,
    27,
    false};

// Finished medicines: name, dosage form, manufacturer, pack sizes, dosage, contraindications,
// composition, effect, application.
inline constexpr Maske kArzneiMaske{
    {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 7}, {8, 15}, {16, 18}, {19, 25}, {0, 0}},
    26,
    27,
    false};

// Diseases: name, Latin name, category, areas concerned, symptoms, causes, cave; the synonyms
// in field 2 and the therapy as the long text.
inline constexpr Maske kKrankheitMaske{
    {{1, 1}, {3, 3}, {4, 4}, {5, 5}, {6, 7}, {8, 9}, {10, 11}, {0, 0}, {0, 0}, {0, 0}},
    2,
    12,
    true};

// The tables of the library, each in the order its records are saved.
std::span<const Satz> phytoDrogen();
std::span<const Satz> ayurvedaDrogen();
std::span<const Satz> homEinzelmittel();
std::span<const Satz> tcmDrogen();
std::span<const Satz> phytoRezepturen();
std::span<const Satz> ayurvedaRezepturen();
std::span<const Satz> homKomplexe();
std::span<const Satz> tcmRezepturen();
std::span<const Satz> fertigarzneien();
std::span<const Satz> krankheitsbilder();

// The delivered update pairs (".UPM"/".UPI") of drugs and recipes of every set: each brings
// a revised record of a name the library holds, a record the library lacks and a deletion (a
// record saved under its name and then marked deleted, "*" before the name), so that the
// maintenance window's swap, merge and record export have a delivery to work on.
std::span<const Satz> drogenLieferung();
std::span<const Satz> rezepturenLieferung();
std::span<const Satz> homEinzelmittelLieferung();
std::span<const Satz> homKomplexeLieferung();
std::span<const Satz> tcmDrogenLieferung();
std::span<const Satz> tcmRezepturenLieferung();

// A record photo: its file name, as the cards look it up, and the colour of its frame.
struct Foto {
    const char* name;
    unsigned char r, g, b;
};

// A few photos of the library (a drug by field 2, a disease by field 1), and the placeholders
// of both families.
std::span<const Foto> fotos();

} // namespace velorin::demodata
