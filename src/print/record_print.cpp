#include "print/record_print.hpp"

#include "print/text_wrap.hpp"
#include "store/print_form.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <cassert>
#include <string_view>
#include <utility>

namespace velorin::print {

namespace {

// Builds a field section: groups of a label row and continuation rows under a blank label of
// the same width, and empty lines.
class Zeilen {
  public:
    explicit Zeilen(std::size_t breite) : breite_(breite) {}

    // The label with field von, then one continuation row for each field after it up to bis.
    Zeilen& gruppe(std::string_view label, int von, int bis = 0) {
        assert(label.size() == breite_);
        zeilen_.push_back({std::string(label), von});
        return weiter(von + 1, bis);
    }
    Zeilen& weiter(int von, int bis) {
        for (int k = von; k <= bis; ++k)
            zeilen_.push_back({std::string(breite_, ' '), k});
        return *this;
    }
    Zeilen& leer(int anzahl = 1) {
        for (int i = 0; i < anzahl; ++i)
            zeilen_.push_back({});
        return *this;
    }

    Datensatzlayout layout(double wertAbstand) && {
        return {std::move(zeilen_), wertAbstand, 27, 92, {}};
    }

  private:
    std::size_t breite_;
    std::vector<Feldzeile> zeilen_;
};

// The last field of the modalities (single remedies) or the action (drugs, nutriments): three
// screen lines end at field 11, four at field 12.
int letztesModalitaetenFeld(const settings::Options& o) {
    return o.MODALITAETEN_3ZEILEN == 1 ? 11 : 12;
}

// The short masks run the clinical or application rows on to field 24.
int letztesAnwendungsFeld(const settings::Options& o) {
    return o.MASKE_KURZ == 1 ? 24 : 19;
}

std::string utf8(std::string_view cp1252) {
    return store::cp1252ToUtf8(cp1252);
}

} // namespace

void feldbereichBeginnen(Printer& p, double oben) {
    p.setCurrentY(std::max(oben, p.currentY()));
}

Datensatzlayout drogenLayout(const store::Kartenart& satz, const settings::Options& o) {
    Zeilen z(11);
    z.gruppe("  DROGENBEZ", 1).leer().gruppe(" DROGE(lat)", 3).leer().gruppe("      STAMM", 2);
    z.leer().gruppe("    FAMILIE", 4).leer().gruppe("   SYNONYME", 26).leer();
    z.gruppe("  ENERGETIK", 5).leer().gruppe("  CONTRAIND", 6, 7);
    if (satz.familie == 1) { // TCM
        const int m = letztesModalitaetenFeld(o);
        z.weiter(8, 8).leer().gruppe("    WIRKUNG", 9, m).leer();
        z.gruppe("  ANWENDUNG", m + 1, letztesAnwendungsFeld(o));
        if (o.MASKE_KURZ != 1)
            z.leer().gruppe(o.AEHNLICHE_MITTEL == 1 ? "KOMBINATION" : " SYNERGETEN", 20, 24);
        z.leer().gruppe("  DOSIERUNG", 25).leer(2);
    } else { // PHYTO and AYURVEDA: no empty line after the contraindications
        z.gruppe("  ANWENDUNG", 8, 15).leer().gruppe("    WIRKUNG", 16, 18).leer();
        z.gruppe("     GEWEBE", 19).leer().gruppe("    SYSTEME", 20).leer();
        z.gruppe(" CH.ANALYSE", 21, 23).leer().gruppe(" SYNERGETEN", 24).leer();
        z.gruppe("ZUBEREITUNG", 25).leer(2);
    }
    return std::move(z).layout(26);
}

Datensatzlayout homLayout(const settings::Options& o) {
    const int m = letztesModalitaetenFeld(o);
    Zeilen z(11);
    z.gruppe("  NAME (dt)", 1).leer().gruppe("  MITTELBEZ", 3).leer().gruppe("WSCHFT.NAME", 2);
    z.leer().gruppe("SUBST/DROGE", 4).leer().gruppe("   SYNONYME", 26).leer();
    z.gruppe("THEM.SYMBOL", 5).leer().gruppe("      CAUSA", 6, 7).leer();
    z.gruppe(" SEITE+ZEIT", 8).leer().gruppe("MODALIT\xC4TEN", 9, m).leer();
    z.gruppe("     KLINIK", m + 1, letztesAnwendungsFeld(o)).leer();
    if (o.MASKE_KURZ == 1) {
        z.gruppe(" ANTIDOT.BY", 25).leer();
    } else if (o.AEHNLICHE_MITTEL == 1) {
        z.gruppe("  VERLANGEN", 20).leer().gruppe("  ABNEIGUNG", 21).leer();
        z.gruppe("  ORGANSPEZ", 22, 23).leer().gruppe("   PROBATUS", 24).leer();
        z.gruppe(" ANTIDOT.BY", 25).leer();
    } else {
        z.gruppe("  ORGANSPEZ", 20, 21).leer().gruppe("   PROBATUS", 22, 23).leer();
        z.gruppe("  ABNEIGUNG", 24).leer().gruppe("  VERLANGEN", 25).leer();
    }
    z.leer(); // the field section ends with two empty lines
    return std::move(z).layout(26);
}

Datensatzlayout nutrimentLayout(const settings::Options& o) {
    const int m = letztesModalitaetenFeld(o);
    Zeilen z(11);
    z.gruppe(" NUTRIM.BEZ", 1).leer().gruppe(" DROGE(lat)", 3).leer().gruppe("WSCHFT.NAME", 2);
    z.leer().gruppe("    FAMILIE", 4).leer().gruppe("   SYNONYME", 26).leer();
    z.gruppe("  ENERGETIK", 5).leer().gruppe("  CONTRAIND", 6, 8).leer();
    z.gruppe("    WIRKUNG", 9, m).leer().gruppe("  ANWENDUNG", m + 1, letztesAnwendungsFeld(o));
    z.leer();
    if (o.MASKE_KURZ != 1)
        z.gruppe(o.AEHNLICHE_MITTEL == 1 ? " CH.ANALYSE" : "KOMBINATION", 20, 24).leer();
    z.gruppe("ZUBEREITUNG", 25).leer(2);
    return std::move(z).layout(26);
}

Datensatzlayout rezepturLayout(const store::Kartenart& satz, const settings::Options& o,
                               std::int16_t komplexSatz) {
    // The first label goes by the set alone: HOM names complexes.
    const bool hom = satz.tcmOption == 0 && satz.familie == 1;
    // Fields 22 to 25: a complex, or any recipe of the second set of a family or of the
    // NUTRIMENTE set, follows KOMPLEX_WIRKUNG; the other recipes STD_WIRKUNG.
    const bool komplex = komplexSatz == 1 || satz.familie == 1 || satz.nutOption == 1;
    const bool wirkung = (komplex ? o.KOMPLEX_WIRKUNG : o.STD_WIRKUNG) == 1;
    Zeilen z(11);
    z.gruppe(hom ? " KOMPLEXBEZ" : "REZEPTURBEZ", 1).leer().gruppe("    URHEBER", 3).leer();
    z.gruppe("   DAR.FORM", 2).leer().gruppe("   PAT.INFO", 4).leer();
    z.gruppe("   SYNONYME", 26).leer().gruppe("  DOSIERUNG", 5).leer();
    z.gruppe("  CONTRAIND", 6, 7).leer().gruppe("   REZEPTUR", 8, 18).leer();
    z.gruppe("  ANWENDUNG", 19, 21).leer();
    z.gruppe(wirkung ? "    WIRKUNG" : "HERSTELLUNG", 22, 25).leer(2);
    return std::move(z).layout(26);
}

Datensatzlayout arzneimittelLayout() {
    Zeilen z(10);
    z.gruppe("      NAME", 1).leer().gruppe("HERSTELLER", 3).leer().gruppe("  DAR.FORM", 2);
    z.leer().gruppe("PACKUNG.GR", 4).leer().gruppe("  SYNONYME", 26).leer();
    z.gruppe(" DOSIERUNG", 5).leer().gruppe(" CONTRAIND", 6, 7).leer();
    z.gruppe("  REZEPTUR", 8, 15).leer().gruppe("   WIRKUNG", 16, 18).leer();
    z.gruppe(" ANWENDUNG", 19, 25).leer(2);
    return std::move(z).layout(24);
}

Datensatzlayout krankheitLayout() {
    Zeilen z(12);
    z.gruppe("   KRANKHEIT", 1).leer().gruppe("  LATEIN.BEZ", 3).leer();
    z.gruppe("    SYNONYME", 2).leer().gruppe("   KATEGORIE", 4).leer();
    z.gruppe("BTR.BEREICHE", 5).leer(2).gruppe("    SYMPTOME", 6, 7).leer(2);
    z.gruppe("    URSACHEN", 8, 9).leer(2).gruppe("        CAVE", 10, 11).leer(3);
    Datensatzlayout layout = std::move(z).layout(28);
    layout.langtextFeld = store::KRANKHEIT_FELDER;
    layout.umbruchBreite = 80;
    layout.ueberschrift = "T H E R A P I E";
    return layout;
}

void seitenweiseDrucken(Printer& p, const std::vector<std::string>& zeilen, double links,
                        const std::string& kopf, const std::function<void()>& vorZeile) {
    for (const std::string& zeile : zeilen) {
        if (vorZeile) vorZeile();
        if (static_cast<float>(p.currentY()) >= kSeitenende) {
            p.newPage();
            p.setCurrentX(links);
            p.setCurrentY(kKopfzeileY);
            p.print(kopf + store::printInteger(p.page()));
            p.setCurrentY(kTextNachKopfY);
        }
        p.setCurrentX(links);
        p.print(utf8(ohneZeilenende(zeile)));
    }
}

bool Datensatzdruck::DRUCKBEFEHL() {
    // The PDF file is named after the card's record, as its first name box shows it.
    records_.eingabenHolen();
    const std::string& name = store::kartenSatz(*db_, karte_).feld(1);
    return druck_->DRUCKLAUF(utf8(store::trimBlanks(name)), [this] { DATENSATZ_DRUCKEN(); });
}

void Datensatzdruck::DATENSATZ_DRUCKEN() {
    if (karte_ == store::Karte::Krankheitskarte) {
        records_.KRANKHEIT_AUS_MASKE();
        DRUCK_KRANKHEIT();
        return;
    }
    records_.FELDER_AUS_MASKE();
    const store::Kartenart s = satz();
    switch (s.dbArt) {
    case store::kDrogen:
        if (s.tcmOption == 0 && s.familie == 1)
            DRUCK_HOM();
        else if (s.tcmOption != 0 && s.nutOption != 0 && s.familie != 1)
            DRUCK_NUTRIMENT();
        else
            DRUCK_DROGE();
        break;
    case store::kRezepturen:
        DRUCK_REZEPTUR();
        break;
    case store::kArzneimittel:
        DRUCK_ARZNEIMITTEL();
        break;
    default:
        break; // no record print for any other kind
    }
}

std::string Datensatzdruck::namensfeld(std::int16_t sprache) {
    // NAMEN_SPRACHE is the name language of the kind in force; another kind's stays.
    if (store::inKraft(*db_, satz())) db_->NAMEN_SPRACHE = sprache;
    return db_->datensatzkarte.feld(sprache == 0 ? 1 : 3);
}

void Datensatzdruck::DRUCK_DROGE() {
    const store::Kartenart s = satz();
    drucken(drogenLayout(s, *options_),
            namensfeld(s.familie == 1 ? options_->SPRACHE_HOM : options_->SPRACHE_DROGEN));
}

void Datensatzdruck::DRUCK_HOM() {
    drucken(homLayout(*options_), namensfeld(options_->SPRACHE_HOM));
}

void Datensatzdruck::DRUCK_NUTRIMENT() {
    // Only side 0 has a stored language of its own; on any other the one in force stays.
    drucken(nutrimentLayout(*options_),
            namensfeld(satz().familie == 0 ? options_->SPRACHE_DROGEN : db_->NAMEN_SPRACHE));
}

void Datensatzdruck::DRUCK_REZEPTUR() {
    drucken(rezepturLayout(satz(), *options_, werte_.KOMPLEX_SATZ), db_->datensatzkarte.feld(1));
}

void Datensatzdruck::DRUCK_ARZNEIMITTEL() {
    drucken(arzneimittelLayout(), db_->datensatzkarte.feld(1));
}

void Datensatzdruck::DRUCK_KRANKHEIT() {
    drucken(krankheitLayout(), db_->krankheitskarte.feld(1));
}

void Datensatzdruck::drucken(const Datensatzlayout& layout, const std::string& kopfName) {
    Printer& p = druck_->printer;
    const store::Felder& feld = db_->FELD;
    const double links = options_->RAND_LINKS_DATEN;

    // A blank line at the printer's initial position and unit begins the document.
    p.print(" ");
    p.setScaleMode(kMillimetres);
    p.font = {"Courier New", 9, false, false};
    p.setCurrentX(links);
    p.setCurrentY(0);
    p.print(utf8(werte_.PROGRAMM_TITEL));

    // The field section: every row, empty or not, and no page break; it never starts above
    // the line below the title, whatever the top margin.
    feldbereichBeginnen(p, options_->RAND_OBEN_DATEN);
    for (const Feldzeile& zeile : layout.zeilen) {
        if (zeile.feld == 0) {
            p.print("");
            continue;
        }
        p.setCurrentX(links);
        p.print(utf8(zeile.label), false);
        p.setCurrentX(links + layout.wertAbstand);
        p.print(utf8(feld[zeile.feld]));
    }
    if (!layout.ueberschrift.empty()) {
        p.setCurrentX(links);
        p.font.underline = true;
        p.print(utf8(layout.ueberschrift));
        p.font.underline = false;
        p.print("");
        p.print("");
    }

    // The long text, wrapped; a line at the page end goes to a new page under a header.
    seitenweiseDrucken(p, umbrechen(feld[layout.langtextFeld], layout.umbruchBreite), links,
                       utf8(store::trimBlanks(kopfName)) + " - Seite ");

    druck_->DRUCKER_ZURUECK();
    p.endDoc();
}

} // namespace velorin::print
