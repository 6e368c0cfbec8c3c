#include "app/startup.hpp"

#include "app/family.hpp"
#include "app/program.hpp"
#include "app/program_window_steps.hpp"
#include "app/setup.hpp"
#include "billing/invoice_booking.hpp"
#include "billing/number_files.hpp"
#include "cards/card_steps.hpp"
#include "layout/layout_state.hpp"
#include "maintenance/file_operations.hpp"
#include "maintenance/file_replacement.hpp"
#include "search/keyword_files.hpp"
#include "settings/settings.hpp"
#include "store/database.hpp"
#include "store/error.hpp"
#include "store/files.hpp"
#include "store/note_file.hpp"
#include "store/record_rollback.hpp"
#include "store/run_lock.hpp"
#include "store/text.hpp"
#include "texts/help_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velorin::app {

StartUp::StartUp(Verbund& verbund, ProgrammSchritte& fenster, cards::KartenSchritte& karten)
    : p(verbund.program), v(verbund), fenster(fenster), karten(karten) {}

const std::array<const char*, 47> kSicherungsDateien = {
    "DATV1.MED",     "DATV1.IND",     "DATV2.MED",     "DATV2.IND",       "DATV3.MED",
    "DATV3.IND",     "DATV4.MED",     "DATV4.IND",     "DATV1.HOM",       "DATV1.HOI",
    "DATV2.HOM",     "DATV2.HOI",     "DATV1.TCM",     "DATV1.TCI",       "DATV2.TCM",
    "DATV2.TCI",     "GEBUR1.sqlite", "GEBUR2.sqlite", "GEBUR3.sqlite",   "GEBUR4.sqlite",
    "GEBUR5.sqlite", "GEBUR6.sqlite", "GEBUR7.sqlite", "RECHKOPF.sqlite", "VELPAT.sqlite",
    "GLWTXT.MED",    "REZKOPF.MED",   "VLHILF.MED",    "UPHILF.MED",      "HOM_STAT.UPD",
    "TCM_STAT.UPD",  "NUT_STAT.UPD",  "HOM_SYMP.MED",  "HOM_INDK.MED",    "TCM_SYMP.MED",
    "TCM_INDK.MED",  "AYU_SYMP.MED",  "AYU_INDK.MED",  "NUT_SYMP.MED",    "NUT_INDK.MED",
    "BRKOPF.MED",    "RECHNR.MED",    "STEUNR.MED",    "TCM_HOM.DEF",     "USER_HOM.DEF",
    "USER_TCM.DEF",  "USER_NUT.DEF"};

namespace {

// The path itself when it exists, else the nearest folder above it that does: it stands for
// a folder not yet created.
std::filesystem::path nearestExisting(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec).lexically_normal();
    while (!p.empty() && !std::filesystem::exists(p, ec) && p != p.root_path())
        p = p.parent_path();
    return p;
}

} // namespace

