/*
 * Builds two constant tables on first use and hands them out. The first is the font set, one entry
 * per control with its window, the face the window makes it with, the scalable face and where its
 * scalable size comes from. The second is the bold steps, per window a height and width threshold
 * and the controls they apply to. Both live in function-local statics, so the returned reference
 * and pointers stay valid for the whole run.
 */
#include "layout/font_set.hpp"

#include <algorithm>

namespace velorin::layout {

using enum Fenster;

namespace {

constexpr const char* kArial = "Arial";

// Controls Name1 .. NameN, or Name(1) .. Name(N) for a control array.
std::vector<std::string> reihe(const std::string& name, int bis, bool feld = false) {
    // Numbers run from 1 through bis, so reihe("RichTextBox", 2, true) gives RichTextBox(1),
    // RichTextBox(2), and a bis below 1 gives an empty list.
    std::vector<std::string> out;
    for (int i = 1; i <= bis; ++i)
        out.push_back(feld ? name + "(" + std::to_string(i) + ")" : name + std::to_string(i));
    return out;
}

std::vector<SchriftSteuer> satzBauen() {
    const Schrift fest{kFixedsys, kFesteGroesse, false};
    const Schrift courier{kCourierNew, 9.75f, false};
    const Schrift sansSerif{"Microsoft Sans Serif", 9.75f, false};
    std::vector<SchriftSteuer> satz;
    // Appends one entry per name in the order given, so SCHRIFT_SATZ keeps the order of the add
    // calls below; groesse only matters when groesseAus is empty.
    auto add = [&satz](Fenster fenster, const std::vector<std::string>& namen,
                       const Schrift& design, const char* dehnbar,
                       std::optional<Fenster> groesseAus, float groesse = 0) {
        for (const auto& n : namen)
            satz.push_back({fenster, n, design, dehnbar, groesseAus, groesse});
    };
    add(Picker, {"Text1", "List1"}, fest, kCourierNew, Picker);
    add(KarteSeite1, reihe("RichTextBox", 25, true), courier, kCourierNew, KarteSeite1);
    add(KarteSeite2, reihe("RichTextBox", 2, true), fest, kCourierNew, KarteSeite2);
    add(Suchmaske, reihe("Text", 16), fest, kCourierNew, Suchmaske);
    add(Listenmaske, {"List1", "List2", "Label1"}, fest, kCourierNew, Listenmaske);
    // These two follow no window's size: dehnbareGroesse returns 11 for them whatever
    // SCHRIFTGROESSE_FORM holds.
    add(Listenmaske, {"Label2", "Label7"}, fest, kCourierNew, std::nullopt, 11);
    add(Symptomlisten, {"Text1", "List1", "List2"}, fest, kCourierNew, Symptomlisten);
    add(Kartei, {"RichTextBox1", "RichTextBox2"}, fest, kCourierNew, Kartei);
    add(Gebuehren,
        {"Text1", "Text2", "Text3", "Text4", "Text6", "List1", "List2", "List3", "List4", "List5"},
        fest, kCourierNew, Gebuehren);
    add(Gebuehren, {"RichTextBox1"}, fest, kCourierNew,
        Kartei); // the invoice head at the patient card's size
    add(Druckerwahl, {"Text1", "List1"}, fest, kCourierNew, Druckerwahl);
    add(Hilfetext, {"RichTextBox1"}, fest, kCourierNew, Hilfetext);
    // The only entry made with a sans-serif face and switching to Arial; stufenBauen gives this
    // window no bold step.
    add(Serienbrief, {"RichTextBox1"}, sansSerif, kArial, Serienbrief);
    add(Krankheitskarte, reihe("RichTextBox", 12, true), fest, kCourierNew, Krankheitskarte);
    return satz;
}

// Each window's list here pairs with its entries in satzBauen; Listenmaske's includes Label2 and
// Label7, Gebuehren's its RichTextBox1, and Kartei and Serienbrief get no step.
std::vector<FettStufe> stufenBauen() {
    return {
        {Picker, 7245, 8730, {"Text1", "List1"}},
        {KarteSeite1, 10710, 14770, reihe("RichTextBox", 25, true)},
        {KarteSeite2, 10710, 14770, reihe("RichTextBox", 2, true)},
        {Suchmaske, 11055, 8615, reihe("Text", 16)},
        {Listenmaske, 9910, 14770, {"List1", "List2", "Label1", "Label2", "Label7"}},
        {Symptomlisten, 11055, 9522, {"Text1", "List1", "List2"}},
        {Gebuehren,
         10710,
         14770,
         {"Text1", "Text2", "Text3", "Text4", "Text6", "List1", "List2", "List3", "List4", "List5",
          "RichTextBox1"}},
        {Druckerwahl, 4695, 9840, {"Text1", "List1"}},
        {Hilfetext, 9525, 13680, {"RichTextBox1"}},
        {Krankheitskarte, 10710, 14770, reihe("RichTextBox", 12, true)},
    };
}

} // namespace

const std::vector<SchriftSteuer>& SCHRIFT_SATZ() {
    static const std::vector<SchriftSteuer> satz = satzBauen();
    return satz;
}

float dehnbareGroesse(const LayoutState& s, const SchriftSteuer& c) {
    // Example: a Suchmaske Text entry reads SCHRIFTGROESSE_FORM[5], 12 once FORMEN_MASS_WERTE has
    // run and 0 before; Gebuehren's RichTextBox1 reads Kartei's slot, 10.
    return c.groesseAus ? s.SCHRIFTGROESSE_FORM[nr(*c.groesseAus)] : c.groesse;
}

bool hatSchriftWechsel(Fenster n) {
    // Mahnwesen and Statistik are listed although the font set holds none of their controls.
    constexpr Fenster mitWechsel[] = {Picker,      KarteSeite1,    KarteSeite2, Suchmaske,
                                      Listenmaske, Symptomlisten,  Kartei,      Gebuehren,
                                      Druckerwahl, Hilfetext,      Mahnwesen,   Statistik,
                                      Serienbrief, Krankheitskarte};
    return std::find(std::begin(mitWechsel), std::end(mitWechsel), n) != std::end(mitWechsel);
}

const FettStufe* fettStufe(Fenster n) {
    static const std::vector<FettStufe> stufen = stufenBauen();
    // Finds the first step for window n by linear search; a window with no entry, such as Kartei
    // or Hauptmenue, gets nullptr.
    const auto it = std::find_if(stufen.begin(), stufen.end(),
                                 [n](const FettStufe& st) { return st.fenster == n; });
    return it == stufen.end() ? nullptr : &*it;
}

} // namespace velorin::layout
