/*
 * Swaps a database kind's current file pair with its delivered update pair, and builds the message
 * that follows the swap. tauschRoutine turns the kind into a status flag and bare file names.
 * TAUSCHEN checks every file, works out the toggled update status, and hands the six renames and
 * that status to one FileReplacement; then it asks or notifies through TAUSCH_MELD. TAUSCH_MELD
 * uses one common text for kinds 3 and 4 and per-set tables for kinds 1 and 2. The in-memory
 * status changes only after the replacement has committed without throwing.
 */
#include "maintenance/database_swap.hpp"

#include "maintenance/file_replacement.hpp"
#include "store/captions.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/files.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace velorin::maintenance {

namespace {

constexpr const char* kRueckgaengig =
    "Bei nochmaliger Betätigung der Taste wird der Vorgang rückgängig gemacht.";

// The wording of kinds 1 and 2 per set: the notice's first line and its blanks before the
// second, and the question's lines.
struct Wortlaut {
    const char* hinweis;
    // The number of blanks put between the first line and kRueckgaengig in the notice after a swap
    // back (flag 1).
    int blanks;
    const char* frage[4]; // the lines after which an empty line follows the second
};

// Row numbers of kDrogen. kRezepte has rows only up to kTcm, so kNut is clamped to kTcm when it is
// read.
enum { kPhyto, kHom, kAyurveda, kTcm, kNut };

// Phyto, Hom, Ayurveda and Nutrimente have their own rows; every other set, TCM included, gets the
// kTcm row.
int wortlautSet(store::DbSet set) {
    switch (set) {
    case store::DbSet::Phyto:
        return kPhyto;
    case store::DbSet::Hom:
        return kHom;
    case store::DbSet::Ayurveda:
        return kAyurveda;
    case store::DbSet::Nutrimente:
        return kNut;
    default:
        return kTcm;
    }
}

// The second line of the texts whose first line ends in "Bei".
constexpr const char* kBeiNochmaliger =
    "nochmaliger Betätigung der Taste wird der Vorgang rückgängig gemacht.";
// The third line of the recipe questions; their fourth line finishes the sentence.
constexpr const char* kMoechten =
    "Möchten Sie zukünftig nur noch mit dieser UPDATE-Datenbank arbeiten und den Umtausch-Status "
    "auf Null setzen,";

// Indexed by wortlautSet, so its order must stay that of the enum. Each question ends in nullptr,
// so it has three lines: the first, the second, then the third after an empty line.
const Wortlaut kDrogen[] = {
    {"Die aktuelle PHYTO-Drogen-UPDATE-Datenbank wurde durch die zugehörige URSPRUNGS-Datenbank "
     "ersetzt.",
     22,
     {"Die aktuelle  PHYTO-Drogen-URSPRUNGS-Datenbank wurde durch die zugehörige "
      "UPDATE-Datenbank ersetzt.",
      kRueckgaengig,
      "Möchten Sie zukünftig nur noch mit dieser UPDATE-Datenbank arbeiten und den "
      "Umtausch-Status auf Null setzen, so dass im Statusfeld die Status-Anzeige  "
      "PHYTO-Ursprungs-Datei  erscheint ??",
      nullptr}},
    {"Die aktuelle HOM-Einzelmittel-UPDATE-Datenbank wurde durch die zugehörige "
     "URSPRUNGS-Datenbank ersetzt.",
     17,
     {"Die aktuelle  HOM-Einzelmittel-URSPRUNGS-Datenbank  wurde durch die zugehörige  "
      "UPDATE-Datenbank  ersetzt.",
      kRueckgaengig,
      "Möchten Sie zukünftig nur noch mit dieser HOM-Einzelmittel-UPDATE-Datenbank arbeiten und "
      "den Umtausch-Status auf Null setzen, so dass im Statusfeld die Status-Anzeige "
      "HOM-Ursprungs-Datei  erscheint ??",
      nullptr}},
    {"Die aktuelle AYURVEDA-Drogen-UPDATE-Datenbank wurde durch die zugehörige "
     "URSPRUNGS-Datenbank ersetzt.",
     22,
     {"Die aktuelle  AYURVEDA-Drogen-URSPRUNGS-Datenbank wurde durch die zugehörige "
      "UPDATE-Datenbank ersetzt.",
      kRueckgaengig,
      "Möchten Sie zukünftig nur noch mit dieser UPDATE-Datenbank arbeiten und den "
      "Umtausch-Status auf Null setzen, so dass im Statusfeld die Status-Anzeige  "
      "AYUR-Ursprungs-Datei  erscheint ??",
      nullptr}},
    {"Die aktuelle TCM-Drogen-UPDATE-Datenbank wurde durch die zugehörige URSPRUNGS-Datenbank "
     "ersetzt.",
     15,
     {"Die aktuelle TCM-Drogen-URSPRUNGS-Datenbank  wurde durch die zugehörige  "
      "UPDATE-Datenbank  ersetzt. Bei",
      kBeiNochmaliger,
      "Möchten Sie zukünftig nur noch mit dieser TCM-Drogen-UPDATE-Datenbank arbeiten und den "
      "Umtausch-Status auf Null setzen, so dass im Statusfeld die Status-Anzeige "
      "TCM-Ursprungs-Datei  erscheint ??",
      nullptr}},
    {"Die aktuelle NUTRIMENTE-UPDATE-Datenbank wurde durch die zugehörige URSPRUNGS-Datenbank "
     "ersetzt.",
     22,
     {"Die aktuelle  NUTRIMENTE-URSPRUNGS-Datenbank  wurde durch die zugehörige "
      "UPDATE-Datenbank ersetzt. Bei",
      kBeiNochmaliger,
      "Möchten Sie zukünftig nur noch mit dieser UPDATE-Datenbank arbeiten und den "
      "Umtausch-Status auf Null setzen, so dass im Statusfeld die Status-Anzeige  "
      "NUT-Ursprungs-Datei  erscheint ??",
      nullptr}},
};

// NUTRIMENTE's recipes are the TCM recipes: it takes the TCM wording.
const Wortlaut kRezepte[] = {
    {"Die aktuelle REZEPTUR-UPDATE-Datenbank wurde durch die zugehörige URSPRUNGS-Datenbank "
     "ersetzt.",
     20,
     {"Die aktuelle REZEPTUR-URSPRUNGS-Datenbank wurde durch die zugehörige UPDATE-Datenbank "
      "ersetzt. Bei",
      kBeiNochmaliger, kMoechten,
      "so dass im Statusfeld die Status-Anzeige  PHYTO-Ursprungs-Datei  erscheint ??"}},
    {"Die aktuelle HOM-Komplexmittel-UPDATE-Datenbank wurde durch die zugehörige "
     "URSPRUNGS-Datenbank ersetzt.",
     20,
     {"Die aktuelle HOM-Komplexmittel-URSPRUNGS-Datenbank  wurde durch die zugehörige  "
      "UPDATE-Datenbank  ersetzt.",
      kRueckgaengig,
      "Möchten Sie zukünftig nur noch mit dieser UPDATE-Datenbank arbeiten und den "
      "Umtausch-Status auf Null setzen, so",
      "dass im Statusfeld die Status-Anzeige HOM-Ursprungs-Datei  erscheint ??"}},
    {"Die aktuelle REZEPTUR-UPDATE-Datenbank wurde durch die zugehörige URSPRUNGS-Datenbank "
     "ersetzt.",
     20,
     {"Die aktuelle REZEPTUR-URSPRUNGS-Datenbank wurde durch die zugehörige UPDATE-Datenbank "
      "ersetzt. Bei",
      kBeiNochmaliger, kMoechten,
      "so dass im Statusfeld die Status-Anzeige  AYUR-Ursprungs-Datei  erscheint ??"}},
    {"Die aktuelle TCM-Rezeptur-UPDATE-Datenbank wurde durch die zugehörige URSPRUNGS-Datenbank "
     "ersetzt.",
     19,
     {"Die aktuelle  TCM-Rezeptur-URSPRUNGS-Datenbank  wurde durch die zugehörige  "
      "UPDATE-Datenbank  ersetzt.",
      kRueckgaengig, kMoechten,
      "so dass im Statusfeld die Status-Anzeige TCM-Ursprungs-Datei  erscheint ??"}},
};

// Puts '\r' between the parts and none after the last, so {"a", "", "b"} gives "a\r\rb": an empty
// part becomes an empty line.
std::string zeilen(std::initializer_list<const char*> teile) {
    std::string text;
    bool erste = true;
    for (const char* t : teile) {
        if (!erste) text += '\r';
        text += t;
        erste = false;
    }
    return text;
}

// The name is looked up under the data folder through db.pfad, and only a result of exactly 1 from
// DATEI_VORHANDEN counts as present.
bool vorhanden(const store::Database& db, const std::string& name) {
    return store::DATEI_VORHANDEN(db.pfad(name)) == 1;
}

} // namespace

