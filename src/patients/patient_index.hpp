// The patient card index: the patient table bound to the card window, the sorted patient
// list with its marking, which follows the names as cards are stored, finding a patient from
// the list and stepping through namesakes, the checks when the table moves, the notes saved
// when their box is left, and leaving the window with the save question. The window (Form9)
// shows what this decides.
#pragma once

#include "store/colours.hpp"
#include "store/common.hpp"
#include "store/table_binding.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velorin::store {
struct Common;
}

namespace velorin::patients {

inline constexpr const char* kVerlassenFrage = "Daten vor Verlassen speichern?";
inline constexpr const char* kLoeschenFrage = "Möchten Sie den Datensatz wirklich löschen?";
inline constexpr const char* kNichtVorhanden = "Suchbegriff nicht vorhanden";
// After "Ja" to a question whose "Nein" drops the edits (leaving, a run), on a card whose name
// box is empty.
inline constexpr const char* kOhneNameNichtGespeichert =
    "Ohne Namen kann die Karte nicht gespeichert werden: tragen Sie den Namen ein, oder "
    "verwerfen Sie die Eingaben mit „Nein“.";
// A move from a stored card whose name box is empty while edits are pending: Yes drops the
// edits and the move goes on, No (the default) keeps the card with its edits.
inline constexpr const char* kOhneNameVerwerfen =
    "Ohne Namen kann die Karte nicht gespeichert werden. Möchten Sie Ihre Eingaben verwerfen? "
    "Mit „Nein“ bleibt die Karte mit den Eingaben stehen, damit Sie den Namen eintragen "
    "können.";

// "&Neuer Patient" on a last card without a name that holds something, shown on the new card
// added behind it: the message around what it holds ("einen Saldo von -7.00", "Notizen", "eine
// Rechnung").
inline constexpr const char* kNamenloseKarte1 =
    "Die neue Karte steht hinter der bisher letzten Karte der Kartei. Diese hat keinen Namen, "
    "enthält aber ";
inline constexpr const char* kNamenloseKarte2 =
    ", und wird darum keinem neuen Patienten gegeben. Sie steht direkt vor der neuen Karte: mit "
    "dem Pfeil nach links der Datenbankleiste (eine Karte zurück) erreichen Sie sie, um ihr den "
    "Namen einzutragen oder sie mit „Löschen“ zu entfernen.";
// "&Löschen" on a stored card without a name that holds something: what it holds, ". " and the
// delete question.
inline constexpr const char* kNamenlosLoeschen = "Diese Karte hat keinen Namen, enthält aber ";

// What the card index needs of its window, and its mouse pointer.
class KarteiFenster : public store::BusyPointer {
  public:
    virtual ~KarteiFenster() = default;
    // The patient list shows these entries, none marked; or marks one (by index; -1: none)
    // without picking it.
    virtual void listeZeigen(const std::vector<std::string>& eintraege) = 0;
    virtual void listeMarkieren(int index) = 0;
    virtual void nameFokus() = 0;
    virtual void NULLSPRECH() = 0;         // the hover bubble hidden
    virtual void verbergen() = 0;          // the card window hidden
    virtual void hauptfensterZeigen() = 0; // the main window shown when hidden, and focused
};

// The state of the card index, owned by the program: the patient table with its current card,
// which the fee screen, the reminders, the statistics and the letters use as well.
struct KarteiZustand {
    KarteiZustand(store::Common& common, store::TableFileLog& log) : Data1(common, log) {}

    // The patient table with its current card. A window reads it, types into the shown card and
    // moves it with the navigation bar through its commands; the cores write it.
    store::TableBinding Data1;
    std::string PATNAME;   // the picked entry in apostrophes
    std::string FINDE;     // "name = " & PATNAME; empty until the first pick
    std::string findeName; // the picked entry itself, which the finds compare with
    std::optional<store::TableBinding::Bookmark> LESEZEICHEN;
    std::int16_t RECHSCHALT = 0;    // 0 the card view, 1 the invoice view
    std::int16_t EREIGNIS = 0;      // the action of the last validation
    std::int16_t ZAHLUNG_MODUS = 0; // the card's payment mode
    std::vector<std::string> liste; // List1's entries in list order
    bool listeGefuellt = false;     // the list was filled once: it follows the stored names
    // The names' count of changes (TableBinding::columnChanges) when the list was last read
    // and showed them; none while it shows something else, or nothing.
    std::optional<std::uint64_t> listeStand;

    std::int32_t SuchPosition = 0; // where the next note search starts, from 1 (0 reads as 1)
    std::int32_t PosArgument = 0;  // the last hit, from 1; 0 for none
    std::string LadeInfo;          // the subject last marked in the notes or the invoice text

    // The patient handed to the prescription by the pick; all empty when none was picked.
    std::string REZEPT_PATNAME;
    std::string REZEPT_PATSTRASSE;
    std::string REZEPT_PATORT;
};

// The balance box's back colour (&HBBGGRR): red while the balance read as a number is above 0,
// else dark cyan.
std::uint32_t saldoFarbe(const std::string& schulden);
inline constexpr std::uint32_t kSaldoOffen = store::kRot;
inline constexpr std::uint32_t kSaldoAusgeglichen = store::kTuerkis;

// The patient table's events handled by the card index of a window for as long as this lives:
// set when it is made, cleared when it goes.
class KarteiEreignisse {
  public:
    KarteiEreignisse(store::Common& common, KarteiZustand& zustand, KarteiFenster& fenster);
    ~KarteiEreignisse();
    KarteiEreignisse(const KarteiEreignisse&) = delete;
    KarteiEreignisse& operator=(const KarteiEreignisse&) = delete;

