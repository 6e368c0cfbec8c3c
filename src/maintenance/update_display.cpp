/*
 * Builds the update window's status texts and its hover help. STATUS_UPD turns an UpdateStatus's
 * swap, update and supplement flags, with their dates, into eighteen texts. Slot n-1 belongs to
 * control "Text n", whose hover help statusFeldText builds from the same field layout. Labels come
 * from one of three label families, chosen by the TCM and NUT options. STATUS_NULL clears the
 * status, stores it and shows it again, and hoverText maps any other control name to its help.
 */
#include "maintenance/update_display.hpp"

#include "store/database.hpp"

#include <optional>

namespace velorin::maintenance {

namespace {

// The labels of the first two columns of one family, with their leading blanks.
struct Familienlabels {
    // Per family: the swap labels for own file and delivered file (S, U), the "updated" labels (A)
    // and the "supplemented" labels (E), each for the first (1) and second (2) side.
    const char *S1, *U1, *S2, *U2, *A1, *A2, *E1, *E2;
};

// Indexed by familie(): 0 PHYTO/HOM, 1 AYUR/TCM, 2 NUT/TCM.
constexpr Familienlabels kLabels[] = {
    {"PHYTO-Ursprungs-Datei", "PHYTO-Update-Datei", "    HOM-Ursprungs-Datei",
     "    HOM-Update-Datei", "  PHYTO aktualisiert", "      HOM aktualisiert", "  PHYTO ergänzt",
     "      HOM ergänzt"},
    {"AYUR-Ursprungs-Datei", "AYUR-Update-Datei", "  TCM-Ursprungs-Datei", "  TCM-Update-Datei",
     "  AYUR aktualisiert", "    TCM aktualisiert", "  AYUR ergänzt", "    TCM ergänzt"},
    {"  NUT-Ursprungs-Datei", "  NUT-Update-Datei", "  TCM-Ursprungs-Datei", "  TCM-Update-Datei",
     "    NUT aktualisiert", "    TCM aktualisiert", "    NUT ergänzt", "    TCM ergänzt"},
};

// tcmOption 0 gives family 0 whatever nutOption is; otherwise nutOption 1 gives 2 and any other
// value gives 1.
int familie(std::int16_t tcmOption, std::int16_t nutOption) {
    if (tcmOption == 0) return 0;
    return nutOption == 1 ? 2 : 1;
}

} // namespace

StatusTexte STATUS_UPD(const UpdateStatus& s, std::int16_t dbFamilie, std::int16_t tcmOption,
                       std::int16_t nutOption) {
    const int fam = familie(tcmOption, nutOption);
    const Familienlabels& l = kLabels[fam];
    // The recipe column's first side: the TCM recipe database beside NUTRIMENTE.
    const bool rezeptZweiteSeite = fam == 2;
    // " @" marks the side of the active family (dbFamilie 0 first, 1 second), and only on the two
    // swap lines of the drug and recipe columns.
    const std::string mark = " @";
    const std::string mark1 = dbFamilie == 0 ? mark : "";
    const std::string mark2 = dbFamilie == 1 ? mark : "";

    // A TAUSCH flag of 1 shows the delivered file's label and any other value shows the own file's
    // label, with the side mark appended in both cases.
    auto tausch = [&](UpdDb db, const char* eigen, const char* geliefert, const std::string& m) {
        return std::string(s.TAUSCH[db] == 1 ? geliefert : eigen) + m;
    };
    // A flag of 1 gives the stored date followed by the label, which starts with blanks (e.g. a
    // date followed by "  PHYTO aktualisiert"). Any other flag leaves the field empty.
    auto datum = [](std::int16_t flag, const std::string& tag, const char* label) {
        return flag == 1 ? tag + label : std::string();
    };
    auto aktual = [&](UpdDb db, const char* label) {
        return datum(s.AKTUAL[db], s.AKTUAL_DATUM[db], label);
    };
    auto ergaenzt = [&](UpdDb db, const char* label) {
        return datum(s.ERGAENZT[db], s.ERGAENZT_DATUM[db], label);
    };

    // With family 2, the recipe column's first side takes the TCM labels, while the drug column's
    // first side keeps the NUT labels.
    const char* S1b = rezeptZweiteSeite ? l.S2 : l.S1;
    const char* U1b = rezeptZweiteSeite ? l.U2 : l.U1;
    const char* A1b = rezeptZweiteSeite ? l.A2 : l.A1;
    const char* E1b = rezeptZweiteSeite ? l.E2 : l.E1;

    // The slots are not filled in column order: index n-1 is the field "Text n". This is why
    // DB2_TCM's update line and DB2's supplement lines sit at 15..17, after the DB3 and DB4 fields
    // at 9..14.
    StatusTexte t;
    t[0] = tausch(DB1, l.S1, l.U1, mark1);
    t[1] = tausch(DB1_TCM, l.S2, l.U2, mark2);
    t[2] = aktual(DB1, l.A1);
    t[3] = aktual(DB1_TCM, l.A2);
    t[4] = ergaenzt(DB1, l.E1);
    t[5] = ergaenzt(DB1_TCM, l.E2);
    t[6] = tausch(DB2, S1b, U1b, mark1);
    t[7] = tausch(DB2_TCM, l.S2, l.U2, mark2);
    t[8] = aktual(DB2, A1b);
    t[15] = aktual(DB2_TCM, l.A2);
    t[16] = ergaenzt(DB2, E1b);
    t[17] = ergaenzt(DB2_TCM, l.E2);
    t[9] = tausch(DB3, "Ursprungs-Datei", "Update-Datei", "");
    t[10] = aktual(DB3, "  aktualisiert");
    t[11] = ergaenzt(DB3, "  ergänzt");
    t[12] = tausch(DB4, "Ursprungs-Datei", "Update-Datei", "");
    t[13] = aktual(DB4, "  aktualisiert");
    t[14] = ergaenzt(DB4, "  ergänzt");
    return t;
}

// Takes the family and options from the database.
StatusTexte STATUS_UPD(const UpdateStatus& status, const store::Database& db) {
    return STATUS_UPD(status, db.DB_FAMILIE, db.TCM_OPTION, db.NUT_OPTION);
}

void ohneArt(store::Database& db) {
    db.DB_ART = store::kKeineArt;
}

void STATUS_NULL(store::Database& db, UpdateStatus& status, store::Common& common,
                 UpdateFensterSchritte& schritte) {
    status = UpdateStatus{};
    db.DB_ART = store::kKeineArt;
    // The side turned green follows DB_FAMILIE: 1 turns the TCM side green, any other value the
    // AYUR side.
    if (db.DB_FAMILIE == 1)
        schritte.tcmSeiteGruen();
    else
        schritte.ayurSeiteGruen();
    // The cleared status is stored before the window shows it, so what is shown is what was
    // written.
    UPD_STATUS_SCHREIBEN(db, status, common);
    schritte.statusZeigen();
}

namespace {

// The designations of the databases, kinds 1 and 2, in the set order PHYTO, HOM, AYURVEDA, TCM.
constexpr const char* kArt1[] = {"PHYTO-Drogen-Datenbank", "HOM-Einzelmittel-Datenbank",
                                 "AYURVEDA-Drogen-Datenbank", "TCM-Drogen-Datenbank"};
constexpr const char* kArt2[] = {"PHYTO-Rezeptur-Datenbank", "HOM-Komplexmittel-Datenbank",
                                 "REZEPTUR-Datenbank", "TCM-Rezeptur-Datenbank"};
constexpr const char* kArt3 = "ARZNEIMITTEL-Datenbank";
constexpr const char* kArt4 = "Datenbank für KRANKHEITEN";

// The delivered data files of kinds 1 and 2, in the same order.
constexpr const char* kUpm1[] = {"DATV1.UPM", "HOM1.UPM", "DATV1.UPM", "TCM1.UPM"};
constexpr const char* kUpm2[] = {"DATV2.UPM", "HOM2.UPM", "DATV2.UPM", "TCM2.UPM"};

// Parses the decimal digits after prefix. "Text12" gives 12 and "Text007" gives 7. A bare "Text",
// a mismatched prefix, or any non-digit such as "Text1a" gives nothing.
std::optional<int> nummer(std::string_view control, std::string_view prefix) {
    if (control.substr(0, prefix.size()) != prefix) return std::nullopt;
    int n = 0;
    const std::string_view rest = control.substr(prefix.size());
    if (rest.empty()) return std::nullopt;
    for (const char c : rest) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string tauschText(const std::string& d) {
    return d + " durch zugehörige UPDATE-Datenbank komplett ersetzen - kann rückgängig gemacht "
               "werden";
}

// UPD_MODUS 1 describes a full update that keeps own entries with no matching name; any other mode
// describes supplementing.
std::string updateText(const std::string& d, const char* wer, const HoverLage& lage) {
    if (lage.UPD_MODUS == 1)
        return d + " komplett aktualisieren - eigene " + wer +
               " ohne Namensübereinstimmung bleiben erhalten";
    return d + " aus UPDATE-Datenbank ergänzen";
}

// A status field: its line (0 swapped, 1 updated, 2 supplemented) and its database's
// designation and delivered file in the active family.
std::string feldText(int zeile, const std::string& d, const std::string& f) {
    // Indexed by zeile 0..2; the two middle phrases are the same, so only kEnden tells an update
    // from a supplement.
    static constexpr const char* kZeilen[] = {" gegen die gelieferte UPDATE-Datenbank  ",
                                              " aus der gelieferten UPDATE-Datenbank  ",
                                              " aus der gelieferten UPDATE-Datenbank  "};
    static constexpr const char* kEnden[] = {"  ausgetauscht wurde", "  aktualisiert wurde",
                                             "  ergänzt wurde"};
    return "Zeigt, ob die " + d + kZeilen[zeile] + f + kEnden[zeile];
}

// n must be 1..18, which hoverText checks before calling.
std::string statusFeldText(int n, const HoverLage& lage) {
    const int ersteSeite = lage.TCM_OPTION == 1 ? 2 : 0; // PHYTO or AYURVEDA in the set order
    // Text1..Text6: drugs, lines swapped/updated/supplemented alternating set 0 and set 1.
    struct Feld {
        int dbArt; // 1 .. 4
        int seite; // 0 or 1 (kinds 1 and 2)
        int zeile; // 0 swapped, 1 updated, 2 supplemented
    };
    static constexpr Feld kFelder[] = {
        {1, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}, {1, 0, 2}, {1, 1, 2}, // Text1..6
        {2, 0, 0}, {2, 1, 0}, {2, 0, 1},                                  // Text7..9
        {3, 0, 0}, {3, 0, 1}, {3, 0, 2},                                  // Text10..12
        {4, 0, 0}, {4, 0, 1}, {4, 0, 2},                                  // Text13..15
        {2, 1, 1}, {2, 0, 2}, {2, 1, 2},                                  // Text16..18
    };
    // Worked example: with TCM_OPTION 1, Text8 is {2,1,0}, so set 3 gives "TCM-Rezeptur-Datenbank"
    // with "TCM2.UPM" on the swapped line.
    const Feld& f = kFelder[n - 1];
    const int set = ersteSeite + f.seite;
    switch (f.dbArt) {
    case 1:
        return feldText(f.zeile, kArt1[set], kUpm1[set]);
    case 2:
        return feldText(f.zeile, kArt2[set], kUpm2[set]);
    case 3:
        return feldText(f.zeile, kArt3, "DATV3.UPM");
    default:
        return feldText(f.zeile, kArt4, "DATV4.UPM");
    }
}

} // namespace

// A control with no help gives an empty string, as do Text numbers outside 1..18 and SSPanel
// numbers outside 1..16.
std::string hoverText(std::string_view control, const HoverLage& lage) {
    // Index into kArt1/kArt2: 0 PHYTO, 1 HOM, 2 AYURVEDA, 3 TCM. For example, TCM_OPTION 1 with
    // DB_FAMILIE 1 gives 3. Unlike STATUS_UPD, NUT_OPTION plays no part here.
    const int set = (lage.TCM_OPTION == 1 ? 2 : 0) + (lage.DB_FAMILIE == 1 ? 1 : 0);
    if (control == "Form19") {
        return std::string("Sichern Sie vor Beginn die Dateien mit der Namenserweiterung  *.MED,  "
                           "*.IND,  ") +
               (lage.TCM_OPTION == 1 ? "*.TCM und  *.TCI" : "*.HOM und  *.HOI") +
               " in ein anderes Verzeichnis!";
    }
    if (control == "Label2") return "Regelmäßige Updates sichern effektives Arbeiten mit Teedrogen";
    if (control == "SSFrame2")
        return "OptionsSchalter - wenn Taste ROT dann Funktion AUSgeschaltet, wenn GRÜN dann "
               "EINgeschaltet";
    if (control == "SSCommand1") return "UPDATE-Status aller vorhandenen Datenbanken anzeigen";
    if (control == "SSCommand3")
        return "Setzt alle Merker für Veränderungen an Datenbanken auf Null - kann vor jeder "
               "Update-Installation betätigt werden";
    if (const auto n = nummer(control, "Text"); n && *n >= 1 && *n <= 18)
        return statusFeldText(*n, lage);
    const auto n = nummer(control, "SSPanel");
    if (!n) return {};
    switch (*n) {
    case 1:
        return "Prüft, welche alten AYURVEDA-Drogen- und REZEPTUR-Dateiformate vorhanden sind und "
               "welches das jüngste ist";
    case 2:
    case 3:
    case 4:
    case 5: {
        // Panels 2..5 map onto kAlt[0..3], so SSPanel2 names "DATZ1.MED" and SSPanel5 names
        // "DAT1.MED".
        static constexpr const char* kAlt[] = {"DATZ1.MED", "DATY1.MED", "DATX1.MED", "DAT1.MED"};
        return std::string("Aus  ") + kAlt[*n - 2] +
               "  und den zugehörigen Dateien das neue Format  DATV1.MED  und die zugehörigen "
               "Dateien erzeugen";
    }
    case 6:
        return tauschText(kArt1[set]);
    case 7:
        return tauschText(kArt2[set]);
    case 8:
        return tauschText(kArt3);
    case 9:
        return tauschText(kArt4);
    case 10:
        return updateText(kArt1[set], "Drogen", lage);
    case 11:
        return updateText(kArt2[set], "Drogen", lage);
    case 12:
        return updateText(kArt3, "Arzneimittel", lage);
    case 13:
        return updateText(kArt4, "Datensätze", lage);
    case 14:
    // Panels 14 and 16 share one text, which depends only on whether UPD_ABFRAGE asks before each
    // name match.
    case 16:
        return lage.UPD_ABFRAGE == 1 ? "Komplette Aktualisierung mit Sicherheitsabfrage bei jeder "
                                       "gefundenen Namensübereinstimmung"
                                     : "Komplette Aktualisierung ohne Sicherheitsabfrage";
    case 15:
        return "Datenbank um nicht vorhandene Datensätze ergänzen";
    default:
        return {};
    }
}

} // namespace velorin::maintenance
