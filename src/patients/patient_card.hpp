// The card of one patient as a window that works for it holds it: taken from the card index
// when the window is opened for it (its row and the name it had then), and read and written by
// that row whatever card the index shows meanwhile. A card being typed past the last one has no
// row yet; once it is stored (by a move, a save, a run's question) it is found again among the
// rows added since, by its name.
#pragma once

#include "store/table_binding.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace velorin::patients {

struct Patientenkarte {
    std::optional<store::TableBinding::Bookmark> zeile; // none: a card typed past the last one
    // For a card without a row: the last row's bookmark when it was taken; it is among the rows
    // added after that once it is stored.
    store::TableBinding::Bookmark neuNach = 0;
    std::string name;    // the name box as it was, trimmed (Windows-1252)
    std::string vorname; // the first name, trimmed, for the messages
};

// The card the index shows now.
Patientenkarte angezeigteKarte(store::TableBinding& kartei);

// How a held card stands when a step of its window runs.
enum class Kartenstand {
    Da,         // there, under its name
    OhneName,   // it had no name when it was taken
    Geloescht,  // its row is gone, or a card typed new was dropped
    Umbenannt,  // its name is another now: as its boxes show it, or else as stored
    Mehrdeutig, // a card typed new: several rows with its name were added since
};

// What a step reads and writes of a held card, through the patient table.
class Kartenzugriff {
  public:
    Kartenzugriff(store::TableBinding& kartei, Patientenkarte& karte)
        : kartei(kartei), karte(karte) {}

    // Finds the card; a card typed new that was stored since takes its row.
    Kartenstand stand();
    // The card index stands on it: the card window's boxes show it (a card typed new: the index
    // stands past the last card). Known once stand() has found the card.
    bool angezeigt() const;
    // A column's text: as the boxes show it where the index stands on the card (typed edits
    // included), else as stored ("" for NULL).
    std::string wert(int spalte);
    // Stores texts into columns of the card, in one write. Where the index stands on the card,
    // the card is stored with every value its boxes hold, a card typed new as the last card with
    // the table then on it (the held card takes its row); elsewhere only the texts go into its
    // row. False when the write failed (its message shown): nothing changed then.
    bool speichern(std::span<const std::pair<int, std::string>> werte);

  private:
    store::TableBinding& kartei;
    Patientenkarte& karte;
};

// The message of a step refused for a card that is not there as held: was (what is not done,
// ending in ": "), then why, naming the patient (UTF-8).
std::string kartenMeldung(std::string_view was, Kartenstand stand, const Patientenkarte& karte);

} // namespace velorin::patients
