// What a search run needs of the windows it drives: the search screen (Form5) and the record
// card pages (Form3, Form4, beyond the boxes the record store fills) as it reads and sets
// them (…Fenster), and the other windows it shows or hides as wholes (…Schritte). The windows
// and the search folder's step class implement these; tests record them.
// Term texts are Windows-1252 bytes; status texts and captions are UTF-8.
#pragma once

#include "store/card_page.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace velorin::search {

// One stretch of a card box to colour: page, box number as the page numbers its boxes,
// zero-based start and length in the box's text (as the record store put it there: one byte
// per character, a line break CR LF counts two), colour as &HBBGGRR.
struct FarbSpanne {
    store::Karte seite;
    int box;
    std::size_t start;
    std::size_t laenge;
    std::uint32_t farbe;

    bool operator==(const FarbSpanne&) const = default;
};

// The switches the search screen asks for and the program carries out: the set switch of its
// set-switch button, and opening another kind for searching from a kind panel (false when the
// record card kept its edits and the kind stays).
class SearchSwitching {
  public:
    virtual ~SearchSwitching() = default;
    virtual void satzWechsel() = 0;
    virtual bool suchArtWaehlen(std::int16_t dbArt) = 0;
};

// The search screen Form5 as a search run reads and sets it.
class SuchlaufFenster {
  public:
    virtual ~SuchlaufFenster() = default;

    // Term box Text1 .. Text16.
    virtual void setSuchfeld(int n, const std::string& text) = 0;

    // The status line Label6.
    virtual void setStatusText(const std::string& caption) = 0;
    virtual void setStatusFett(bool bold) = 0;
    virtual void setStatusFarbe(std::uint32_t colour) = 0;

    // ProgressBar1.
    virtual void setFortschrittMax(int maximum) = 0;
    virtual void setFortschritt(int value) = 0;

    // Captions of the search button Command2 and the mode button Command6.
    virtual void setCommand2Caption(const std::string& caption) = 0;
    virtual void setCommand6Caption(const std::string& caption) = 0;

    virtual bool sichtbar() const = 0;
    virtual void zeigen() = 0;
    virtual void text1Fokus() = 0;
};

// The record card pages as a search run drives them: mostly their controls, and which page
// is shown.
class TrefferkartenFenster {
  public:
    virtual ~TrefferkartenFenster() = default;

    virtual bool form3Sichtbar() const = 0;
    virtual bool form4Sichtbar() const = 0;
    virtual void form3Zeigen() = 0;
    virtual void form3Verbergen() = 0;
    virtual void form4Verbergen() = 0;
    // The focus to page 1's first box, the name.
    virtual void form3Box1Fokus() = 0;

    // Page 1's ProgressBar1.
    virtual void setFortschrittMax(int maximum) = 0;
    virtual void setFortschritt(int value) = 0;

    // Page 1's result-list count box Text27.
    virtual void setText27(const std::string& text, std::uint32_t backColour) = 0;
    virtual void text27Verbergen() = 0;

    // Colours the stretches in the order given. Colouring never counts as an edit of the
    // record, and what is typed afterwards is black.
    virtual void faerben(const std::vector<FarbSpanne>& spannen) = 0;
};

// The symptom-list window Form7 and the keyword popup Form22 shown and hidden as wholes, and
// the list screen's name list refreshed.
class SuchlaufSchritte {
  public:
    virtual ~SuchlaufSchritte() = default;

    virtual bool form7Sichtbar() const = 0;
    // Shows the symptom lists and brings them to the front.
    virtual void form7Zeigen() = 0;
    virtual void form7Verbergen() = 0;
    virtual bool form22Sichtbar() const = 0;
    virtual void form22Verbergen() = 0;

    // Refreshes the list screen's name list from the result list.
    virtual void MERKLISTE_ZEIGEN() = 0;
};

} // namespace velorin::search
