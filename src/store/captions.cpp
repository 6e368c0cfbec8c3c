/*
 * Maps the stored family flags to a DbSet and turns kind, set and card mode into the captions,
 * button texts and masks the windows apply. dbSet picks the set, and setTitles picks that set's
 * table of placed titles. FENSTER_TITEL and FENSTER_TITEL_FAMILIE then build captions from those
 * tables, the second reusing the first for kind 1. The card bars start from commonBar, which asks
 * SPRACH_KNOPF for the picker buttons, and showSearchOrEditSet then sets which buttons are shown.
 * No state is kept apart from the constant title tables inside setTitles.
 */
#include "store/captions.hpp"

#include "store/common.hpp"
#include "store/database.hpp"

namespace velorin::store {

namespace {

// A text placed by a run of leading blanks.
struct Placed {
    // Leading blanks that place the text in the title bar; changing the count moves the caption.
    int blanks;
    const char* text;
};

// The kind-dependent titles of one set: the picker's name and the card title of kinds 1 and 2,
// the search screen's title and the list screen's title.
struct SetTitles {
    Placed picker1, card1, picker2, card2, search, list;
};

// Returns a reference to a function-local static table, so callers may keep it. Tcm and
// TcmBesideNutrimente both fall through to the TCM table, and so does any value outside the
// enumerators.
const SetTitles& setTitles(DbSet set) {
    static const SetTitles phyto{{39, "PHYTO-DROGEN"},         {47, "PHYTO-DROGEN-BIBLIOTHEK"},
                                 {35, "PHYTO-REZEPTUREN"},     {45, "PHYTO-REZEPTUR-BIBLIOTHEK"},
                                 {22, "VOLLTEXT-SUCHE PHYTO"}, {50, "PHYTO-REZEPTUR-BEARBEITUNG"}};
    static const SetTitles hom{{36, "HOM-EINZELMITTEL"},   {44, "HOM-EINZELMITTEL-BIBLIOTHEK"},
                               {35, "HOM-KOMPLEXMITTEL"},  {42, "HOM-KOMPLEXMITTEL-BIBLIOTHEK"},
                               {24, "VOLLTEXT-SUCHE HOM"}, {48, "HOM-KOMPLEXMITTEL-BEARBEITUNG"}};
    static const SetTitles ayurveda{{36, "AYURVEDA-DROGEN"},
                                    {44, "AYURVEDA-DROGEN-BIBLIOTHEK"},
                                    {41, "REZEPTUREN"},
                                    {51, "REZEPTUR-BIBLIOTHEK"},
                                    {19, "VOLLTEXT-SUCHE AYURVEDA"},
                                    {56, "REZEPTUR-BEARBEITUNG"}};
    static const SetTitles tcm{{41, "TCM-DROGEN"},         {49, "TCM-DROGEN-BIBLIOTHEK"},
                               {37, "TCM-REZEPTUREN"},     {47, "TCM-REZEPTUR-BIBLIOTHEK"},
                               {24, "VOLLTEXT-SUCHE TCM"}, {54, "TCM-REZEPTUR-BEARBEITUNG"}};
    // NUTRIMENTE has its own drugs and shares the TCM recipes.
    static const SetTitles nutrimente{{41, "NUTRIMENTE"},         {49, "NUTRIMENTE-BIBLIOTHEK"},
                                      {37, "TCM-REZEPTUREN"},     {47, "TCM-REZEPTUR-BIBLIOTHEK"},
                                      {24, "VOLLTEXT-SUCHE TCM"}, {56, "REZEPTUR-BEARBEITUNG"}};
    switch (set) {
    case DbSet::Phyto:
        return phyto;
    case DbSet::Hom:
        return hom;
    case DbSet::Ayurveda:
        return ayurveda;
    case DbSet::Nutrimente:
        return nutrimente;
    case DbSet::Tcm:
    case DbSet::TcmBesideNutrimente:
        break;
    }
    return tcm;
}

// True for every set dbSet gives when tcmOption is nonzero: Ayurveda, Tcm, Nutrimente and
// TcmBesideNutrimente.
bool tcmFamily(DbSet set) {
    return set != DbSet::Phyto && set != DbSet::Hom;
}

// Exactly the two sets dbSet gives for tcmOption nonzero with nutOption 1.
bool nutFamily(DbSet set) {
    return set == DbSet::Nutrimente || set == DbSet::TcmBesideNutrimente;
}

// Side 1 of the family (DB_FAMILIE 1): HOM or TCM.
bool secondSide(DbSet set) {
    return set == DbSet::Hom || set == DbSet::Tcm || set == DbSet::TcmBesideNutrimente;
}

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

std::string pickerCaption(Placed p) {
    return blanks(p.blanks) + p.text;
}

// Example: PHYTO card1 {47, "PHYTO-DROGEN-BIBLIOTHEK"} with "Seite 1" gives 47 blanks, "V e l o r
// i n", 3 blanks, the version, 6 blanks, then "PHYTO-DROGEN-BIBLIOTHEK    Seite 1".
std::string cardCaption(Placed p, std::string_view version, const char* page) {
    return workWindowCaption(p.blanks, version, std::string(p.text) + "    " + page);
}

// Uses kProduktName, not the letter-spaced name, and puts the title after the version.
std::string searchCaption(Placed p, std::string_view version) {
    return blanks(p.blanks) + kProduktName + " " + std::string(version) + "   " + p.text;
}

// Steps 1 to 4 of both card pages: first and print button, language button, photo, set switch.
CommandBar commonBar(std::int16_t dbArt, DbSet set, const CardMode& mode) {
    CommandBar bar;
    // Search mode takes precedence over the opened-from flags: the first button cancels, and the
    // print place becomes a dark-blue back button.
    if (mode.SUCH_MODUS == 1) {
        bar.first = {"&Abbrechen", kSchwarz};
        bar.print = {"<< &Zurück", kDunkelblau};
    } else {
        bar.print = {"&Drucken", kSchwarz};
        if (mode.VON_LISTE == 1 || mode.VON_VOLLINFO == 1 || mode.VON_KARTEI == 1) {
            bar.first = {"&Zurück", kBlau};
        } else {
            bar.first = {"&Neuwahl", kSchwarz};
        }
    }
    bar.picker = SPRACH_KNOPF(dbArt, set, mode.NAMEN_SPRACHE);
    bar.photo = "&Foto";
    // For diseases and other kinds setSwitch stays empty, so that window keeps its set-switch
    // caption.
    if (dbArt == kDrogen) {
        bar.setSwitch = setSwitchCaption(set);
    } else if (dbArt == kRezepturen || dbArt == kArzneimittel) {
        bar.setSwitch = "&PatRezept";
    }
    // The picker switches drugs and recipes; beside NUTRIMENTE only drugs.
    const bool pickerSwitches = dbArt == kDrogen || (dbArt == kRezepturen && !nutFamily(set));
    // Overwrites whatever SPRACH_KNOPF left in Command4. The empty string, given for NUTRIMENTE
    // recipes, diseases and medicines, leaves the picker's set-switch button as it is.
    bar.picker.Command4 = pickerSwitches ? setSwitchCaption(set) : "";
    return bar;
}

// Hit-stepping set after a search, edit set otherwise.
void showSearchOrEditSet(CommandBar& bar, bool search) {
    // The two groups are always opposite, because each hit-stepping button shares its place in
    // kCardBarButtons with an edit button (3555, 5925, 8295).
    bar.next = bar.note = bar.forget = search;
    bar.remove = bar.create = bar.mainMenu = !search;
}

} // namespace

// Any dbFamilie other than 1 counts as side 0. Example: tcmOption 1, nutOption 1, dbFamilie 1
// gives TcmBesideNutrimente; tcmOption 0, dbFamilie 0 gives Phyto; nutOption is ignored while
// tcmOption is 0.
DbSet dbSet(std::int16_t tcmOption, std::int16_t nutOption, std::int16_t dbFamilie) {
    if (tcmOption == 0) return dbFamilie == 1 ? DbSet::Hom : DbSet::Phyto;
    if (nutOption == 1) return dbFamilie == 1 ? DbSet::TcmBesideNutrimente : DbSet::Nutrimente;
    return dbFamilie == 1 ? DbSet::Tcm : DbSet::Ayurveda;
}

DbSet dbSet(const Database& db) {
    return dbSet(db.TCM_OPTION, db.NUT_OPTION, db.DB_FAMILIE);
}

// Braced in CardMode's declaration order, so reordering either side silently swaps flags.
CardMode cardMode(const Database& db) {
    return {db.SUCH_MODUS,   db.NEUER_SATZ, db.VON_KARTEI,
            db.VON_VOLLINFO, db.VON_LISTE,  db.NAMEN_SPRACHE};
}

std::string workWindowCaption(int count, std::string_view version, std::string_view title) {
    return blanks(count) + kProduktNameGesperrt + "   " + std::string(version) + "      " +
           std::string(title);
}

// Names the other set of the same family; TcmBesideNutrimente, like any unlisted value, switches
// to "&Nutrimente".
const char* setSwitchCaption(DbSet set) {
    switch (set) {
    case DbSet::Phyto:
        return "&HOM";
    case DbSet::Hom:
        return "&Phyto";
    case DbSet::Ayurveda:
        return "&TCM";
    case DbSet::Tcm:
        return "&Ayurveda";
    case DbSet::Nutrimente:
        return "&Drogen";
    case DbSet::TcmBesideNutrimente:
        break;
    }
    return "&Nutrimente";
}

// Kinds 1 and 2 share the set's table, told apart by drugs. Kind 3 uses set-independent titles and
// no search caption, and kind 4 sets only the picker. Form6 always comes from the set's list
// entry, whatever the kind.
WindowCaptions FENSTER_TITEL(std::int16_t dbArt, DbSet set, std::string_view programmVersion) {
    const SetTitles& t = setTitles(set);
    WindowCaptions c;
    switch (dbArt) {
    case kDrogen:
    case kRezepturen: {
        const bool drugs = dbArt == kDrogen;
        c.Form2 = pickerCaption(drugs ? t.picker1 : t.picker2);
        c.Form3 = cardCaption(drugs ? t.card1 : t.card2, programmVersion, "Seite 1");
        c.Form4 = cardCaption(drugs ? t.card1 : t.card2, programmVersion, "Seite 2");
        c.Form5 = searchCaption(t.search, programmVersion);
        break;
    }
    case kArzneimittel: {
        const Placed card{48, "ARZNEIMITTEL-BIBLIOTHEK"};
        c.Form2 = pickerCaption({40, "ARZNEIMITTEL"});
        c.Form3 = cardCaption(card, programmVersion, "Seite 1");
        c.Form4 = cardCaption(card, programmVersion, "Seite 2");
        break;
    }
    case kKrankheiten:
        c.Form2 = pickerCaption({40, "KRANKHEITEN"});
        break;
    default:
        break;
    }
    c.Form6 = workWindowCaption(t.list.blanks, programmVersion, t.list.text);
    return c;
}

FamilyCaptions FENSTER_TITEL_FAMILIE(DbSet set, std::string_view programmVersion) {
    // Asking for kind 1 makes sure Form5 is filled, which the dereference below relies on.
    const WindowCaptions kind1 = FENSTER_TITEL(kDrogen, set, programmVersion);
    const std::string version(programmVersion);
    FamilyCaptions c;
    c.Form1 = blanks(34) + kProduktNameGesperrt + "  professional  " + version;
    c.Form7 = blanks(37) + "Indikations- und Symptom- bzw. Stichwortlisten";
    c.Form9 = workWindowCaption(59, version, "PATIENTEN-KARTEI");
    c.Form10 = workWindowCaption(55, version, "RECHNUNG & GEBÜHREN");
    c.Form18 = workWindowCaption(52, version, "KRANKHEITEN & BEHANDLUNG");
    c.Form19 = workWindowCaption(53, version, "CONVERT & UPDATE-SERVICE");
    c.Form5 = *kind1.Form5;
    c.Form6 = kind1.Form6;
    return c;
}

// PHYTO and AYURVEDA drugs share one mask; Tcm and TcmBesideNutrimente fall through to the TCM
// mask.
CardMask MASKE_WAEHLEN(std::int16_t dbArt, DbSet set) {
    switch (dbArt) {
    case kDrogen:
        switch (set) {
        case DbSet::Phyto:
        case DbSet::Ayurveda:
            return CardMask::MASKE_DROGEN_FARBIG;
        case DbSet::Hom:
            return CardMask::MASKE_HOM_FARBIG;
        case DbSet::Nutrimente:
            return CardMask::MASKE_NUTRIMENT_FARBIG;
        case DbSet::Tcm:
        case DbSet::TcmBesideNutrimente:
            break;
        }
        return CardMask::MASKE_TCM_FARBIG;
    case kRezepturen:
        // Only the PHYTO/HOM family has complexes; the other family's recipes share one mask.
        return set == DbSet::Hom ? CardMask::MASKE_KOMPLEX_FARBIG : CardMask::MASKE_REZEPTUR_FARBIG;
    case kArzneimittel:
        return CardMask::MASKE_ARZNEI_FARBIG;
    default:
        return CardMask::Keine;
    }
}

CommandBar KNOPF_TEXTE_SEITE1(std::int16_t dbArt, DbSet set, const CardMode& mode) {
    CommandBar bar = commonBar(dbArt, set, mode);
    // Page 1 only: a new recipe in edit mode swaps "&Entfernen" for "< dt-lat >" at the same place
    // 3555, after showSearchOrEditSet has made remove visible.
    showSearchOrEditSet(bar, mode.SUCH_MODUS == 1);
    bar.hitDisplay = mode.SUCH_MODUS == 1;
    if (mode.SUCH_MODUS != 1 && dbArt == kRezepturen && mode.NEUER_SATZ == 1) {
        bar.remove = false;
        bar.dtLat = true;
    }
    return bar;
}

CommandBar KNOPF_TEXTE_SEITE2(std::int16_t dbArt, DbSet set, const CardMode& mode) {
    CommandBar bar = commonBar(dbArt, set, mode);
    showSearchOrEditSet(bar, mode.SUCH_MODUS == 1);
    return bar;
}

DiseaseBar KNOPF_TEXTE_KRANKHEIT(std::int16_t dbArt, DbSet set, const CardMode& mode) {
    DiseaseBar bar;
    bar.SSCommand1 =
        mode.VON_KARTEI == 1 ? ButtonLook{"&Zurück", kBlau} : ButtonLook{"&Neuwahl", kSchwarz};
    bar.picker = SPRACH_KNOPF(dbArt, set, mode.NAMEN_SPRACHE);
    return bar;
}

// Kinds 2 and 3 get an empty caption. Example, TCM family with namenSprache 1: drugs on side 1
// (Tcm, TcmBesideNutrimente) give "&Chinesisch", while Ayurveda or Nutrimente drugs give
// "&Deutsch". Command4 stays unset except for diseases.
PickerButtons SPRACH_KNOPF(std::int16_t dbArt, DbSet set, std::int16_t namenSprache) {
    PickerButtons b;
    const bool second = namenSprache == 1;
    if (dbArt == kRezepturen || dbArt == kArzneimittel) {
        b.Command3 = "";
    } else if (tcmFamily(set)) {
        if (!second) {
            b.Command3 = "&Latein";
        } else {
            b.Command3 = dbArt == kDrogen && secondSide(set) ? "&Chinesisch" : "&Deutsch";
        }
    } else if (dbArt == kDrogen && set == DbSet::Hom) {
        // HOM single remedies list field 3 first, so the button offers the other name.
        b.Command3 = second ? "&Latein" : "&Deutsch";
    } else {
        // PHYTO drugs and any other non-TCM kind, such as diseases in that family, land here.
        b.Command3 = second ? "&Deutsch" : "&Latein";
    }
    // Diseases have no set.
    if (dbArt == kKrankheiten) b.Command4 = "";
    return b;
}

// Uses the kind, set flags and language stored with the last filled list, not the current database
// flags, so the caption matches the list on screen. A kind outside kDrogen to kKrankheiten gives
// nothing.
std::optional<std::string> namenlisteSprachKnopf(const Database& db) {
    if (db.namenlisteArt < kDrogen || db.namenlisteArt > kKrankheiten) return std::nullopt;
    const SetFlags& s = db.namenlisteSet;
    return SPRACH_KNOPF(db.namenlisteArt, dbSet(s.tcmOption, s.nutOption, s.familie),
                        db.namenlisteSprache)
        .Command3;
}

} // namespace velorin::store
