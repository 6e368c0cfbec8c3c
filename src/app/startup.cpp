/*
 * Runs the program's start and its end. FORM1_LADEN sets constants, finishes or turns back what a
 * crash left in the data folder, then reads settings, languages, keyword lists and tax numbers. It
 * lays out the windows through the ProgrammSchritte and KartenSchritte steps and ends with
 * startDateiTest, which warns about missing data and index files. mQuit asks the quit question and
 * offers unsaved card and help-text edits; herunterfahren then writes window and language
 * settings, closes the windows and offers a backup whose outcome it reports. The free functions
 * lock the data folder and undo crash remains, before any data file is read.
 */
#include "app/startup.hpp"

#include "app/backup.hpp"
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
#include "store/record_rollback.hpp"
#include "store/run_lock.hpp"
#include "texts/help_text.hpp"

#include <cmath>

namespace velorin::app {

StartUp::StartUp(Verbund& verbund, ProgrammSchritte& fenster, cards::KartenSchritte& karten)
    : p(verbund.program), v(verbund), fenster(fenster), karten(karten) {}

std::string datenordnerBelegtMeldung(const std::string& ordner) {
    std::string gezeigt = ordner;
    // Only one trailing slash is dropped, and a one-character folder such as "/" is shown as it
    // stands.
    if (gezeigt.size() > 1 && gezeigt.back() == '/') gezeigt.pop_back();
    return "Velorin wird bereits mit diesem Datenordner ausgeführt (" + gezeigt + ").";
}

std::unique_ptr<store::RunLock> datenordnerSperren(store::Common& common,
                                                   const std::string& ordner) {
    auto sperre = std::make_unique<store::RunLock>(ordner);
    // Any state but Taken hands the lock to the caller, whose lifetime then holds it; only Taken
    // shows the critical message and returns null.
    if (sperre->state() != store::RunLock::State::Taken) return sperre;
    common.MELDUNG_ZEIGEN(datenordnerBelegtMeldung(ordner), store::kStyleCritical);
    return nullptr;
}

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
    // The indication and symptom lists loaded at start are the same pair
    // Switching::stichwortlistenLaden loads for kDrogen.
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
    // The chosen folder lands in p.main.sicherungsOrdner, which the test below reads.
    Backup(p.common, p.db, p.main).sicherungsOrdnerWaehlen();
    // A backup a crash cut short says so until the next backup has finished it.
    if (sicherungUnvollstaendig(p.main.sicherungsOrdner)) {
        std::string ordner = p.main.sicherungsOrdner;
        // A name of two or more characters loses its last character for the message, so
        // "/data/sich/" shows as "/data/sich".
        if (ordner.size() > 1) ordner.pop_back();
        p.common.MELDUNG_ZEIGEN("Die letzte Sicherung der Datenbanken nach " + ordner +
                                    " ist nicht vollständig: sie wurde unterbrochen, oder Dateien "
                                    "konnten nicht kopiert werden. Die nächste Sicherung beim "
                                    "Verlassen des Programms vervollständigt sie.",
                                store::kStyleWarning);
    }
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
    // The file test runs last and only warns; the load step goes on in either case.
    startDateiTest();
}

// Files that are present arrive as empty strings, so with only the kind 2 index missing the
// bracket reads "( , , , X )".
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
    // Each of the four names is tested in the data folder; places keeps the name only when the
    // file is missing, so the message lists just those.
    for (int i = 0; i < 4; ++i) {
        present[i] = store::DATEI_VORHANDEN(db.pfad(names[i])) == 1;
        if (!present[i]) places[i] = names[i];
        all = all && present[i];
    }
    if (all) return;
    // The flag depends only on the two index files: kind 1 index present and kind 2 index absent
    // sets it, whatever the data files show.
    if (present[1] && !present[3]) p.wartung.konvertierung.KONVERT_OHNE_DB1 = 1;
    p.common.MELDUNG_ZEIGEN(startDateiMeldung(places[0], places[1], places[2], places[3]),
                            store::kStyleWarning);
}

void StartUp::startWarten(double seconds) {
    p.common.WARTEN(seconds);
}

