// The invoice head templates of the fee window: the table RECHKOPF on the navigator Data2,
// the head box bound to its text, and the commands "&Neuer Kopf", "&Speichern" and
// "&Löschen". A head is blank when its text, trimmed of blanks, is empty.
#pragma once

#include "billing/billing_state.hpp"
#include "store/common.hpp"
#include "store/table_binding.hpp"

namespace velorin::billing {

inline constexpr const char* kHinweisKopfLoeschen =
    "Den aktuellen Rechnungskopf aus der Datenbank löschen";
inline constexpr const char* kHinweisKopfSpeichern = "Speichern des aktuellen Rechnungskopfes";
inline constexpr const char* kHinweisKopfNeu = "Neuen Rechnungskopf anlegen";
inline constexpr const char* kHinweisKopf =
    "Erstellen und Speichern unterschiedlicher Rechnungskopf-Muster";

// What the head commands need of the fee window.
class KopfFenster : public store::BusyPointer {
  public:
    virtual void kopfFokus() = 0; // RichTextBox1
};

// Data2's events handled by the heads of a window for as long as this lives: set when it is
// made, cleared when it goes.
class KopfEreignisse {
  public:
    KopfEreignisse(store::Common& common, AbrechnungZustand& zustand, KopfFenster& fenster);
    ~KopfEreignisse();
    KopfEreignisse(const KopfEreignisse&) = delete;
    KopfEreignisse& operator=(const KopfEreignisse&) = delete;

  private:
    AbrechnungZustand& z;
};

class Koepfe {
  public:
    Koepfe(store::Common& common, AbrechnungZustand& zustand, KopfFenster& fenster)
        : common(common), z(zustand), fenster(fenster) {}

    void neuerKopf(); // "&Neuer Kopf": an empty head after the last, unless that one is blank
    void speichern(); // "&Speichern": the head box into the current head, or a new one
    // "&Löschen", after its question: the next head shown, or the previous after the last.
    // A new head typed after the last is discarded and the last head shown; no stored head
    // goes then.
    void loeschen();

    // Data2's Validate: a blank new head after the last is never stored by leaving it.
    store::TableBinding::ValidateAnswer validieren(int aktion);
    // The mouse released over Data2.
    void navigatorLosgelassen();

  private:
    bool leer() const;

    store::Common& common;
    AbrechnungZustand& z;
    KopfFenster& fenster;
};

} // namespace velorin::billing
