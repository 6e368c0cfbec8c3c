// The commands that end or write the work on a card: save, overwrite and delete-mark, a new
// record, the first button (back to where the card was opened from, a new choice in the
// picker, or leaving the search hits) on the record-card pages and on the disease card. The
// record store writes; the windows carry out what these decide through KartenFenster and
// KartenSchritte.
#pragma once

#include "cards/card_steps.hpp"
#include "cards/picker.hpp"
#include "cards/record_card.hpp"
#include "store/captions.hpp"

#include <cstdint>
#include <string>

namespace velorin::search {
struct SearchState;
}
namespace velorin::store {
class RecordStore;
struct Kartenart;
} // namespace velorin::store

namespace velorin::cards {

inline constexpr const char* kVorUeberschreiben =
    "Bevor der Datensatz überschrieben werden kann, muss er gespeichert werden";
inline constexpr const char* kVorLoeschen =
    "Bevor der Datensatz zum Löschen markiert werden kann, muss er gespeichert werden";
inline constexpr const char* kUeberschreibenFrage = "Möchten Sie den Datensatz überschreiben?";
inline constexpr const char* kLoeschenFrage = "Möchten Sie den Datensatz zum Löschen markieren?";
inline constexpr const char* kSchreibgeschuetzt =
    "Dieser Datensatz ist schreibgeschützt und kann nicht geändert werden";

// The command bar of a page, or of the disease card, with the picker's buttons that go with it:
// by the open library's kind and set and the card's mode.
store::CommandBar knopfleiste(Karte seite, const store::Database& db);
// The same for a page of a record of the given kind and set (the card's own, store::kartenArt),
// in the card's mode.
store::CommandBar knopfleiste(Karte seite, const store::Database& db, const store::Kartenart& art);
store::DiseaseBar krankheitsleiste(const store::Database& db);

// The notice for an empty name field, by the kind and set of the card's record (UTF-8).
std::string namensHinweis(const store::Kartenart& art);

enum class Schreibbefehl { Speichern, Ueberschreiben, Entfernen };

// Save, overwrite or delete-mark pressed on a card: the busy test, the name from page 1's or
// the disease card's name field, the notices, the question, the write through the record store
// and the end steps with the focus. A write-protected record is refused with its notice.
void SCHREIBEN(Schreibbefehl befehl, Karte karte, store::Common& common, store::Database& db,
               store::RecordStore& records, KartenSchritte& schritte, KartenFenster& fenster);

// "&Anlegen": the save question, the card emptied for a new record of its kind, the focus in
// page 1's or the disease card's name field. A card that kept its edits stays as it is.
void NEU_ANLEGEN(Karte karte, store::Common& common, store::Database& db,
                 store::RecordStore& records, search::SearchState& search, KartenSchritte& schritte,
                 KartenFenster& fenster);

// The way the first button of a record-card page takes, the first case that holds.
enum class Rueckweg { Kartei, Vollinfo, Liste, Neuwahl, SucheVerlassen };
Rueckweg RUECKWEG(const store::Database& db);

// The first button of a record-card page and of the disease card.
void ZURUECK(Karte seite, store::Common& common, store::Database& db, store::RecordStore& records,
             search::SearchState& search, const settings::Options& options,
             KartenSchritte& schritte, KartenFenster& fenster);
void ZURUECK_KRANKHEIT(store::Common& common, store::Database& db, store::RecordStore& records,
                       search::SearchState& search, const settings::Options& options,
                       KartenSchritte& schritte, KartenFenster& fenster);

} // namespace velorin::cards
