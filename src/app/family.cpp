/*
 * Builds what the windows show for the active set family and runs the switch between families.
 * Fixed tables, one row per DbSet, hold the words of the main menu, the search screen and the
 * update window; FAMILIE_BESCHRIFTEN picks the rows for a set and gathers them into one
 * Familienbeschriftung, adding the about text and the set-switch caption. The field colours and
 * the start picture are returned as data for the windows to apply. TCM_HOM_WECHSEL works through a
 * fixed sequence over the program's database, options and windows. An exception derived from
 * std::exception stops it at that step and goes to the common error message.
 */
#include "app/family.hpp"

#include "app/program.hpp"
#include "app/program_window_steps.hpp"
#include "app/setup.hpp"
#include "billing/number_files.hpp"
#include "cards/card_steps.hpp"
#include "search/keyword_files.hpp"
#include "settings/settings.hpp"
#include "store/colours.hpp"
#include "store/common.hpp"
#include "store/files.hpp"

#include <string_view>

namespace velorin::app {

using store::DbSet;

namespace {

// The words of each set, in the order of DbSet: PHYTO, HOM, AYURVEDA, TCM, NUTRIMENTE and TCM
// beside NUTRIMENTE.
struct MenuWords {
    const char* drogen; // first menu, sort and index entries of kind 1
    int blanks;         // before the first menu title
    int blanksWin7;     // the same with WIN7_MODUS on
    const char* rezept; // second menu, sort and index entries of kind 2
};
// The rows must stay in DbSet order, one per value, because index(set) reads them directly.
// Example: Hom, value 1, gives "&Einzelmittel" with 15 or 5 blanks and "&Komplexe".
constexpr MenuWords kMenu[] = {
    {"&Drogen", 16, 6, "&Rezepturen"},     {"&Einzelmittel", 15, 5, "&Komplexe"},
    {"&Drogen", 16, 6, "&Rezepturen"},     {"&Drogen", 16, 6, "&Rezepturen"},
    {"&Nutrimente", 13, 2, "&Rezepturen"}, {"&Drogen", 16, 6, "&Rezepturen"},
};

// The search screen's kind panels and SSPanel6.
struct SearchWords {
    const char* panel1;
    const char* panel2;
    const char* panel6;
};
// This table is in the same DbSet order as kMenu. The Nutrimente row pairs "Nutrimente" with
// "TCM-Rezepturen" for kind 2.
constexpr SearchWords kSuche[] = {
    {"Drogen", "Rezepturen", "Contraind"},         {"Einzelmittel", "Komplexe", "Causa"},
    {"Drogen", "Rezepturen", "Contraind"},         {"TCM-Drogen", "TCM-Rezepturen", "Contraind"},
    {"Nutrimente", "TCM-Rezepturen", "Contraind"}, {"TCM-Drogen", "TCM-Rezepturen", "Contraind"},
};

// The update window's kind-1 and kind-2 columns and its set panels.
struct UpdateWords {
    const char* art1;
    const char* art2;
    const char* panel17;
    const char* panel18;
};
// The first two columns carry the access-key sign, which statusRahmen strips for the frame header.
// panel17 and panel18 name the two sides of the family.
constexpr UpdateWords kUpdate[] = {
    {"&Drogen", "&Rezepturen", "&PHYTO", "&H O M"},
    {"&Einzelmittel", "&Komplexmittel", "&PHYTO", "&H O M"},
    {"&Drogen", "&Rezepturen", "&AYURVEDA", "&T C M"},
    {"&Drogen", "&Rezepturen", "&AYURVEDA", "&T C M"},
    {"&Nutrimente", "&Rezepturen", "&Nutrimente", "&Drogen"},
    {"&Drogen", "&Rezepturen", "&Nutrimente", "&Drogen"},
};

// DbSet's value is used directly as the row number. The static_assert fails the build if the last
// DbSet value is no longer 5, which ties the enum to the six-row tables.
std::size_t index(DbSet set) {
    static_assert(static_cast<int>(DbSet::TcmBesideNutrimente) == 5);
    return static_cast<std::size_t>(set);
}

// A panel caption without its access-key sign.
std::string ohneZugriffstaste(std::string_view caption) {
    // Only one leading '&' is dropped. For example, "&Drogen" becomes "Drogen", and "Drogen" stays
    // unchanged.
    return std::string(caption.substr(caption.front() == '&' ? 1 : 0));
}

// Picks the about text that names homeopathy as well as phytotherapy.
bool phytoHomFamily(DbSet set) {
    return set == DbSet::Phyto || set == DbSet::Hom;
}

// Writes word into line so that it begins at column (counted from 1).
void setzeSpalte(std::string& line, std::size_t column, std::string_view word) {
    // replace overwrites exactly word.size() characters, so a word that fits keeps the line's
    // length. Column 9 writes from index 8.
    line.replace(column - 1, word.size(), word);
}

// The status frame's header: the four column titles over the status boxes of the four kinds.
std::string statusRahmen(const UpdateWords& w) {
    // The header is 166 blanks wide, with titles at columns 9, 53, 103 and 155. For example,
    // "Krankheiten" (11 characters) at column 155 ends at column 165, inside the line.
    std::string line(166, ' ');
    setzeSpalte(line, 9, "UPD-Status " + ohneZugriffstaste(w.art1));
    setzeSpalte(line, 53, ohneZugriffstaste(w.art2));
    setzeSpalte(line, 103, "Arzneimittel");
    setzeSpalte(line, 155, "Krankheiten");
    return line;
}

std::string infoText(DbSet set) {
    const char* erste =
        phytoHomFamily(set)
            ? "Repertorium der Homöopathie und Phytotherapie mit Praxisverwaltung "
              "für Heilpraktiker"
            : "Repertorium der Phytotherapie mit Praxisverwaltung für Heilpraktiker";
    // The lines end in CR LF. The text starts with an empty line, then the program title, a blank
    // line and the two-line description.
    return "\r\n" + programmTitel() + "\r\n\r\n" + erste + "\r\nund naturheilkundige Ärzte";
}

using store::kGrau;
using store::kHellgelb;
using store::kHellgrau;
using store::kHellgruen;
using store::kTuerkis;
using store::kWeiss;

// Each entry has a window, a control, a back colour and an optional fore colour. Only Form19's
// SSPanel1 sets a fore colour. The entry with an empty control colours Form18 itself.
const FeldFarbe kFeldFarben[] = {
    {"Form4", "Text5", kTuerkis, {}},
    {"Form4", "Text4", kHellgruen, {}},
    {"Form4", "RichTextBox(2)", kHellgruen, {}},
    {"Form6", "Text2", kHellgelb, {}},
    {"Form6", "Text3", kHellgelb, {}},
    {"Form6", "Label1", kHellgelb, {}},
    {"Form6", "Label2", kHellgelb, {}},
    {"Form9", "Label11", kHellgelb, {}},
    {"Form9", "Label13", kHellgelb, {}},
    {"Form9", "Text1", kHellgrau, {}},
    {"Form9", "Text2", kHellgrau, {}},
    {"Form9", "Text3", kHellgrau, {}},
    {"Form9", "Text4", kHellgrau, {}},
    {"Form9", "Text5", kHellgrau, {}},
    {"Form9", "Text6", kHellgrau, {}},
    {"Form9", "Text7", kHellgrau, {}},
    {"Form9", "Text8", kHellgrau, {}},
    {"Form9", "Text9", kHellgrau, {}},
    {"Form9", "Text10", kHellgrau, {}},
    {"Form9", "Text13", kHellgrau, {}},
    {"Form9", "Text14", kHellgrau, {}},
    {"Form9", "Text11", kHellgelb, {}},
    {"Form9", "Text12", kHellgelb, {}},
    {"Form10", "List4", kTuerkis, {}},
    {"Form18", "RichTextBox(1)", kHellgrau, {}},
    {"Form18", "RichTextBox(2)", kHellgrau, {}},
    {"Form18", "RichTextBox(3)", kHellgrau, {}},
    {"Form18", "RichTextBox(4)", kHellgrau, {}},
    {"Form18", "RichTextBox(5)", kHellgrau, {}},
    {"Form18", "RichTextBox(8)", kHellgrau, {}},
    {"Form18", "RichTextBox(9)", kHellgrau, {}},
    {"Form18", "RichTextBox(6)", kWeiss, {}},
    {"Form18", "RichTextBox(7)", kWeiss, {}},
    {"Form18", "RichTextBox(10)", kHellgelb, {}},
    {"Form18", "RichTextBox(11)", kHellgelb, {}},
    {"Form18", "Label1", kHellgrau, {}},
    {"Form18", "Label2", kHellgrau, {}},
    {"Form18", "Label3", kHellgrau, {}},
    {"Form18", "Label4", kHellgrau, {}},
    {"Form18", "Label5", kHellgrau, {}},
    {"Form18", "Label7", kHellgrau, {}},
    {"Form18", "Label6", kWeiss, {}},
    {"Form18", "Label8", kHellgelb, {}},
    {"Form18", "Label9", kGrau, {}},
    {"Form18", "", kGrau, {}},
    {"Form18", "Text26", kGrau, {}},
    {"Form19", "SSPanel1", kHellgruen, store::kDunkelblau},
};

std::optional<Startbild> startbild(const store::Database& db, bool visible) {
    // TCM_OPTION 1 picks tcm.jpg; any other value picks hom.jpg. Both are resolved through
    // db.pfad.
    const std::string path = db.pfad(db.TCM_OPTION == 1 ? "VelPhoto/tcm.jpg" : "VelPhoto/hom.jpg");
    // A picture that cannot be read, or a FIFO or device under its name, counts as missing:
    // the window would wait on it or fail.
    if (!store::readableRegularFile(path)) return std::nullopt;
    // visible is passed through as given: STARTBILD_ZEIGEN passes true and STARTBILD_LADEN passes
    // false.
    return Startbild{path, visible};
}

} // namespace

// set chooses the table rows. dbArt only decides kartenKnoepfe, and win7Modus only chooses the
// blank count.
Familienbeschriftung FAMILIE_BESCHRIFTEN(DbSet set, std::int16_t dbArt, std::int16_t win7Modus) {
    const MenuWords& menu = kMenu[index(set)];
    const SearchWords& suche = kSuche[index(set)];
    const UpdateWords& upd = kUpdate[index(set)];
    Familienbeschriftung f;

    auto& m = f.Form1;
    // Example: PHYTO with WIN7_MODUS 1 gives 6 blanks, then "&Drogen", then 3 blanks. With any
    // other value it gives 16 blanks.
    const int blanks = win7Modus == 1 ? menu.blanksWin7 : menu.blanks;
    m.mDrogen = std::string(static_cast<std::size_t>(blanks), ' ') + menu.drogen + "   ";
    m.mRezept = std::string(menu.rezept) + "   ";
    m.mArzn = "&Arzneimittel   ";
    m.mKrank = "&Krankheiten   ";
    m.mTool = "&Toolbox   ";
    m.mEntw = "&Repertorium   ";
    m.mKart = "&Kartei   ";
    m.mQuit = "&Quit ";
    // The sort and index entries get the bare words, without the padding blanks of the menu
    // titles.
    m.mDrogenSort = m.mIndexDrog = menu.drogen;
    m.mRezeptSort = m.mIndexRez = menu.rezept;

    f.umschaltKnopf = store::setSwitchCaption(set);
    f.kartenKnoepfe = dbArt == store::kDrogen;

    f.Form5 = {suche.panel1, suche.panel2, suche.panel6, "Listen demarkieren", "Select übernehmen"};
    // In member order, the kind-1 word fills SSPanel6 and SSPanel10, the kind-2 word fills
    // SSPanel7 and SSPanel11, then come the two set panels and the 166-character header.
    f.Form19 = {upd.art1,    upd.art1,    upd.art2,         upd.art2,
                upd.panel17, upd.panel18, statusRahmen(upd)};
    f.Text9 = infoText(set);
    return f;
}

Familienbeschriftung FAMILIE_BESCHRIFTEN(const Program& p) {
    // Reads the set, the kind in force and the WIN7_MODUS option from the program's state.
    return FAMILIE_BESCHRIFTEN(store::dbSet(p.db), p.db.DB_ART, p.options.WIN7_MODUS);
}

std::span<const FeldFarbe> FELDFARBEN_SETZEN() {
    // The same static table is used for every set, so the span stays valid for the whole run.
    return kFeldFarben;
}

std::optional<Startbild> STARTBILD_ZEIGEN(const store::Database& db) {
    return startbild(db, true);
}

std::optional<Startbild> STARTBILD_LADEN(const store::Database& db) {
    return startbild(db, false);
}

void TCM_HOM_WECHSEL(Verbund& v, ProgrammSchritte& fenster, cards::KartenSchritte& karten) {
    Program& p = v.program;
    auto& db = p.db;
    try {
        // The switch always leaves kind 1 (drugs) in force, whatever kind was open before.
        db.DB_ART = store::kDrogen;
        // The status in memory is the family's being left; the new family's is read into a
        // fresh one, so a missing or short status file takes nothing over from the other.
        p.updStatus = {};
        maintenance::UPD_STATUS_LADEN(db, p.updStatus, p.common);
        settings::USER_DEF_LESEN(db, p.options);
        settings::SPRACHE_LESEN(db, p.options);
        fenster.startbildSetzen(STARTBILD_LADEN(db));
        search::INDIKAT_INDI(db, v.stichwortlisten());
        search::INDIKAT_SYMP(db, v.stichwortlisten());
        // The record store is made once here and used both for the maker mark and, after the file
        // names and paths are set, for reading the index and filling the name list.
        auto records = v.ablauf();
        records.URHEBER_MARKE_BILDEN();
        db.DATEINAMEN_SETZEN();
        db.DATEIPFADE_SETZEN();
        fenster.familienTitelSetzen(
            store::FENSTER_TITEL_FAMILIE(store::dbSet(db), PROGRAMM_VERSION));
        fenster.fensterTitelSetzen(fensterTitel(db));
        fenster.kartenmaskeWaehlen();
        fenster.farbschemaSetzen();
        fenster.setupTexteSetzen(SETUP_TEXTE(store::dbSet(db)));
        fenster.setupAnzeigen(SETUP_ANZEIGEN(p));
        fenster.familieBeschriften(FAMILIE_BESCHRIFTEN(p));
        karten.seite1KnoepfeBeschriften();
        karten.seite2KnoepfeBeschriften();
        fenster.feldfarbenSetzen();
        p.common.clock->yield();
        billing::SteuerNr_Lesen(p.abrechnung.nummern, db.pfad(billing::kSteuerNrDatei));
        fenster.steuerNrZeigen();
        records.INDEX_LESEN();
        // The name list uses the language options that SPRACHE_LESEN has just read for the new
        // family.
        records.NAMENLISTE_FUELLEN(p.options.SPRACHE_DROGEN, p.options.SPRACHE_HOM,
                                   p.options.SPRACHE_KRANK);
    } catch (const std::exception& e) {
        p.common.FEHLER_MELDUNG(e);
    }
}

} // namespace velorin::app