// Kinds 1 and 2 take their names from the active database and pick their flag by DB_FAMILIE. Kind
// 3 has fixed names, and any kind other than 1, 2 or 3 gets the fixed names of kind 4.
Tausch tauschRoutine(std::int16_t dbArt, const store::Database& db) {
    const bool zweite = db.DB_FAMILIE == 1;
    switch (dbArt) {
    case 1:
        return {zweite ? DB1_TCM : DB1, db.DATEI_DB1,     db.INDEX_DB1,
                db.UPD_DATEI_DB1,       db.UPD_INDEX_DB1, "DATV1.XXX"};
    case 2:
        return {zweite ? DB2_TCM : DB2, db.DATEI_DB2,     db.INDEX_DB2,
                db.UPD_DATEI_DB2,       db.UPD_INDEX_DB2, "DATV2.XXX"};
    case 3:
        return {DB3, "DATV3.MED", "DATV3.IND", "DATV3.UPM", "DATV3.UPI", "DATV3.XXX"};
    default:
        return {DB4, "DATV4.MED", "DATV4.IND", "DATV4.UPM", "DATV4.UPI", "DATV4.XXX"};
    }
}

TauschMeldung TAUSCH_MELD(std::int16_t dbArt, store::DbSet set, std::int16_t flag) {
    if (dbArt == 3 || dbArt == 4) {
        if (flag == 1)
            return {zeilen({"Die aktuelle Update-Datenbank wurde durch die Ursprungs-Datenbank "
                            "ersetzt.",
                            "Bei nochmaliger Betätigung der Taste wird der  Vorgang  rückgängig  "
                            "gemacht."}),
                    store::kStyleWarning};
        return {zeilen({"Die aktuelle Ursprungs-Datenbank wurde durch die Update-Datenbank  "
                        "ersetzt.",
                        "Bei nochmaliger Betätigung der Taste  wird  der  Vorgang  rückgängig  "
                        "gemacht.",
                        "",
                        "Möchten Sie zukünftig nur noch mit dieser Update-Datenbank arbeiten "
                        "und den",
                        "Umtausch-Status  auf  Null  setzen,   so  dass im  Statusfeld  die  "
                        "Status-Anzeige",
                        "Ursprungs-Datei erscheint ??"}),
                store::kStyleYesNoCancel};
    }
    const int i = wortlautSet(set);
    // Kind 1 reads kDrogen; any other kind reads kRezepte with its row clamped, so Nutrimente (row
    // 4) takes row 3, the TCM recipe wording.
    const Wortlaut& w = dbArt == 1 ? kDrogen[i] : kRezepte[std::min(i, static_cast<int>(kTcm))];
    // The notice after a swap back. For TCM drugs it is the first line, '\r', 15 blanks, then
    // kRueckgaengig.
    if (flag == 1)
        return {std::string(w.hinweis) + '\r' +
                    std::string(static_cast<std::size_t>(w.blanks), ' ') + kRueckgaengig,
                store::kStyleWarning};
    // Any flag other than 1 gives the question, with an empty line after its second line; a fourth
    // line is added only when the row has one.
    std::string text = zeilen({w.frage[0], w.frage[1], "", w.frage[2]});
    if (w.frage[3]) text += std::string("\r") + w.frage[3];
    return {text, store::kStyleYesNoCancel};
}

