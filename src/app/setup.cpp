/*
 * Holds the setup dialog's tables and rules. Each designed check box and margin box is tied to an
 * Options member through a pointer to member, and the tables are indexed by control number minus
 * one. Setup applies each control's change to the options at once and runs the click rules so that
 * paired boxes stay consistent. Before any change that re-lays a card mask, it asks the card flow
 * (v.ablauf()) whether the card gives up its edits. The step interfaces passed in show the visible
 * effects, and a family switch goes through TCM_HOM_WECHSEL.
 */
#include "app/setup.hpp"

#include "app/family.hpp"
#include "app/program.hpp"
#include "app/program_window_steps.hpp"
#include "app/startup.hpp"
#include "cards/card_steps.hpp"
#include "maintenance/update_window_steps.hpp"
#include "store/colours.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace velorin::app {

// p is bound to the Verbund's own program, so v and p always refer to the same Program.
Setup::Setup(Verbund& verbund, ProgrammSchritte& fenster, cards::KartenSchritte& karten,
             maintenance::UpdateFensterSchritte& update)
    : p(verbund.program), v(verbund), fenster(fenster), karten(karten), update(update) {}

using O = settings::Options;

// Each number must equal its position plus one, because checkBox and SETUP_ANZEIGEN index by it.
// Check28 has no option pointer, so every use of option must branch off 28 first. Check31 and
// Check32 share MODALITAETEN_3ZEILEN with Check32 inverted: with 31 ticked and 32 unticked, both
// mean 1.
const std::array<CheckBoxDesign, kCheckBoxCount> kCheckBoxes = {{
    {1, "Interaktive Hilfe", rgb(192, 192, 192), &O::HILFE_ANZEIGEN, false},
    {2, "PatRezept immer mit PatNamen drucken", rgb(255, 255, 192), &O::REZEPT_MIT_PATNAME, false},
    {3, "1. Daten-Seite (Drogen etc.) automatisch in Großschrift", rgb(255, 192, 255),
     &O::GROSSSCHRIFT, false},
    {4, "Hinter Komma oder Punkt automatisch Leerzeichen", rgb(255, 192, 255), &O::SATZZEICHEN_LEER,
     false},
    {5, "Abschlußlinie für Gebührenrechnung durchgehend", rgb(192, 255, 255), &O::ABSCHLUSSLINIE,
     false},
    {6, "PatNamen ÜBER anstatt unter PatRezeptur drucken", rgb(255, 255, 192), &O::PATNAME_OBEN,
     false},
    {7, "Rechnungen mit selbst erstelltem Briefkopf drucken", rgb(192, 255, 255),
     &O::RECHNUNG_BRIEFKOPF, false},
    {8, "", rgb(255, 192, 192), &O::TEXTSUCHE_FORTSETZEN, false},
    {9, "PatRezept mit Rp. und Datum drucken", rgb(255, 255, 192), &O::REZEPT_RP_DATUM, false},
    {10, "Fenster-Positionen und -Größen merken und speichern", rgb(255, 224, 192),
     &O::FENSTER_MERKEN, false},
    {11, "Modus für Windows 7 oder Vista aktivieren", rgb(128, 128, 255), &O::WIN7_MODUS, false},
    {12, "Feste Schrift für Bibliotheken - normale Bildschirmfenster", rgb(192, 255, 255),
     &O::FESTE_SCHRIFT, false},
    {13, "Textfeld zweite Datenseite hellgrau darstellen", rgb(192, 192, 255),
     &O::ZWEITE_SEITE_GRAU, false},
    {14, "Farbgestaltungsvariante", rgb(192, 192, 255), &O::FARB_VARIANTE, false},
    {15, "Rechnungen mit Zahlungsfrist 14 Tage drucken", rgb(192, 255, 255), &O::ZAHLUNGSFRIST,
     false},
    {16, "9. Textfeld in Karteikarte für Berufsbezeichnung nutzen", rgb(192, 192, 192),
     &O::BERUF_FELD, false},
    {17, "Patienten-Adresse auf der Rechnung in Courier New", rgb(192, 255, 255),
     &O::ADRESSE_COURIER, false},
    {18, "PatRezept mit selbst erstelltem  Rezeptkopf drucken", rgb(255, 255, 192),
     &O::REZEPTKOPF_EIGEN, false},
    {19, "Rechnung in Fettschrift drucken", rgb(192, 255, 255), &O::RECHNUNG_FETT, false},
    {20, "Wirkung in AYUR-Indikations-Stichwortliste übernehmen", rgb(192, 255, 192),
     &O::WIRKUNG_STICHWORT, false},
    {21, "Spracheinstellungen bei Programmende speichern", rgb(192, 192, 192),
     &O::SPRACHE_SPEICHERN, false},
    {22, "Schrift für REZEPTUR im PatRezept    1 Nr. größer", rgb(255, 255, 192),
     &O::REZEPTUR_GROESSER, false},
    {23, "Schrift für DOSIERUNG im PatRezept  1 Nr. größer", rgb(255, 255, 192),
     &O::DOSIERUNG_GROESSER, false},
    {24, "RechnungsNr bei Wahl von &Neue Rech um 1 erhöhen", rgb(192, 255, 255), &O::RECHNR_FEST,
     true},
    {25, "PatRezept ohne die Leerzeilen einer Rezeptur drucken", rgb(255, 255, 192),
     &O::OHNE_LEERZEILEN, false},
    {26, "Bei STD-Rezepturen Wirkung anstatt Herstellung", rgb(255, 192, 128), &O::STD_WIRKUNG,
     false},
    {27, "", rgb(255, 192, 128), &O::KOMPLEX_WIRKUNG, false},
    {28, "TCM- anstatt HOM-Datenbanken aktivieren", rgb(255, 192, 128), nullptr, false},
    {29, "", rgb(0, 192, 192), &O::AEHNLICHE_MITTEL, false},
    {30, "", rgb(0, 192, 192), &O::MASKE_KURZ, false},
    {31, "", rgb(0, 192, 192), &O::MODALITAETEN_3ZEILEN, false},
    {32, "", rgb(0, 192, 192), &O::MODALITAETEN_3ZEILEN, true},
    {33, "", rgb(0, 192, 192), &O::MODALITAETEN_STICHWORT, false},
    {34, "", rgb(0, 192, 192), &O::ZIFFERN_IGNORIEREN, false},
    {35, "", rgb(0, 192, 192), &O::KLAMMERN_IGNORIEREN, false},
}};