// The checks run in order (busy, question, record card, patient card, help text); the first that
// fails keeps the program open and skips the rest.
bool StartUp::mQuit() {
    p.common.ESC_ABBRUCH = 0;
    if (p.common.beschaeftigt()) {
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

// Any std::exception in sizing, writing settings or the backup ends the whole step in the catch
// below; nothing after the throw runs.
void StartUp::herunterfahren() {
    auto& m = p.main;
    auto& common = p.common;
    common.ESC_ABBRUCH = 0;
    Backup backup(common, p.db, m);
    try {
        backup.sicherungsOrdnerWaehlen();
        backup.PLATZ_VB_BEDARF_PRUF();
        backup.PLATZ_VL_BEDARF_PRUF();
        // The extra space the backup needs is the difference of the two measured sizes; a negative
        // result means no extra space.
        m.SichTO_Bedarf = m.SichVB_Bedarf - m.SichVL_Bedarf;
        backup.freienPlatzPruefen();

        fenster.positionenSchreiben();
        fenster.groessenSchreiben();
        settings::SPRACHE_SCHREIBEN(p.db, p.options, common);
        settings::TCM_HOM_SCHREIBEN(p.db, common, p.PROGRAMM_TITEL);
        fenster.fensterSchliessen();

        if (common.MELDUNG_ZEIGEN("Datenbanken vor Verlassen sichern?", store::kStyleQuestionNo) !=
            store::kYes)
            return;
        // The sign is dropped for display: a difference of -3,145,728 bytes shows as 3 MB.
        m.MBedarf = std::fabs(m.SichTO_Bedarf) / 1024 / 1024;
        m.PlatzBedarf = store::dreiDezimalen(m.MBedarf, common.dezimalzeichen) + " ";
        // The signed difference is compared, and a need equal to the free space already counts as
        // too little.
        if (m.SichTO_Bedarf >= m.FreierPlatz) {
            common.MELDUNG_ZEIGEN("Der verfügbare Speicherplatz auf Datenträger " + m.AktuPlatte +
                                      " ist mit " + m.MbytesPub + " nicht ausreichend",
                                  store::kStyleWarning);
            return;
        }
        const std::string kopf = "Der verfügbare Speicherplatz auf Datenträger " + m.AktuPlatte +
                                 " beträgt " + m.MbytesPub + "\r\r";
        // This notice is shown before the backup runs: a positive need names the extra MB, zero or
        // less says none is needed.
        common.MELDUNG_ZEIGEN(
            m.SichTO_Bedarf > 0
                ? kopf + "            Für die Sicherung werden zusätzlich " + m.PlatzBedarf +
                      "MB benötigt"
                : kopf + "       Für die Sicherung wird kein zusätzlicher Speicherplatz benötigt",
            store::kStyleNotice);
        const Backup::Sicherung sicherung = backup.sichern();
        // The message names the data folder saved and where its backup lies: every data
        // folder keeps its own.
        std::string ziel = m.sicherungsOrdner;
        if (ziel.size() > 1) ziel.pop_back();
        const std::string quelle = datenordnerName(p.db.DATENPFAD);
        const std::string gesichert = "Datenbanken aus " + quelle + " wurden nach " + ziel;
        // Nothing failed and nothing was held back: one success notice, which also says when it
        // completed an interrupted earlier backup.
        if (sicherung.fehler.empty() && sicherung.zurueckgehalten.empty()) {
            common.MELDUNG_ZEIGEN(gesichert + " gesichert" +
                                      (sicherung.vorigeUnvollstaendig
                                           ? ". Die zuvor unterbrochene Sicherung ist damit "
                                             "vollständig."
                                           : ""),
                                  store::kStyleNotice);
            return;
        }
        std::string text;
        if (!sicherung.fehler.empty()) {
            text =
                "Sicherung der Datenbanken aus " + quelle + " nach " + ziel + " fehlgeschlagen: ";
            // Errors are joined with ", " after the failure heading.
            for (std::size_t i = 0; i < sicherung.fehler.size(); ++i)
                text += (i ? ", " : "") + sicherung.fehler[i];
        }
        // A database kept at its previous copy is named with the reason; nothing claims that
        // all were backed up.
        if (!sicherung.zurueckgehalten.empty()) {
            // Without errors the held-back list follows the saved-to line; after errors it starts
            // a new paragraph, each database on its own line.
            text += text.empty() ? gesichert + " gesichert, außer diesen"
                                 : "\r\rEbenfalls nicht gesichert wurden diese";
            text += "; die Sicherung behält von ihnen die bisherige Kopie:";
            for (const auto& z : sicherung.zurueckgehalten)
                text += "\r" + z;
        }
        // The marker's name is given so the incomplete state can be recognized on disk.
        if (sicherung.unvollstaendig)
            text += std::string("\r\rDie Sicherung bleibt als unvollständig vermerkt (") +
                    kSicherungUnvollstaendig + ").";
        common.MELDUNG_ZEIGEN(text, store::kStyleWarning);
    } catch (const std::exception& e) {
        common.FEHLER_MELDUNG(e);
    }
}

void StartUp::mDatSich(store::Launcher& launcher) {
    p.common.ESC_ABBRUCH = 0;
    const std::string programm = p.db.pfad("velobackup");
    // A missing velobackup and a start that fails both give the same instruction to put the
    // program in the data folder.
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
