// The rules of the two record-card pages (Form3 page 1, Form4 page 2) that do not need a
// window: the card's own state, the row zoom and the resize rule, the note-list colours, the
// status-line texts and the length counter of page 2, the close steps, the set-switch follow-up
// and the complex test's re-lay. The windows call these and show what comes back.
#pragma once

#include "cards/masks/field_masks.hpp"
#include "store/card_page.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace velorin::layout {
struct LayoutState;
class Fensterzugang;
enum class Fenster : int;
} // namespace velorin::layout
namespace velorin::settings {
struct Options;
}
namespace velorin::store {
struct Common;
struct Database;
class RecordStore;
} // namespace velorin::store
namespace velorin::search {
struct SearchState;
class SearchRun;
} // namespace velorin::search

namespace velorin::cards {

// Width of the long text, field 27 of a library record.
inline constexpr long REST_LAENGE = 30256;

// The cards the commands, the picker and the search name: page 1, page 2, the disease card.
using store::Karte;

// The windows the card rules show, hide or ask about. Each keeps its design number as its value,
// so the window layout and the step logs name the same window alike.
enum class Fenster : int {
    Picker = 2,
    KarteSeite1 = 3,
    KarteSeite2 = 4,
    Suchmaske = 5,
    Listenmaske = 6,
    Symptomlisten = 7,
    Kartei = 9,
    Gebuehren = 10,
    Druckerwahl = 11,
    Krankheitskarte = 18,
    Stichwortpopup = 22,
};

// The window of a card.
constexpr Fenster fensterDer(Karte karte) {
    switch (karte) {
    case Karte::Seite1:
        return Fenster::KarteSeite1;
    case Karte::Seite2:
        return Fenster::KarteSeite2;
    case Karte::Krankheitskarte:
    case Karte::Keine:
        break;
    }
    return Fenster::Krankheitskarte;
}
// The same window as the layout names it.
layout::Fenster layoutFensterDer(Karte karte);

// The other page of the record card.
constexpr Karte andereSeite(Karte seite) {
    return seite == Karte::Seite1 ? Karte::Seite2 : Karte::Seite1;
}

// The record card's own state, beside the card modes of the record store.
struct RecordCardState {
    std::string LadeInfo;           // the text marked in a field of page 1
    std::int16_t FOTO_AN_FORM3 = 0; // page 1 shows a photo or the placeholder
    std::int16_t FOTO_AN_FORM4 = 0; // and page 2
    std::string SCHRIFT_NAME;       // page 1's font name at start, restored after a bubble
    std::string MERK_NAME;          // the shown record's name in the note-list messages
    std::string MERKLISTE_TITEL;    // their list word, " Merkliste "
};

// --- Size ---

// The row zoom of page 1 at a window height (twips) against the standard height, in single
// precision: q + ln q / sin q / k with q = hoehe / standardHoehe, k 27 in the Windows 7 mode and
// 17 otherwise. Near q = pi the formula runs away: a result that is not finite or lies more
// than 0.5 above q gives q. Below 1 it is 1; at or below the standard height it is 1.
float ZOOM_FAKTOR_RECHNEN(float hoehe, float standardHoehe, std::int16_t win7Modus);

// The resize rule of a page, run by each resize of the page: the minimum size (which
// also counts the pages as not enlarged), the user size, page 1's row zoom, the bold step of the
// "Courier New" boxes, the other page following while this one is the active window and both
// are in normal state, and the enlarged flag. Sizes are the layout's, in twips. Page 1 given
// page 2's size takes the zoom of its new height.
void SEITEN_GROESSEN_REGEL(Karte seite, bool aktiv, layout::LayoutState& s,
                           layout::Fensterzugang& f, const settings::Options& options,
                           store::Common& common, const store::Database& db);

// --- Note list ---

// The colours MERK_TEST gives: the fore colours of the add and the remove button (SSCommand11,
// SSCommand12 of the page) and the back colour of page 1's count box Text27, &HBBGGRR.
struct MerkFarben {
    std::uint32_t SSCommand11;
    std::uint32_t SSCommand12;
    std::uint32_t Text27;
    bool operator==(const MerkFarben&) const = default;
};
MerkFarben merkFarben(std::int16_t inMerkliste);

// --- Page 2's status line (texts UTF-8) ---

// "Text überarbeitet am " and the date of the record's last revision (first 8 characters).
std::string ueberarbeitetText(const std::string& satzStempel);
// "Die Textlänge beträgt", the length with its sign blank, " Zeichen".
std::string textLaengeText(long laenge);

// What the length counter of the long text shows after a change to n characters: a new text
// for the status line (none: it keeps its text) and whether to beep once.
struct ZaehlerAnzeige {
    std::optional<std::string> text;
    bool beep = false;
    bool operator==(const ZaehlerAnzeige&) const = default;
};
ZaehlerAnzeige LAENGEN_ZAEHLER(long n, long maximum = REST_LAENGE);

// --- Close steps ---

class KartenSchritte;

// What the card rules read and set inside the three cards: their boxes, bubbles, photos,
// colours and the focus in a box. The card windows carry it out, tests record it.
class KartenFenster {
  public:
    virtual ~KartenFenster() = default;
    // The picker's name entry emptied.
    virtual void pickerEintragLeeren() = 0;
    // NULLSPRECH: the card's hover bubble hidden (page 1, page 2 or the disease card).
    virtual void NULLSPRECH(Karte karte) = 0;
    // The result list lost an entry on the card ("&Vergessen"): the list screen's rows, where
    // it shows them or the card's way back leads to it, shown anew.
    virtual void merklisteGekuerzt() = 0;
    virtual void text27Verbergen() = 0;
    // Page 1's progress bar hidden.
    virtual void fortschrittVerbergen() {}
    // FARBE_ZURUECK_SEITE1 / _SEITE2: the page's field texts back to black.
    virtual void farbeZurueck(Karte seite) = 0;
    // The page's photo button's text black.
    virtual void fotoKnopfSchwarz(Karte seite) = 0;
    // The focus into the name field (page 1's box 1, the disease card's box 1) or into page
    // 2's long text.
    virtual void namensFokus(Karte karte) = 0;
    virtual void langtextFokus() = 0;
    // The disease card's photo hidden, its photo button's text black, its search box emptied.
    virtual void krankheitFotoAus() = 0;
    virtual void krankheitFotoKnopfSchwarz() = 0;
    virtual void krankheitSuchfeldLeeren() = 0;
    // The way back from a look-up to the record it started from.
    virtual void vollinfoZurueck() = 0;
    // MENGE_SUMME := 0, the sum of the list amounts.
    virtual void mengeSummeNull() = 0;
};

// The close steps of a page, run by its close request and its main-menu button. While busy: a
// beep. Else, holding the busy guard: the save question for an edited record (in every mode;
// a card that keeps its edits stays and nothing more happens), the search flags, the card index and
// fee window when opened from there, the picker's entry, the work windows over the card, the
// bubble, the pages and their photos (the other page first), the colours after a list or look-up
// opening, the flags, the photo buttons, and the main window.
void SCHLIESSEN(Karte seite, store::Common& common, store::Database& db,
                store::RecordStore& records, search::SearchState& search, KartenSchritte& schritte,
                KartenFenster& fenster);

// FELDER_8_BIS_18_ZEIGEN: fields 8 to 18 (the recipe lines) into boxes 8 to 18 of page 1.
void FELDER_8_BIS_18_ZEIGEN(const store::Database& db, store::RecordStore& records);

// --- Set switch and note list on the card ---

class KartenseitenFenster {
  public:
    virtual ~KartenseitenFenster() = default;
    // MERK_TEST of the page: its note-list buttons and Text27 coloured.
    virtual void merkFarbenSetzen(const MerkFarben& farben) = 0;
};

// MERK_TEST: asks the note list whether the shown record is in it (sets IN_MERKLISTE) and
// colours the page's buttons.
void MERK_TEST(search::SearchState& search, const store::Database& db, KartenseitenFenster& page);

// UMSCHALT_SUCH of a page after a set switch: colours back (this page first), then in search
// mode with TEXTSUCHE_FORTSETZEN the search run goes on in the new set, else the search words of
// the shown record are coloured again; MERK_TEST between.
void UMSCHALT_SUCH(Karte seite, search::SearchRun& lauf, search::SearchState& search,
                   const store::Database& db, const settings::Options& options,
                   KartenFenster& fenster, KartenseitenFenster& page, store::Common& common);

// --- Complex test ---

// The card's side of the complex test. Every recipe read runs the test, so KOMPLEX_SATZ is that
// of the last record read (the recipe print reads it); the card's page 1 is laid out again only
// when a record is shown whose answer differs from the one its mask was laid out for.
class KomplexPruefung {
  public:
    KomplexPruefung(const store::Database& db, masks::MaskState& masken) : db(db), masken(masken) {}
    // A recipe record was read (shown or by a search).
    void gelesen();
    // A record was shown: true when page 1 is to be laid out again; counts it laid out.
    bool gezeigt();
    // Page 1 was laid out for the current answer.
    void gelegt() { masken.maskeFuerKomplex = masken.KOMPLEX_SATZ; }

  private:
    const store::Database& db;
    masks::MaskState& masken;
};

} // namespace velorin::cards