// Text6, row 2 of Frame2, holds RAND_OBEN_DATEN, the margin that text6LostFocus keeps from staying
// 0.
const std::array<MarginBoxDesign, 8> kMarginBoxes = {{
    {1, "Frame1", 1, "Label3", "PatientenRezept ", &O::RAND_LINKS_PATREZEPT, 2},
    {2, "Frame1", 2, "Label4", "", &O::RAND_LINKS_DATEN, 2},
    {3, "Frame1", 3, "Label5", "Kartei, Rechnungen ", &O::RAND_LINKS_KARTEI, 2},
    {4, "Frame2", 1, "Label6", "PatientenRezept ", &O::RAND_OBEN_PATREZEPT, 2},
    {5, "Frame2", 3, "Label7", "Rechnungen ", &O::RAND_OBEN_RECHNUNG, 2},
    {6, "Frame2", 2, "Label9", "", &O::RAND_OBEN_DATEN, 0},
    {7, "Frame1", 4, "Label10", "EntwicklungsRezept ", &O::RAND_LINKS_ENTWICKLUNG, 0},
    {8, "Frame2", 4, "Label11", "EntwicklungsRezept ", &O::RAND_OBEN_ENTWICKLUNG, 0},
}};

const CheckBoxDesign& checkBox(int number) {
    // at() throws std::out_of_range for a number outside 1 to 35. A number of 0 wraps to a huge
    // size_t and throws as well.
    return kCheckBoxes.at(static_cast<std::size_t>(number - 1));
}

const MarginBoxDesign& marginBox(int number) {
    return kMarginBoxes.at(static_cast<std::size_t>(number - 1));
}

// Blanks and a '+' are skipped by hand because from_chars accepts neither. Only the span of digits
// with at most one '.' is handed on. Example: " -7.5mm" skips the blank, notes the sign, scans
// "7.5" and returns -7.5.
float randWert(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    // The sign is kept apart and applied at the end, because the span handed to from_chars begins
    // after it.
    const bool minus = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t start = i;
    bool point = false;
    while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || (text[i] == '.' && !point))) {
        point = point || text[i] == '.';
        ++i;
    }
    double value = 0;
    // An empty span, such as "" or "abc", or a lone "." makes from_chars report an error, and the
    // result is 0.
    if (std::from_chars(text.data() + start, text.data() + i, value).ec != std::errc{}) return 0;
    // The sign is already stripped, so this one test catches values too large for a float in
    // either direction and gives 0 instead of an infinite float.
    if (value > std::numeric_limits<float>::max()) return 0;
    return static_cast<float>(minus ? -value : value);
}