  private:
    KarteiZustand& z;
};

// The card index reads and sets the card through the patient table's bound values, the record
// of the current card, which the window's boxes show and type into.
class Kartei {
  public:
    Kartei(store::Common& common, KarteiZustand& zustand, KarteiFenster& fenster)
        : common(common), z(zustand), fenster(fenster) {}

    // The load step: the patient file of the data folder opened exclusively, on its first
    // card; false when it cannot be opened (its one message has been shown).
    bool laden(const std::string& pfad);

    void PATIENTENLISTE_FUELLEN();
    void LISTEN_POSITION();
    // Cards were written (by a move, a save, the notes, a booking): once the list was filled,
    // it shows the names stored now, each in its sorted place, and marks the current card. The
    // table does not move; a read that gives no names leaves the list. Writes that changed no
    // name and added or deleted no card read nothing while the list shows the stored names.
    void listeNachfuehren();
    // A click or double click on a list entry; a beep while a step runs.
    void listenWahl(const std::string& eintrag);
    // "&ErsterName", "&NächsterName", "&LetzterName".
    void ersterName();
    void naechsterName();
    void letzterName();

    // The binding's events. Before a run over the cards (kRead) the leave question is asked
    // while edits are pending: No drops them.
    store::TableBinding::ValidateAnswer validieren(int aktion);
    void repositioniert();
    void fehler(int& code, int& response);
    // The mouse released over the navigation bar.
    void navigatorLosgelassen();

    // The notes box lost the focus: the notes written into the stored card, alone.
    void notizenVerlassen();

    // True while a bound box differs from the stored card as the boxes show it: blanks around a
    // single-line box's text, a stored value of blanks only and a stored sex code the box only
    // upper-cased are no edit.
    bool geaendert() const;
    // "&Hauptmenü" and the window's close box: the save question, the window hidden, the main
    // window shown; when the card could not be stored, the window stays with its edits. While
    // a step runs it only beeps.
    void hauptmenue();
    // After a step for the patient of a row: the card index goes to that card, unless the card
    // it shows has edits pending (they stay, unasked and unstored). True when it stands there.
    bool zurKarte(store::TableBinding::Bookmark zeile);
    // The program is to end: the save question while edits are pending. False when Yes could
    // not store the card (its message shown): the program stays open with the card's edits.
    bool vorVerlassenFragen();
    // The program ends: the save question while edits are pending, then the file closed.
    void schliessen();

    // The command bar (card_commands.cpp). Each beeps while the busy guard is set; the three
    // that store or delete leave the file and the card as they were when a write fails.
    void neuerPatient();   // "&Neuer Patient"
    void speichern();      // "&Speichern"
    void loeschen();       // "&Löschen", after its question
    void patientenListe(); // "&PatientenListe"
    // "&BegriffSuche": the term of the search box over the notes; false when it beeped.
    bool begriffSucheErlaubt();
    // The pick commands: "&Übernehmen" takes the patient of the boxes, "&Abbrechen" none.
    void uebernehmen();
    void abbrechen();

  private:
    enum class Namenssuche { Erster, Naechster, Letzter };
    void namenssuche(Namenssuche suche);
    // The card stored as the save question's Yes stores it. False when the write failed or the
    // name box is empty (with its message): the edits stay typed.
    bool speichernWieGefragt();
    // The save question while edits are pending: Yes stores, No discards. False when Yes
    // could not store the card.
    bool fragen();
    bool nameLeer() const;
    // The current card is a stored row whose stored name is not empty.
    bool namensKarte() const;
    // A step that would store the current card asks while it is a stored row whose name box is
    // empty and edits are pending: Yes drops the edits (false: the step goes on), No refuses
    // (true): nothing is written, and the card keeps its edits.
    bool namenlosAbgelehnt();
    // A step that would store the current card refuses while the balance typed in its box is
    // no plain amount (store::betragEindeutig): the message is shown, nothing is written, and
    // the card keeps its edits. True when refused.
    bool saldoAbgelehnt();
    // The current card is a stored row without a stored name (the name box may hold one).
    bool namenloseZeile() const;
    // What the current card's row holds that is no one's to drop unasked ("einen Saldo von
    // -7.00", "Notizen", "eine Rechnung", "Angaben"); empty when it holds nothing.
    std::string namenlosInhalt() const;
    // Marks the first entry whose first 25 characters, trimmed, are the name; false, with the
    // marking as it was, when none is.
    bool markieren(const std::string& name);
    // The list was just read from the file: it follows from the names' count of changes now.
    void listeGelesen();
    // The list refilled and the table back on the card of LESEZEICHEN (when there is one).
    void fuellenUndZurueck();

    store::Common& common;
    KarteiZustand& z;
    KarteiFenster& fenster;
};

} // namespace velorin::patients