std::string mountPoint(const std::string& path) {
    std::filesystem::path p = nearestExisting(path);
    struct stat st {};
    if (p.empty() || ::stat(p.c_str(), &st) != 0) return "/";
    while (p != p.root_path()) {
        struct stat parent {};
        if (::stat(p.parent_path().c_str(), &parent) != 0 || parent.st_dev != st.st_dev) break;
        p = p.parent_path();
    }
    std::string s = p.string();
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

std::string datenordnerBelegtMeldung(const std::string& ordner) {
    std::string gezeigt = ordner;
    if (gezeigt.size() > 1 && gezeigt.back() == '/') gezeigt.pop_back();
    return "Velorin wird bereits mit diesem Datenordner ausgeführt (" + gezeigt + ").";
}

std::unique_ptr<store::RunLock> datenordnerSperren(store::Common& common,
                                                   const std::string& ordner) {
    auto sperre = std::make_unique<store::RunLock>(ordner);
    if (sperre->state() != store::RunLock::State::Taken) return sperre;
    common.MELDUNG_ZEIGEN(datenordnerBelegtMeldung(ordner), store::kStyleCritical);
    return nullptr;
}

namespace {

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

std::string withSlash(std::string s) {
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

// A folder that exists and can be written, or that can be made in a folder that can be.
bool usable(const std::string& folder) {
    std::error_code ec;
    const std::filesystem::path f(folder);
    if (std::filesystem::is_directory(f, ec)) return ::access(f.c_str(), W_OK | X_OK) == 0;
    if (std::filesystem::exists(f, ec)) return false;
    const auto parent = f.parent_path();
    return std::filesystem::is_directory(parent, ec) && ::access(parent.c_str(), W_OK | X_OK) == 0;
}

double fileSize(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return static_cast<double>(st.st_size);
}

} // namespace

void absturzResteBeheben(const std::string& ordner, store::Common& common) {
    // A replacement of database files that a crash cut short is finished before any file of
    // the data folder is read.
    maintenance::recoverAtStart(ordner, common, maintenance::systemDateien());
    // A record save a crash or a second fault cut short is turned back.
    if (const auto meldung = store::recoverSaveRollback(ordner))
        common.MELDUNG_ZEIGEN(*meldung, store::kStyleWarning);
    // So is a booking whose card did not take its invoice: the number goes back.
    if (const auto meldung = billing::buchungWiederherstellen(ordner, common))
        common.MELDUNG_ZEIGEN(*meldung, store::kStyleWarning);
}

void StartUp::FORM1_LADEN() {
    auto& db = p.db;
    // Constants and defaults, before anything is read.
    db.NUT_OPTION = 0;
    db.TCM_OPTION = 1;
    p.common.MELDUNG_TITEL = std::string(" ") + store::kProduktName;
    p.options.LABEL_RAHMEN = 0;
    p.texte.HILFE_NR = 1;
    if (store::NUT_AUSGABE == 1 || db.NUT_OPTION == 1) db.TCM_OPTION = 1;

    db.DATENPFAD_SETZEN(db.DATENPFAD);
    absturzResteBeheben(db.DATENPFAD, p.common);
    settings::TCM_HOM_LESEN(db, p.common);
    maintenance::UPD_STATUS_LADEN(db, p.updStatus, p.common);
    settings::USER_DEF_LESEN(db, p.options);
    settings::SPRACHE_LESEN(db, p.options);
    fenster.startbildSetzen(STARTBILD_ZEIGEN(db));
    layout::FORMEN_MASS_WERTE(p.layout);
    fenster.familieBeschriften(FAMILIE_BESCHRIFTEN(p));
    fenster.setupTexteSetzen(SETUP_TEXTE(store::dbSet(db)));
    search::INDIKAT_INDI(db, v.stichwortlisten());
    search::INDIKAT_SYMP(db, v.stichwortlisten());
    billing::SteuerNr_Lesen(p.abrechnung.nummern, db.pfad(billing::kSteuerNrDatei));
    fenster.steuerNrZeigen();
    v.ablauf().URHEBER_MARKE_BILDEN();
    db.DATEINAMEN_SETZEN();
    fenster.familienTitelSetzen(store::FENSTER_TITEL_FAMILIE(store::dbSet(db), PROGRAMM_VERSION));
    fenster.farbschemaSetzen();
    karten.seite1KnoepfeBeschriften();
    karten.seite2KnoepfeBeschriften();
    fenster.feldfarbenSetzen();
    p.common.DATUM_WAEHRUNG_SETZEN();
    sicherungsOrdnerWaehlen();
    fenster.hauptfensterTitelSetzen();
    fenster.berufLabelSetzen();
    fenster.standardGroessenSetzen();
    if (p.options.FENSTER_MERKEN == 1) {
        fenster.positionenLesen();
        fenster.groessenLesen();
    } else {
        fenster.standardPositionenSetzen();
    }
    if (p.options.FESTE_SCHRIFT == 1)
        fenster.schriftFest();
    else
        fenster.schriftDehnbar();
    fenster.mengenfeldPlatzieren();
    fenster.karteiSkalieren();
    p.common.KLANG_SPIELEN(db.DATENPFAD);
    startDateiTest();
}

std::string StartUp::startDateiMeldung(const std::string& daten1, const std::string& index1,
                                       const std::string& daten2, const std::string& index2) {
    return "Die in der Klammer aufgeführten Dateien fehlen ( " + daten1 + ", " + index1 + ", " +
           daten2 + ", " + index2 +
           " ) - Entweder wurden diese Dateien nicht installiert oder sind beschädigt, oder  Sie  "
           "haben  bislang  mit  einer Programmversion kleiner als 3.7 gearbeitet und gerade ein "
           "UPDATE erhalten.  In diesem  Fall  wurde  ihre  Datenbank noch nicht auf das neue "
           "Format umgestellt.  Wählen Sie nach dem Programmstart <Toolbox, Convert, Prüfen>";
}

void StartUp::startDateiTest() {
    const auto& db = p.db;
    const std::string names[4] = {db.DATEI_DB1, db.INDEX_DB1, db.DATEI_DB2, db.INDEX_DB2};
    std::string places[4];
    bool present[4];
    bool all = true;
    for (int i = 0; i < 4; ++i) {
        present[i] = store::DATEI_VORHANDEN(db.pfad(names[i])) == 1;
        if (!present[i]) places[i] = names[i];
        all = all && present[i];
    }
    if (all) return;
    if (present[1] && !present[3]) p.wartung.konvertierung.KONVERT_OHNE_DB1 = 1;
    p.common.MELDUNG_ZEIGEN(startDateiMeldung(places[0], places[1], places[2], places[3]),
                            store::kStyleWarning);
}

void StartUp::startWarten(double seconds) {
    p.common.WARTEN(seconds);
}

bool StartUp::mQuit() {
    p.common.ESC_ABBRUCH = 0;
    if (p.common.BESCHAEFTIGT) {
        p.common.sound->beep();
        return false;
    }
    if (p.common.MELDUNG_ZEIGEN("Programm wirklich verlassen?", store::kStyleQuestion) !=
        store::kYes)
        return false;
    // A changed card is asked about here, once, before any window closes; a card that kept its
    // edits keeps the program open.
    if (!v.ablauf().kartenFragen(true, true)) return false;
    // So is the patient card: one that could not be stored keeps the program open.
    if (!fenster.karteiVorVerlassenFragen()) return false;
    // A changed help text is offered for saving before the shut-down, so the backup takes it.
    return texts::Hilfetext(p.common, p.db, p.texte, v.fenster.hilfe).BEENDEN_FRAGE();
}

bool StartUp::sicherungsOrdnerWaehlen() {
    auto& m = p.main;
    if (m.sicherungsOrte.empty()) {
        m.sicherungsOrte = {mountPoint(p.db.DATENPFAD) + "VEVOZER",
                            withSlash(homeFolder()) + "VEVOZER"};
    }
    for (const auto& ort : m.sicherungsOrte) {
        if (usable(ort)) {
            m.sicherungsOrdner = withSlash(ort);
            m.AktuPlatte = mountPoint(ort);
            return true;
        }
    }
    m.sicherungsOrdner = withSlash(m.sicherungsOrte.back());
    m.AktuPlatte = mountPoint(m.sicherungsOrdner);
    return false;
}

void StartUp::PLATZ_VB_BEDARF_PRUF() {
    double sum = 0;
    for (const char* name : kSicherungsDateien)
        sum += fileSize(p.db.pfad(name));
    p.main.SichVB_Bedarf = sum;
}

void StartUp::PLATZ_VL_BEDARF_PRUF() {
    double sum = 0;
    for (const char* name : kSicherungsDateien)
        sum += fileSize(store::findFile(p.main.sicherungsOrdner, name));
    p.main.SichVL_Bedarf = sum;
}

namespace {

// The database pairs of the backup set: each kind's data file and its index file, in every set.
const std::vector<std::pair<std::string, std::string>>& datenbankPaare() {
    static const std::vector<std::pair<std::string, std::string>> paare = [] {
        auto imSatz = [](const std::string& name) {
            return std::find(kSicherungsDateien.begin(), kSicherungsDateien.end(), name) !=
                   kSicherungsDateien.end();
        };
        std::vector<std::pair<std::string, std::string>> v = {{"DATV3.MED", "DATV3.IND"},
                                                              {"DATV4.MED", "DATV4.IND"}};
        for (const std::int16_t tcm : {0, 1})
            for (const std::int16_t nut : {0, 1})
                for (const std::int16_t familie : {0, 1}) {
                    const store::SetFiles f = store::setFiles(tcm, nut, familie);
                    v.emplace_back(f.data1, f.index1);
                    v.emplace_back(f.data2, f.index2);
                }
        std::vector<std::pair<std::string, std::string>> paare;
        for (const auto& paar : v)
            if (imSatz(paar.first) && imSatz(paar.second) &&
                std::find(paare.begin(), paare.end(), paar) == paare.end())
                paare.push_back(paar);
        return paare;
    }();
    return paare;
}

// The pair of which the name is one file, or nothing.
const std::pair<std::string, std::string>* paarVon(const std::string& name) {
    for (const auto& paar : datenbankPaare())
        if (paar.first == name || paar.second == name) return &paar;
    return nullptr;
}

bool gleicherName(const std::string& a, const std::string& b) {
    return store::toUpper(a) == store::toUpper(b);
}

// The pair a rollback still owed in the folder is for: its data and index file's bare names;
// both empty where the file does not tell (it cannot be read or is no rollback of a pair).
std::pair<std::string, std::string> offenesPaar(const std::string& folder) {
    const auto bytes = store::readNoteFile(folder + store::kSaveRollbackName);
    const auto r = bytes ? store::decodeSaveRollback(*bytes) : std::nullopt;
    if (!r || !store::saveRollbackFits(*r)) return {};
    return {r->dataName, r->indexName};
}

} // namespace

StartUp::Sicherung StartUp::sichern() {
    Sicherung ergebnis;
    const std::string& ordner = p.main.sicherungsOrdner;
    const std::string& datenordner = p.db.DATENPFAD;
    std::error_code ec;
    std::filesystem::create_directories(ordner, ec);
    // What a crash cut short in an earlier backup lies under a writer's temporary name.
    for (const auto& e : std::filesystem::directory_iterator(ordner, ec)) {
        const std::string name = e.path().filename().string();
        if (store::isWriterTemporaryName(name)) store::removeQuietly(ordner + name);
    }

    // A record save's rollback owed is put back first where writing works again, as a save
    // would; a pair that still owes it would be copied half-written.
    std::string hinweis;
    const bool rueckgabeOffen = store::settleOwedRollback(datenordner, &hinweis).has_value();
    if (!hinweis.empty()) p.common.MELDUNG_ZEIGEN(hinweis, store::kStyleWarning);
    const auto offen =
        rueckgabeOffen ? offenesPaar(datenordner) : std::pair<std::string, std::string>{};

    auto zurueckhalten = [&](const std::pair<std::string, std::string>& paar,
                             const std::string& grund) {
        ergebnis.zurueckgehalten.push_back(paar.first + " und " + paar.second + ": " + grund);
    };
    auto gesperrt = [&](const std::string& name) {
        return store::unfinishedMessage(p.db.pfad(name)).has_value() ||
               store::unfinishedMessage(datenordner + name).has_value();
    };

    for (const char* name : kSicherungsDateien) {
        const std::string quelle = p.db.pfad(name);
        const auto* paar = paarVon(name);
        if (paar) {
            // A pair is copied with its data file, whole.
            if (paar->first != name) continue;
            const std::string quellen[2] = {quelle, p.db.pfad(paar->second)};
            std::filesystem::file_status status[2];
            for (int i = 0; i < 2; ++i)
                status[i] = std::filesystem::status(quellen[i], ec);
            const bool da[2] = {std::filesystem::exists(status[0]),
                                std::filesystem::exists(status[1])};
            if (!da[0] && !da[1]) continue;
            // A rollback file that does not tell its pair holds every pair.
            const bool schuldet = rueckgabeOffen && (offen.first.empty() ||
                                                     (gleicherName(offen.first, paar->first) &&
                                                      gleicherName(offen.second, paar->second)));
            if (schuldet) {
                zurueckhalten(*paar, "eine unterbrochene Speicherung konnte noch nicht "
                                     "zurückgenommen werden");
                continue;
            }
            if (gesperrt(paar->first) || gesperrt(paar->second)) {
                zurueckhalten(*paar, "ihre Dateien sind gesperrt, bis eine unterbrochene Änderung "
                                     "beim nächsten Start abgeschlossen ist");
                continue;
            }
            bool keineDatei = false;
            for (int i = 0; i < 2; ++i) {
                if (!da[i] || std::filesystem::is_regular_file(status[i])) continue;
                ergebnis.fehler.push_back(i == 0 ? paar->first : paar->second);
                keineDatei = true;
            }
            if (keineDatei) continue;
            if (!da[0] || !da[1]) {
                zurueckhalten(*paar,
                              (da[0] ? paar->second : paar->first) + " fehlt im Datenordner");
                continue;
            }
            // Both new copies complete and flushed before either takes its name: a crash, or
            // a copy that fails, leaves the previous pair.
            try {
                const std::string ziele[2] = {store::findFile(ordner, paar->first),
                                              store::findFile(ordner, paar->second)};
                store::PreparedReplacement daten(
                    ziele[0], store::readSmallFile(quellen[0], std::string::npos).value_or(""));
                store::PreparedReplacement index(
                    ziele[1], store::readSmallFile(quellen[1], std::string::npos).value_or(""));
                daten.commit();
                index.commit();
            } catch (const store::Error&) {
                ergebnis.fehler.push_back(paar->first);
                ergebnis.fehler.push_back(paar->second);
            }
            p.common.clock->yield();
            continue;
        }
        // A missing name is not part of this backup; one that is there but is no regular file
        // (a folder, a device) cannot be copied.
        const auto status = std::filesystem::status(quelle, ec);
        if (status.type() == std::filesystem::file_type::not_found) continue;
        if (!std::filesystem::is_regular_file(status)) {
            ergebnis.fehler.emplace_back(name);
            continue;
        }
        // A table file the binding refused in this run may be damaged, and one it created
        // empty in this run must not replace a copy that holds the cards: both keep the copy.
        const auto& tabellen = p.db.tabellenDateien;
        if (tabellen.refused.contains(quelle) ||
            (tabellen.created.contains(quelle) &&
             std::filesystem::exists(store::findFile(ordner, name), ec))) {
            ergebnis.fehler.emplace_back(name);
            continue;
        }
        try {
            store::copyFileReplacing(quelle, store::findFile(ordner, name));
        } catch (const store::Error&) {
            ergebnis.fehler.emplace_back(name);
        }
        p.common.clock->yield();
    }
    return ergebnis;
}

void StartUp::herunterfahren() {
    auto& m = p.main;
    auto& common = p.common;
    common.ESC_ABBRUCH = 0;
    try {
        sicherungsOrdnerWaehlen();
        PLATZ_VB_BEDARF_PRUF();
        PLATZ_VL_BEDARF_PRUF();
        m.SichTO_Bedarf = m.SichVB_Bedarf - m.SichVL_Bedarf;
        // The free space where the backup goes: the folder, or the nearest folder above it.
        common.PLATZ_FREI(nearestExisting(m.sicherungsOrdner).string(), m.FreierPlatz, m.MbytesPub);

        fenster.positionenSchreiben();
        fenster.groessenSchreiben();
        settings::SPRACHE_SCHREIBEN(p.db, p.options, common);
        settings::TCM_HOM_SCHREIBEN(p.db, common, p.PROGRAMM_TITEL);
        fenster.fensterSchliessen();

        if (common.MELDUNG_ZEIGEN("Datenbanken vor Verlassen sichern?", store::kStyleQuestionNo) !=
            store::kYes)
            return;
        m.MBedarf = std::fabs(m.SichTO_Bedarf) / 1024 / 1024;
        m.PlatzBedarf = store::dreiDezimalen(m.MBedarf, common.dezimalzeichen) + " ";
        if (m.SichTO_Bedarf >= m.FreierPlatz) {
            common.MELDUNG_ZEIGEN("Der verfügbare Speicherplatz auf Datenträger " + m.AktuPlatte +
                                      " ist mit " + m.MbytesPub + " nicht ausreichend",
                                  store::kStyleWarning);
            return;
        }
        const std::string kopf = "Der verfügbare Speicherplatz auf Datenträger " + m.AktuPlatte +
                                 " beträgt " + m.MbytesPub + "\r\r";
        common.MELDUNG_ZEIGEN(
            m.SichTO_Bedarf > 0
                ? kopf + "            Für die Sicherung werden zusätzlich " + m.PlatzBedarf +
                      "MB benötigt"
                : kopf + "       Für die Sicherung wird kein zusätzlicher Speicherplatz benötigt",
            store::kStyleNotice);
        const Sicherung sicherung = sichern();
        std::string ziel = m.sicherungsOrdner;
        if (ziel.size() > 1) ziel.pop_back();
        if (sicherung.fehler.empty() && sicherung.zurueckgehalten.empty()) {
            common.MELDUNG_ZEIGEN("Datenbanken wurden nach " + ziel + " gesichert",
                                  store::kStyleNotice);
            return;
        }
        std::string text;
        if (!sicherung.fehler.empty()) {
            text = "Sicherung fehlgeschlagen: ";
            for (std::size_t i = 0; i < sicherung.fehler.size(); ++i)
                text += (i ? ", " : "") + sicherung.fehler[i];
        }
        // A database kept at its previous copy is named with the reason; nothing claims that
        // all were backed up.
        if (!sicherung.zurueckgehalten.empty()) {
            text += text.empty() ? "Datenbanken wurden nach " + ziel + " gesichert, außer diesen"
                                 : "\r\rEbenfalls nicht gesichert wurden diese";
            text += "; die Sicherung behält von ihnen die bisherige Kopie:";
            for (const auto& z : sicherung.zurueckgehalten)
                text += "\r" + z;
        }
        common.MELDUNG_ZEIGEN(text, store::kStyleWarning);
    } catch (const std::exception& e) {
        common.FEHLER_MELDUNG(e);
    }
}

void StartUp::mDatSich(store::Launcher& launcher) {
    p.common.ESC_ABBRUCH = 0;
    const std::string programm = p.db.pfad("velobackup");
    if (store::DATEI_VORHANDEN(programm) == 0 || !launcher.startProgram(programm)) {
        p.common.MELDUNG_ZEIGEN(
            "Benennen Sie Ihr Sicherungsprogramm in 'velobackup' um und kopieren Sie es ins "
            "Verzeichnis [" +
                p.db.DATENPFAD + "]",
            store::kStyleWarning);
    }
}

void StartUp::DATEI_NICHT_GEFUNDEN() {
    p.common.MELDUNG_ZEIGEN("Datei nicht vorhanden", store::kStyleWarning);
}

} // namespace velorin::app