std::string updateFehltMeldung(const Tausch& t) {
    return "Update-Dateien  " + t.updDatei + "  und  " + t.updIndex + "  nicht vorhanden";
}

void TAUSCHEN(std::int16_t dbArt, store::Database& db, UpdateStatus& status, store::Common& common,
              UpdateFensterSchritte& schritte, FileOperations& ops) {
    // The names are bare; db.pfad puts the data folder before each one where a file is touched.
    const Tausch t = tauschRoutine(dbArt, db);
    // A picker or card shown over the swap stays on its own kind.
    const store::InKraftHalt inKraft(db);

    // Everything is checked before the first rename.
    if (!vorhanden(db, t.updDatei) || !vorhanden(db, t.updIndex)) {
        common.MELDUNG_ZEIGEN(updateFehltMeldung(t), store::kStyleWarning);
        return;
    }
    for (const std::string& name : {t.datei, t.index}) {
        if (!vorhanden(db, name)) {
            common.MELDUNG_ZEIGEN("Datei " + name + " ist nicht vorhanden", store::kStyleWarning);
            return;
        }
    }
    // symlink_status also counts a dangling link or any other entry under the work name as taken.
    // Such an entry stops the swap here rather than at the first rename.
    if (std::filesystem::exists(std::filesystem::symlink_status(db.pfad(t.arbeit)))) {
        common.MELDUNG_ZEIGEN(NameTaken(t.arbeit).description(), store::kStyleWarning);
        return;
    }

    // The status the swap leaves when the question gets no Yes: the flag turned over.
    const std::int16_t vorher = status.TAUSCH[t.flag];
    // The status to write: a flag of 0 becomes 1 and is dated today; any other value becomes 0
    // with an empty date.
    UpdateStatus getauscht = status;
    getauscht.TAUSCH[t.flag] = vorher == 0 ? 1 : 0;
    getauscht.TAUSCH_DATUM[t.flag] = vorher == 0 ? common.DATUM_HEUTE : std::string();

    // The status file's name depends on the TCM and NUT options, so it is resolved before it is
    // checked for write access.
    const std::string statusName = store::statusFileName(db.TCM_OPTION, db.NUT_OPTION);
    std::optional<store::Error> hinweis;
    try {
        // A status file the user made read-only is refused, as its writer refuses it; a pair
        // that is no pair of files that can be read (a folder, a FIFO) is never renamed.
        store::checkRegularFile(db.pfad(statusName), store::FileAccess::ReadWrite);
        for (const std::string& name : {t.datei, t.index, t.updDatei, t.updIndex})
            store::checkRegularFile(db.pfad(name), store::FileAccess::Read);
        // Without a lock the function returns before any rename, and the files and status stay as
        // they were.
        const auto lock = beginReplacement(db.DATENPFAD, common, ops);
        if (!lock) return;
        // The six renames and that status are one step: a crash leaves both done or neither.
        FileReplacement ersetzung(db.DATENPFAD, ops, t.datei);
        // Each pair goes current to work name, delivered to current, then work name to delivered.
        // For kind 3: DATV3.MED to DATV3.XXX, DATV3.UPM to DATV3.MED, DATV3.XXX to DATV3.UPM. The
        // work name is free again after each pair, so the index pair can reuse it.
        for (const auto& [aktuell, geliefert] :
             {std::pair{t.datei, t.updDatei}, std::pair{t.index, t.updIndex}}) {
            ersetzung.rename(aktuell, t.arbeit);
            ersetzung.rename(geliefert, aktuell);
            ersetzung.rename(t.arbeit, geliefert);
        }
        statusErsetzen(ersetzung, db, getauscht);
        // An error returned by commit does not undo the swap: the new status is still adopted
        // below, and the error is shown after that.
        hinweis = ersetzung.commit();
    } catch (const std::exception& e) {
        // An exception from any check or from the replacement leaves the in-memory status as it
        // was.
        fehlerZeigen(common, e);
        return;
    }
    status = getauscht;
    if (hinweis) fehlerZeigen(common, *hinweis);

    // Only kinds 3 and 4 set DB_ART before the message is shown.
    if (dbArt == 3 || dbArt == 4) db.DB_ART = dbArt;
    // The flag before the swap chooses the text: 1 gives the swap-back notice, and any other value
    // gives the question.
    const TauschMeldung m = TAUSCH_MELD(dbArt, store::dbSet(db), vorher);
    // A Yes to the first-swap question: the delivered database counts as the own one.
    if (common.MELDUNG_ZEIGEN(m.text, m.stil) == store::kYes && vorher == 0) {
        // Only a Yes after a first swap clears the flag and date. This is written by
        // UPD_STATUS_SCHREIBEN, apart from the journalled step.
        status.TAUSCH[t.flag] = 0;
        status.TAUSCH_DATUM[t.flag].clear();
        UPD_STATUS_SCHREIBEN(db, status, common);
    }
    // Runs after every answer, so the status display also refreshes after a No or a Cancel.
    schritte.statusZeigen();
}

} // namespace velorin::maintenance