std::string randText(float value) {
    // Zero, negative zero, infinity and NaN all show as "0".
    if (value == 0 || !std::isfinite(value)) return "0";
    // The shortest decimal text that reads back as the same value.
    char buf[64];
    // Fixed format without a precision never gives exponent notation, so 10 prints as "10" and 7.5
    // as "7.5". Even the largest float has 39 digits in this form, which fits the buffer.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

namespace {

constexpr std::uint32_t kSchwarz = store::kSchwarz;
using store::kBlau;

// A family-dependent check box: its text colour and caption in the PHYTO/HOM family and in
// the AYURVEDA/TCM family.
struct FamilienText {
    // The CheckN number that the caption and colour apply to.
    int box;
    std::uint32_t farbeHom, farbeTcm;
    const char* textHom;
    const char* textTcm;
};

// SETUP_TEXTE passes these on in this order. The first text and colour serve PHYTO and HOM, the
// second every other set.
const FamilienText kFamilienTexte[] = {
    {8, kSchwarz, kSchwarz, "Textsuche nach Umschalten auf HOM, Phyto fortsetzen",
     "Textsuche nach Umschalten auf TCM, AYUR fortsetzen"},
    {21, kBlau, kBlau, "Spracheinstellungen bei Programmende speichern",
     "Spracheinstellungen bei Programmende speichern"},
    {27, kBlau, kBlau, "Bei Komplexmittel Wirkung anstatt Herstellung",
     "Bei TCM-Rezepturen Wirkung anstatt Herstellung"},
    {28, kSchwarz, kSchwarz, "TCM- anstatt HOM-Datenbanken aktivieren",
     "TCM- anstatt HOM-Datenbanken aktivieren"},
    {29, kSchwarz, kBlau, "Probatus in HOM-Maske mit nur einer Bildschirmzeile",
     "Kombination anstatt Synergeten in TCM-Drogen-Maske"},
    {30, kSchwarz, kSchwarz, "HOM-Maske ohne Organspezifität, Probatus etc.",
     "TCM-Drogen-Maske ohne Kombination bzw. Synergeten"},
    {31, kBlau, kBlau, "Modalitäten in HOM-Maske mit 3 Bildschirmzeilen",
     "Wirkung in TCM-Drogen-Maske mit 3 Bildschirmzeilen"},
    {32, kSchwarz, kSchwarz, "Modalitäten in HOM-Maske mit 4 Bildschirmzeilen",
     "Wirkung in TCM-Drogen-Maske mit 4 Bildschirmzeilen"},
    {33, kSchwarz, kBlau, "Modalitäten in Indikations-Stichwortliste übernehmen",
     "Wirkung in TCM-Indikations-Stichwortliste übernehmen"},
    {34, kBlau, kBlau, "0-99 .. für HOM-Indikations-Stichwortliste ignorieren",
     "0-99 .. für TCM-Indikations-Stichwortliste ignorieren"},
    {35, kBlau, kBlau, "( )  > / =  für HOM-Indikations-Stichwortliste ignorieren",
     "( )  > / =  für TCM-Indikations-Stichwortliste ignorieren"},
};

} // namespace

SetupTexte SETUP_TEXTE(store::DbSet set) {
    SetupTexte t;
    const bool hom = set == store::DbSet::Hom;
    t.Label4 = hom ? "Einzlm, Kompl, Arzn " : "Drog, Rezep, Arzn ";
    t.Label9 = hom ? "Einzlm, Kompl, Kartei " : "Drog, Rezep, Kartei ";
    // Only HOM picks the margin labels, while the box captions take the HOM texts for PHYTO as
    // well.
    const bool phytoHom = set == store::DbSet::Phyto || hom;
    for (const FamilienText& f : kFamilienTexte)
        t.boxes.push_back(
            {f.box, phytoHom ? f.textHom : f.textTcm, phytoHom ? f.farbeHom : f.farbeTcm});
    return t;
}

void Setup::oeffnen() {
    // The clock yields between showing the tabs and writing the name languages. The controls are
    // filled from the options only after the write.
    fenster.setupZeigen();
    p.common.clock->yield();
    settings::SPRACHE_SCHREIBEN(p.db, p.options, p.common);
    fenster.setupAnzeigen(SETUP_ANZEIGEN());
}

SetupTexte Setup::SETUP_TEXTE() const {
    return app::SETUP_TEXTE(store::dbSet(p.db));
}

namespace {

// Box n's option follows its new state, and the box it pairs with follows in turn; returns
// that second box.
std::vector<BoxState> klickRegel(Program& p, int box, bool ticked) {
    // Writes ticked XOR inverted as 1 or 0, so ticking inverted Check24 writes 0. It must never
    // run for Check28, whose option pointer is null; klick and SETUP_ANZEIGEN both branch off 28
    // first.
    auto setzen = [&p](int n, bool t) {
        const CheckBoxDesign& b = checkBox(n);
        p.options.*b.option = t != b.inverted ? 1 : 0;
    };
    setzen(box, ticked);
    // The pairs: ZWEITE_SEITE_GRAU needs FARB_VARIANTE; Check31 and Check32 exclude each other.
    std::optional<BoxState> folge;
    // Example: ticking 13 also ticks 14, and unticking 14 also unticks 13, while unticking 13 or
    // ticking 14 sets nothing else. Either of 31 and 32 always sets the other to the opposite
    // state.
    if (box == 13 && ticked) folge = BoxState{14, true};
    if (box == 14 && !ticked) folge = BoxState{13, false};
    if (box == 31) folge = BoxState{32, !ticked};
    if (box == 32) folge = BoxState{31, !ticked};
    // Boxes without a pair return an empty list and set only their own option.
    if (!folge) return {};
    setzen(folge->box, folge->ticked);
    return {*folge};
}

} // namespace

SetupAnzeige Setup::SETUP_ANZEIGEN() {
    return app::SETUP_ANZEIGEN(p);
}

SetupAnzeige SETUP_ANZEIGEN(Program& p) {
    SetupAnzeige a;
    for (const MarginBoxDesign& m : kMarginBoxes)
        a.text[static_cast<std::size_t>(m.number)] = randText(p.options.*m.margin);
    for (const CheckBoxDesign& b : kCheckBoxes) {
        const auto n = static_cast<std::size_t>(b.number);
        if (b.number == kFamilienBox) {
            // Check28 shows TCM_OPTION rather than an option of its own.
            a.tick[n] = p.db.TCM_OPTION == 1;
            continue;
        }
        // Each box is set by its option as that stands now, after the boxes before it.
        const std::int16_t value = p.options.*b.option;
        a.tick[n] = b.inverted ? value == 0 : value == 1;
        for (const BoxState& s : klickRegel(p, b.number, a.tick[n]))
            a.tick[static_cast<std::size_t>(s.box)] = s.ticked;
    }
    // Check28 can be used only while TCM_AUSGABE is 1.
    a.check28Enabled = TCM_AUSGABE == 1;
    return a;
}

namespace {

// The boxes whose option re-lays a card mask.
bool maskenBox(int box) {
    // These are the same boxes for which mouseUp re-lays a mask.
    switch (box) {
    case 13:
    case 14:
    case 26:
    case 27:
    case 29:
    case 30:
    case 31:
    case 32:
        return true;
    default:
        return false;
    }
}

} // namespace

std::vector<BoxState> Setup::klick(int box, bool ticked) {
    if (box == kFamilienBox) {
        // A switch that did not happen shows the family in force again.
        if (!familieGeaendert(ticked)) return {{kFamilienBox, p.db.TCM_OPTION == 1}};
        return {};
    }
    // A mask option is offered the card's edits first: a card that keeps them keeps its mask,
    // and the box shows the option unchanged.
    if (maskenBox(box) && !v.ablauf().kartenFragen(true, false)) return {{box, !ticked}};
    return klickRegel(p, box, ticked);
}

bool Setup::familieGeaendert(bool ticked) {
    auto& db = p.db;
    const std::int16_t familie = ticked ? 1 : 0;
    // Ticking towards the family already in force counts as done, with no question and no switch.
    if (db.TCM_OPTION == familie) return true;
    // The dialog is not modal: a card opened meanwhile is offered for saving while the file
    // names are still those of its family.
    if (!v.ablauf().kartenFragen(true, true)) return false;
    db.TCM_OPTION = familie;
    // A switch back to family 0 also clears NUT_OPTION.
    if (familie == 0) db.NUT_OPTION = 0;
    // The switch runs only once TCM_OPTION holds the new family. The update status follows, and
    // both remembered record numbers are reset to 2 last.
    TCM_HOM_WECHSEL(v, fenster, karten);
    update.statusZeigen();
    db.SATZNR_AYUR = 2;
    db.SATZNR_TCM = 2;
    return true;
}

void Setup::maskeNeu(std::int16_t dbArt) {
    // The option's kind lays its mask; the kind in force stays, and where it is a library
    // kind of its own, the card (or the next card of the picker shown) gets its own mask back.
    const std::int16_t inKraft = p.db.DB_ART;
    // DB_ART is changed only around this call so that kartenmaskeWaehlen lays the option's kind,
    // then it is restored at once.
    p.db.DB_ART = dbArt;
    fenster.kartenmaskeWaehlen();
    p.db.DB_ART = inKraft;
    if (inKraft != dbArt && inKraft >= store::kDrogen && inKraft <= store::kArzneimittel)
        fenster.kartenmaskeWaehlen();
}

void Setup::mouseUp(int box, bool form1Normal) {
    // A release without a click re-lays the mask too; after a click the question was asked.
    if (maskenBox(box) && !v.ablauf().kartenFragen(true, false)) return;
    switch (box) {
    case 11:
        // On a minimised or maximised main window, Check11 only brings the window back to normal.
        // The Windows 7 size, captions and page-1 size follow only when the window is already
        // normal.
        if (!form1Normal) {
            fenster.hauptfensterNormal();
            return;
        }
        fenster.hauptfensterWin7Groesse();
        fenster.familieBeschriften(FAMILIE_BESCHRIFTEN(p));
        fenster.seite1GroesseSetzen();
        return;
    case 12:
        // The click has already written FESTE_SCHRIFT, so this reads the box's new state.
        if (p.options.FESTE_SCHRIFT == 1) {
            fenster.schriftFest();
            fenster.listenmaskeGroesseSetzen();
            // The card pages count as not enlarged.
            p.layout.FENSTER_GEDEHNT = 0;
        } else {
            // Scalable mode reads the stored sizes before it switches the font. The clock then
            // yields before the list screen is sized.
            fenster.groessenLesen();
            fenster.schriftDehnbar();
            p.common.clock->yield();
            fenster.listenmaskeGroesseSetzen();
        }
        return;
    case 13:
    case 14:
        // Check13 and Check14 re-lay the drug mask and then also the fixed field colours.
        maskeNeu(store::kDrogen);
        fenster.feldfarbenSetzen();
        return;
    case 16:
        fenster.berufLabelSetzen();
        return;
    case 26:
    case 27:
        maskeNeu(store::kRezepturen);
        return;
    case 29:
    case 30:
    case 31:
    case 32:
        maskeNeu(store::kDrogen);
        return;
    default:
        return;
    }
}

void Setup::randGeaendert(int box, std::string_view text) {
    // marginBox throws for a number outside 1 to 8. A text with no leading number stores 0.
    p.options.*marginBox(box).margin = randWert(text);
}

std::optional<std::string> Setup::text6LostFocus() {
    // Any non-zero top margin, negative included, is left as it is and nothing is shown.
    if (p.options.RAND_OBEN_DATEN != 0) return std::nullopt;
    p.options.RAND_OBEN_DATEN = 10;
    return "10";
}

void Setup::neuLegen() {
    // Both closing buttons re-lay the colour scheme, the card mask and the field colours, in this
    // order.
    fenster.farbschemaSetzen();
    fenster.kartenmaskeWaehlen();
    fenster.feldfarbenSetzen();
}

void Setup::verbergen() {
    fenster.setupVerbergen();
    p.common.clock->yield();
}

void Setup::SET_ABBRECHEN() {
    // The options that the boxes changed stay in force in memory; only SET_SPEICHERN writes them
    // to the file.
    neuLegen();
    verbergen();
}

void Setup::SET_SPEICHERN() {
    neuLegen();
    // A failed write is shown by the error exit; the dialog closes all the same.
    settings::USER_DEF_SCHREIBEN(p.db, p.options, p.common);
    verbergen();
}

} // namespace velorin::app
