// Writes a small demo library into a folder: the drugs and recipes of every database set, the
// finished medicines and the diseases. Each record is typed into an in-memory card and saved
// with the record store's own save command, so the files are exactly what the program writes.
// Then the keyword files of every set are built from them as the keyword rebuild builds them,
// and the settings files of a first start are written with the interactive help switched on.
// The patient cards are typed in through the table binding the program uses, and the seven fee
// schedules and the invoice heads are created empty. Beside the library lie delivered update
// pairs of drugs and recipes for every set, written the same way, for the maintenance window.
//
//     velorin_demodata <folder>
//
// Without a folder, or with an argument that begins with "-", it prints the usage line on
// stderr, writes nothing and ends with exit code 2.
//
// The run holds the data folder's run lock, as the program does, while it writes. A folder that
// a running program holds, or that already holds a file the run would replace (under any
// spelling of case), is refused: the message on stderr names the file, nothing is written and
// the exit code is 3. A settings file (*.DEF) or a photo the folder holds is no reason to refuse:
// it is kept and only the missing ones are added. Nor is a table file that holds no row, as the
// program's first start on an empty folder leaves the patient file, a fee schedule and the
// invoice heads: the demo's table takes its place. Any message or beep of the store during the
// run means it refused a record or a file: the run then fails with exit code 1.
//
// This file is the writer; what it writes, the demo's tables and texts, lies in demodata/.
#include "app/program.hpp"
#include "billing/fee_schedules.hpp"
#include "billing/invoice_booking.hpp"
#include "billing/number_files.hpp"
#include "demodata/library.hpp"
#include "demodata/practice.hpp"
#include "demodata/texts.hpp"
#include "maintenance/database_swap.hpp"
#include "search/keyword_builder.hpp"
#include "search/keyword_files.hpp"
#include "search/sorting.hpp"
#include "settings/settings.hpp"
#include "store/card_view.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/files.hpp"
#include "store/record_store.hpp"
#include "store/records.hpp"
#include "store/rtf.hpp"
#include "store/run_lock.hpp"
#include "store/services.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "store/text.hpp"
#include "store_access.hpp"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::demodata {

namespace {

using namespace velorin::store;

// ---------------------------------------------------------------------------------------------
// Writing

// Services of a program without windows: messages and beeps go to stderr and are counted,
// since any of them means the store refused something; the date is fixed so that every run
// writes the same bytes, and each yield moves the clock a second on, so that the pauses of the
// keyword builders pass at once.
class Konsole : public MessageSink, public Sound, public Clock {
  public:
    int show(const std::string& text, int, const std::string& title) override {
        std::cerr << "velorin_demodata:" << title << ": " << text << '\n';
        ++meldungen;
        return kOk;
    }
    void beep() override {
        std::cerr << "velorin_demodata: Signalton\n";
        ++meldungen;
    }
    void play(const std::string&) override {}
    double now() override { return sekunden; }
    CalendarDate today() override { return {2025, 3, 14}; }
    void yield() override { sekunden += 1; }

    int meldungen = 0;
    double sekunden = 0;
};

std::runtime_error fehler(std::string_view name, const std::string& was) {
    return std::runtime_error(cp1252ToUtf8(name) + ": " + was);
}

// Puts a column text into the fields of its run: each "|" starts a new field, and a text too
// long for a field goes on in the next, broken after a comma or else at a blank.
void verteilen(std::string_view text, Bereich bereich, Felder& feld, bool krankheit) {
    int k = bereich.erstes;
    for (std::size_t anfang = 0; anfang <= text.size();) {
        const std::size_t ende = std::min(text.find('|', anfang), text.size());
        std::string_view zeile = text.substr(anfang, ende - anfang);
        anfang = ende + 1;
        do {
            if (k > bereich.letztes)
                throw std::runtime_error(
                    "\"" + cp1252ToUtf8(text) + "\" passt nicht in die Felder " +
                    std::to_string(bereich.erstes) + " bis " + std::to_string(bereich.letztes));
            const std::size_t breite = (krankheit ? krankheitFeld(k) : bibFeld(k)).width;
            std::size_t schnitt = zeile.size();
            if (schnitt > breite) {
                schnitt = zeile.rfind(", ", breite - 1);
                schnitt =
                    schnitt != std::string_view::npos ? schnitt + 1 : zeile.rfind(' ', breite);
                if (schnitt == std::string_view::npos || schnitt == 0)
                    throw std::runtime_error("\"" + cp1252ToUtf8(zeile) + "\" ist zu lang");
            }
            feld[k++] = std::string(zeile.substr(0, schnitt));
            zeile.remove_prefix(std::min(zeile.find_first_not_of(' ', schnitt), zeile.size()));
        } while (!zeile.empty());
    }
}

// The fields of a table record as the card would hold them, in Windows-1252.
Felder felderAus(const Satz& satz, const Maske& maske, const std::string& marke) {
    Felder feld;
    auto text = [&](const char* utf8) {
        std::string s = utf8ToCp1252(utf8);
        for (std::size_t p; (p = s.find("{URHEBER}")) != std::string::npos;)
            s.replace(p, 9, marke);
        return s;
    };
    for (int i = 0; i < 10; ++i) {
        if (satz.spalten[i] != nullptr && maske.spalten[i].erstes > 0)
            verteilen(text(satz.spalten[i]), maske.spalten[i], feld, maske.krankheit);
    }
    verteilen(text(satz.synonyme), {maske.synonymFeld, maske.synonymFeld}, feld, maske.krankheit);
    feld[maske.textFeld] = toCrLf(text(satz.text));
    if (feld[1].starts_with('*')) feld[1].erase(0, 1);
    return feld;
}

// Which pair of a kind datenbankSchreiben writes: the current one, or the delivered update pair
// of the set that the maintenance window's swap, merge and record export read.
enum class Paar { Aktuell, Lieferung };

// Saves the tables into the database of one kind, record by record as the card's save command
// does, then marks the records deleted whose table name begins with "*". The set flags only
// choose the file names.
void datenbankSchreiben(Common& common, const std::string& ordner, std::int16_t tcmOption,
                        std::int16_t dbFamilie, Kind dbArt, const Maske& maske,
                        std::initializer_list<std::span<const Satz>> tabellen,
                        Paar paar = Paar::Aktuell) {
    Database db;
    MemoryCard card;
    MemoryPicker picker;
    // A new library, written again by running the tool again: its saves need no rollback.
    RecordStore store = velorin::werkzeuge::satzspeicher(
        common, db, card, picker, velorin::store::Speicherung::OhneRuecknahme);
    db.DATENPFAD_SETZEN(ordner);
    db.TCM_OPTION = tcmOption;
    db.NUT_OPTION = 0;
    db.DB_FAMILIE = dbFamilie;
    db.DATEINAMEN_SETZEN();
    db.DB_ART = dbArt;
    db.DATEIPFADE_SETZEN();
    std::string datei = db.datenDateiName(dbArt), index = db.indexDateiName(dbArt);
    if (paar == Paar::Lieferung) {
        // The store writes wherever the kind's paths point: here to the pair the swap takes in.
        const velorin::maintenance::Tausch tausch = velorin::maintenance::tauschRoutine(dbArt, db);
        datei = tausch.updDatei;
        index = tausch.updIndex;
        db.setzeDateien(db.pfad(datei), db.pfad(index));
    }
    // The new database, empty: saving a record writes only into files that exist.
    RandomAccessFile(db.DATEN_DATEI, SATZ_LAENGE, RandomAccessFile::Mode::Create);
    RandomAccessFile(db.INDEX_DATEI, INDEX_SATZ_LAENGE, RandomAccessFile::Mode::Create);
    store.URHEBER_MARKE_BILDEN();
    store.INDEX_LESEN();

    const bool krankheit = dbArt == kKrankheiten;
    std::vector<std::int16_t> zuLoeschen;
    std::int16_t erwartet = 2; // the folder held no database: records are appended in order
    for (const auto& tabelle : tabellen) {
        for (const Satz& satz : tabelle) {
            const std::string name = trimBlanks(utf8ToCp1252(satz.spalten[0]));
            Felder feld;
            try {
                feld = felderAus(satz, maske, db.URHEBER_MARKE);
            } catch (const std::runtime_error& e) {
                throw fehler(name, e.what());
            }
            // The card's new-record command, then the boxes typed in, then the save command.
            store.FELDER_LOESCHEN();
            if (krankheit) {
                store.KRANKHEIT_IN_MASKE();
                for (int k = 1; k <= KRANKHEIT_FELDER; ++k)
                    db.krankheitskarte.feldSetzen(k, feld[k]);
            } else {
                store.FELDER_IN_MASKE();
                for (int k = 1; k <= BIB_FELDER; ++k)
                    db.datensatzkarte.feldSetzen(k, feld[k]);
            }
            db.NEUER_SATZ = 1;
            db.SUCH_NAME = trimBlanks(feld[1]);
            store.SPEICHERPLATZ_FINDEN();
            if (db.SATZ_NR != erwartet || trimBlanks(db.NAMEN1[erwartet]) != trimBlanks(feld[1]))
                throw fehler(name, "nicht als Datensatz " + std::to_string(erwartet) +
                                       " gespeichert (doppelter Name?)");
            if (name.starts_with('*')) zuLoeschen.push_back(erwartet);
            ++erwartet;
        }
    }
    // The card's delete-mark command on each record read back.
    for (const std::int16_t n : zuLoeschen) {
        db.SATZ_NR = n;
        store.DATENSATZ_HOLEN();
        store.LOESCHMARKE_SETZEN();
        store.SPEICHERN_WAHL();
        if (!db.NAMEN1[n].starts_with('*')) throw fehler(db.FELD[1], "nicht zum Löschen markiert");
    }
    std::cout << datei << ", " << index << ": " << erwartet - 2 << " Datensätze, davon "
              << zuLoeschen.size() << " gelöscht\n";
}

// The progress line of a program without windows: shows nothing.
class OhneFortschritt : public velorin::search::FortschrittszeilenFenster {
  public:
    void label2Text(const std::string&) override {}
    void label2Sichtbar(bool) override {}
    void label2Zentriert(bool) override {}
    void setBusy(bool) override {}
};

// Builds the six keyword files of each set the program offers with the keyword rebuild, on
// the options of a first start. PHYTO and AYURVEDA share their files, so the second of them
// writes the same bytes again.
void stichwortDateienSchreiben(Common& common, const std::string& pfad) {
    using namespace velorin::search;
    const std::int16_t saetze[][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}}; // TCM_OPTION, DB_FAMILIE
    const velorin::settings::Options optionen = ersteOptionen();
    WorkLines zeilen;
    OhneFortschritt fortschritt;
    for (const auto& satz : saetze) {
        Database db;
        db.DATENPFAD_SETZEN(pfad);
        db.TCM_OPTION = satz[0];
        db.NUT_OPTION = 0;
        db.DB_FAMILIE = satz[1];
        db.DATEINAMEN_SETZEN();
        StichwortlistenZustand zustand;
        Speicherstichwortlisten listen;
        KeywordBuilder(common, db, optionen, zeilen, {zustand, listen}, fortschritt).SUCH_INDEX();
        for (const std::int16_t dbArt : {kArzneimittel, kRezepturen, kDrogen}) {
            for (const Stichwortart art : {Stichwortart::Indikation, Stichwortart::Symptom}) {
                const char* name = stichwortDateiName(db, dbArt, art);
                std::cout << name << ": " << stichworteLesen(db.pfad(name), art).size()
                          << " Stichwörter\n";
            }
        }
    }
}

// The settings files, by the program's own writers: the option files of both families, with
// the options of a first start and the demo practice's margins and documents, and the family
// file naming the AYURVEDA/TCM family that a start without settings files opens. No
// name-language file: without one a start shows the German names, as it does with one while
// the option that keeps them is off. A writer that fails reports through the store's messages.
void einstellungenSchreiben(Common& common, const std::string& pfad) {
    using namespace velorin::settings;
    Database db; // TCM_OPTION 1 and NUT_OPTION 0, as the start sets them before reading
    db.DATENPFAD_SETZEN(pfad);
    const std::int16_t familie = db.TCM_OPTION;
    const Options optionen = demoOptionen();
    for (const std::int16_t tcmOption : {0, 1}) {
        db.TCM_OPTION = tcmOption;
        USER_DEF_SCHREIBEN(db, optionen, common);
    }
    db.TCM_OPTION = familie;
    TCM_HOM_SCHREIBEN(db, common, velorin::app::programmTitel());
}

// A fee line as the fee list lays it out.
std::string gebuehrenZeile(const Posten& posten) {
    return velorin::billing::gebuehrenZeile(utf8ToCp1252(posten.nr), utf8ToCp1252(posten.text),
                                            posten.preis ? posten.preis : "");
}

// The patient file with the demo cards, each typed in at the end and stored as the patient
// card's "&Speichern" stores a new card; then the fee schedules, the invoice heads and the
// two number files.
void tabellenSchreiben(Common& common, const std::string& pfad) {
    TableFileLog protokoll;
    TableBinding tabelle(common, protokoll);
    if (!tabelle.open(pfad + kPatientenDatei, kKartei, TableBinding::Sharing::Exclusive))
        throw std::runtime_error(std::string(kPatientenDatei) + " nicht angelegt");
    tabelle.writeGroup([&] {
        for (const Karte& karte : karten()) {
            tabelle.addNew();
            for (int i = 0; i < 17; ++i)
                if (karte.spalten[i]) tabelle.setValue(i, utf8ToCp1252(karte.spalten[i]));
            if (karte.rechnung) {
                // As booking writes it: the head, the lines, the closing rule and the total.
                std::vector<std::string> zeilen;
                for (const Posten& posten : karte.posten)
                    if (posten.nr) zeilen.push_back(gebuehrenZeile(posten));
                const std::string kopf = utf8ToCp1252(karte.rechnung) + "\r\n\r\n";
                tabelle.setValue(karteiSpalten::textrech,
                                 velorin::billing::rechnungZusammenstellen(
                                     kopf, zeilen, 0, "", [](const std::string&) { return false; })
                                     .text);
            }
            if (karte.notizen)
                tabelle.setValue(karteiSpalten::textkart, toCrLf(utf8ToCp1252(karte.notizen)));
            tabelle.update();
        }
    });
    std::cout << kPatientenDatei << ": " << tabelle.recordCount() << " Karten\n";
    tabelle.close();
    for (const char* datei : kGebuehrenDateien) {
        if (!tabelle.open(pfad + datei, kHpgeburen, TableBinding::Sharing::Shared))
            throw std::runtime_error(std::string(datei) + " nicht angelegt");
        std::span<const Posten> posten;
        if (datei == kGebuehrenDateien[0]) posten = privat1();
        if (datei == kGebuehrenDateien[1]) posten = eigeneGebuehren();
        for (const Posten& g : posten) {
            tabelle.addNew();
            tabelle.setValue(hpgeburenSpalten::gebhnr, utf8ToCp1252(g.nr));
            tabelle.setValue(hpgeburenSpalten::gebtext, utf8ToCp1252(g.text));
            if (g.preis) tabelle.setValue(hpgeburenSpalten::gbhpreis, g.preis);
            tabelle.update();
        }
    }
    if (!tabelle.open(pfad + kKopfDatei, kRechkopf, TableBinding::Sharing::Shared))
        throw std::runtime_error(std::string(kKopfDatei) + " nicht angelegt");
    for (const std::string& kopf : rechnungsKoepfe()) {
        tabelle.addNew();
        tabelle.setValue(rechkopfSpalten::rechkopftext, kopf);
        tabelle.update();
    }
    tabelle.close();
    // The last invoice number with its place in the first head, and the tax number line.
    writeFileReplacing(pfad + velorin::billing::kRechNrDatei,
                       velorin::billing::rechNrZeile(kLetzteRechnungsNr, kRechnungsNrStelle));
    writeFileReplacing(pfad + velorin::billing::kSteuerNrDatei,
                       velorin::billing::steuerNrZeile(kSteuernummer));
}

// True for a settings file: the options, name languages, family, window sizes and positions.
bool istEinstellungsDatei(const std::string& name) {
    return toUpper(name).ends_with(".DEF");
}

// Every file the run puts at the top of the data folder: the library, its keyword files and
// delivered update pairs, the settings, the tables and number files, the heads and texts. The
// move takes no file that is not listed here, so the refusal below cannot miss one.
constexpr const char* kDemoDateien[] = {
    "DATV1.MED",        "DATV1.IND",        "DATV2.MED",        "DATV2.IND",        "DATV1.HOM",
    "DATV1.HOI",        "DATV2.HOM",        "DATV2.HOI",        "DATV1.TCM",        "DATV1.TCI",
    "DATV2.TCM",        "DATV2.TCI",        "DATV3.MED",        "DATV3.IND",        "DATV4.MED",
    "DATV4.IND",        "DATV1.UPM",        "DATV1.UPI",        "DATV2.UPM",        "DATV2.UPI",
    "HOM1.UPM",         "HOM1.UPI",         "HOM2.UPM",         "HOM2.UPI",         "TCM1.UPM",
    "TCM1.UPI",         "TCM2.UPM",         "TCM2.UPI",         "ARZ_INDK.MED",     "ARZ_SYMP.MED",
    "AYU_INDK.MED",     "AYU_SYMP.MED",     "REZ_AYU_INDK.MED", "REZ_AYU_SYMP.MED", "HOM_INDK.MED",
    "HOM_SYMP.MED",     "REZ_HOM_INDK.MED", "REZ_HOM_SYMP.MED", "TCM_INDK.MED",     "TCM_SYMP.MED",
    "REZ_TCM_INDK.MED", "REZ_TCM_SYMP.MED", "TCM_HOM.DEF",      "USER_HOM.DEF",     "USER_TCM.DEF",
    "VELPAT.sqlite",    "GEBUR1.sqlite",    "GEBUR2.sqlite",    "GEBUR3.sqlite",    "GEBUR4.sqlite",
    "GEBUR5.sqlite",    "GEBUR6.sqlite",    "GEBUR7.sqlite",    "RECHKOPF.sqlite",  "RECHNR.MED",
    "STEUNR.MED",       "BRKOPF.MED",       "REZKOPF.MED",      "VLHILF.MED",       "UPHILF.MED",
    "GLWTXT.MED",
};

// The run is refused: the folder is in use or holds a file the run would replace.
struct Verweigert : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// True for a table file that holds no row in any of its tables: what the program's first start
// makes where none stood. One beside which SQLite keeps a journal (a change not yet settled), or
// that SQLite cannot read, may hold what the run must not replace.
bool leereTabellenDatei(const std::filesystem::path& pfad) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!toUpper(pfad.filename().string()).ends_with(".SQLITE") ||
        !fs::is_regular_file(fs::symlink_status(pfad, ec)))
        return false;
    for (const char* journal : {"-journal", "-wal"})
        if (fs::exists(fs::symlink_status(pfad.string() + journal, ec))) return false;
    try {
        const SQLite::Database datei(pfad.string(), SQLite::OPEN_READONLY);
        std::vector<std::string> tabellen;
        SQLite::Statement namen(datei, "SELECT name FROM sqlite_master WHERE type = 'table'");
        while (namen.executeStep())
            tabellen.push_back(namen.getColumn(0).getString());
        for (const std::string& tabelle : tabellen) {
            // The name from the file, quoted as SQL quotes a name.
            std::string zitiert = "\"";
            for (const char c : tabelle)
                zitiert += c == '"' ? std::string("\"\"") : std::string(1, c);
            SQLite::Statement zeile(datei, "SELECT 1 FROM " + zitiert + "\" LIMIT 1");
            if (zeile.executeStep()) return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The name under which the folder holds a file the run would replace, found under any spelling
// of case; empty when it holds none. Settings files are kept and empty table files replaced, so
// they are none of these.
std::string ersterBelegterName(const Database& ziel) {
    for (const char* name : kDemoDateien) {
        if (istEinstellungsDatei(name)) continue;
        const std::filesystem::path pfad = ziel.pfad(name);
        if (std::filesystem::exists(std::filesystem::symlink_status(pfad)) &&
            !leereTabellenDatei(pfad))
            return pfad.filename().string();
    }
    return {};
}

// Refuses a folder that holds a file the run would replace.
void belegteDateiVerweigern(const Database& ziel, const std::filesystem::path& ordner) {
    const std::string belegt = ersterBelegterName(ziel);
    if (!belegt.empty())
        throw Verweigert(ordner.string() + " enthält schon " + belegt + "; nichts geschrieben.");
}

// The demo practice's letterhead and prescription header.
void koepfeSchreiben(const std::string& pfad) {
    writeFileReplacing(pfad + "/BRKOPF.MED", writeRtf(briefkopf()));
    writeFileReplacing(pfad + "/REZKOPF.MED", writeRtf(rezeptkopf()));
}

// Joins the lines with CR LF and writes them in the Western European code page.
void hilfeSchreiben(const std::string& pfad, std::span<const char* const> zeilen) {
    std::string text;
    for (const char* zeile : zeilen)
        text += std::string(zeile) + "\r\n";
    writeFileReplacing(pfad, utf8ToCp1252(text));
}

void hilfeTexteSchreiben(const std::string& pfad) {
    hilfeSchreiben(pfad + "/VLHILF.MED", programmHilfe());
    hilfeSchreiben(pfad + "/UPHILF.MED", updateHilfe());
    writeFileReplacing(pfad + "/GLWTXT.MED", serienbrief());
}

// ---------------------------------------------------------------------------------------------
// Record photos

// A small 24-bit BMP of w x h pixels: a frame in the colour r/g/b around a white inside.
std::string bmp(int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    const int zeile = (w * 3 + 3) / 4 * 4;
    const std::uint32_t groesse = 54 + static_cast<std::uint32_t>(zeile * h);
    std::string d(groesse, '\0');
    const auto setzen = [&d](std::size_t at, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            d[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    d[0] = 'B';
    d[1] = 'M';
    setzen(2, groesse, 4);
    setzen(10, 54, 4);
    setzen(14, 40, 4);
    setzen(18, static_cast<std::uint32_t>(w), 4);
    setzen(22, static_cast<std::uint32_t>(h), 4);
    setzen(26, 1, 2);
    setzen(28, 24, 2);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool rand = x < 4 || y < 4 || x >= w - 4 || y >= h - 4;
            const std::size_t at = 54 + static_cast<std::size_t>(y * zeile + x * 3);
            d[at] = static_cast<char>(rand ? b : 255);
            d[at + 1] = static_cast<char>(rand ? g : 255);
            d[at + 2] = static_cast<char>(rand ? r : 255);
        }
    }
    return d;
}

// The photos of the library and the placeholders of both families, in "VelPhoto".
void fotosSchreiben(const std::string& pfad) {
    const std::string ordner = pfad + "/VelPhoto/";
    std::filesystem::create_directories(ordner);
    for (const Foto& f : fotos())
        writeFileReplacing(ordner + f.name, bmp(160, 120, f.r, f.g, f.b));
}

// The whole library: PHYTO and AYURVEDA share the files of kinds 1 and 2, HOM and TCM have
// their own, and kinds 3 and 4 serve every set.
void bibliothekSchreiben(Common& common, const std::string& pfad) {
    datenbankSchreiben(common, pfad, 0, 0, kDrogen, kDrogenMaske,
                       {phytoDrogen(), ayurvedaDrogen()});
    datenbankSchreiben(common, pfad, 0, 0, kRezepturen, kRezepturMaske,
                       {phytoRezepturen(), ayurvedaRezepturen()});
    datenbankSchreiben(common, pfad, 0, 1, kDrogen, kHomMaske, {homEinzelmittel()});
    datenbankSchreiben(common, pfad, 0, 1, kRezepturen, kRezepturMaske, {homKomplexe()});
    datenbankSchreiben(common, pfad, 1, 1, kDrogen, kTcmMaske, {tcmDrogen()});
    datenbankSchreiben(common, pfad, 1, 1, kRezepturen, kRezepturMaske, {tcmRezepturen()});
    datenbankSchreiben(common, pfad, 0, 0, kArzneimittel, kArzneiMaske, {fertigarzneien()});
    datenbankSchreiben(common, pfad, 0, 0, kKrankheiten, kKrankheitMaske, {krankheitsbilder()});
    // The delivered update pairs of drugs and recipes: PHYTO and AYURVEDA share theirs.
    const Paar l = Paar::Lieferung;
    datenbankSchreiben(common, pfad, 0, 0, kDrogen, kDrogenMaske, {drogenLieferung()}, l);
    datenbankSchreiben(common, pfad, 0, 0, kRezepturen, kRezepturMaske, {rezepturenLieferung()}, l);
    datenbankSchreiben(common, pfad, 0, 1, kDrogen, kHomMaske, {homEinzelmittelLieferung()}, l);
    datenbankSchreiben(common, pfad, 0, 1, kRezepturen, kRezepturMaske, {homKomplexeLieferung()},
                       l);
    datenbankSchreiben(common, pfad, 1, 1, kDrogen, kTcmMaske, {tcmDrogenLieferung()}, l);
    datenbankSchreiben(common, pfad, 1, 1, kRezepturen, kRezepturMaske, {tcmRezepturenLieferung()},
                       l);
    stichwortDateienSchreiben(common, pfad);
    einstellungenSchreiben(common, pfad);
    tabellenSchreiben(common, pfad + "/");
    koepfeSchreiben(pfad);
    hilfeTexteSchreiben(pfad);
    fotosSchreiben(pfad);
}

} // namespace

} // namespace velorin::demodata

int main(int argc, char** argv) {
    using namespace velorin::demodata;
    namespace fs = std::filesystem;
    // One folder; an option such as "--help" is no folder name, and nothing is written for it.
    if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
        std::cerr << "Aufruf: velorin_demodata <Ordner>\n";
        return 2;
    }
    const fs::path ordner = argv[1];
    // The files are written in a work folder inside the target and moved over when all are
    // complete, so a failed run leaves no half library behind.
    const fs::path arbeit = ordner / ".velorin_demodata";
    bool arbeitAngelegt = false;
    try {
        fs::create_directories(ordner);
        Database ziel;
        ziel.DATENPFAD_SETZEN(ordner.string());
        // Before the lock, whose file a start makes too: a refused folder gets nothing at all.
        belegteDateiVerweigern(ziel, ordner);
        const RunLock sperre(ordner.string());
        if (sperre.state() == RunLock::State::Taken)
            throw Verweigert(ordner.string() + " wird von einem laufenden Velorin benutzt (" +
                             kLaufSperreName + "); nichts geschrieben.");
        // Under the lock no start can come between; a file made before it is still refused.
        belegteDateiVerweigern(ziel, ordner);
        fs::remove_all(arbeit);
        fs::create_directory(arbeit);
        arbeitAngelegt = true;

        Konsole konsole;
        Common common(konsole, konsole, konsole);
        common.DATUM_WAEHRUNG_SETZEN();
        bibliothekSchreiben(common, arbeit.string());
        if (konsole.meldungen > 0)
            throw std::runtime_error("der Datenspeicher hat " + std::to_string(konsole.meldungen) +
                                     " Meldung(en) gegeben");
        for (const auto& datei : fs::directory_iterator(arbeit)) {
            const std::string name = datei.path().filename().string();
            if (!datei.is_directory() &&
                std::ranges::find(kDemoDateien, name) == std::end(kDemoDateien))
                throw std::runtime_error(name + " fehlt in der Liste der Dateien des Laufs");
        }

        // The user's own settings stay: a settings file the folder holds under any spelling of
        // case is kept, and the demo's copy dropped.
        for (const auto& datei : fs::directory_iterator(arbeit)) {
            const std::string name = datei.path().filename().string();
            if (datei.is_directory()) {
                // A folder joins one the data folder may hold under another spelling; a file
                // already there stays as it is.
                const std::string zielOrdner = ziel.pfad(name);
                fs::create_directories(zielOrdner);
                for (const auto& bild : fs::directory_iterator(datei.path())) {
                    const fs::path z = findFile(zielOrdner + "/", bild.path().filename().string());
                    if (!fs::exists(fs::symlink_status(z))) fs::rename(bild.path(), z);
                }
                continue;
            }
            if (istEinstellungsDatei(name) && fs::exists(fs::symlink_status(ziel.pfad(name)))) {
                std::cout << name << ": schon vorhanden, bleibt wie es ist\n";
                continue;
            }
            // An empty table file of the folder, under its own spelling, gives way to the demo's.
            const fs::path zielDatei = ziel.pfad(name);
            if (fs::exists(fs::symlink_status(zielDatei)))
                std::cout << zielDatei.filename().string() << ": ohne Zeilen, durch die der Demo "
                          << "ersetzt\n";
            fs::rename(datei.path(), zielDatei);
        }
        fs::remove_all(arbeit);
    } catch (const Verweigert& e) {
        std::error_code ignoriert;
        if (arbeitAngelegt) fs::remove_all(arbeit, ignoriert);
        std::cerr << "velorin_demodata: " << e.what() << '\n';
        return 3;
    } catch (const std::exception& e) {
        std::error_code ignoriert;
        if (arbeitAngelegt) fs::remove_all(arbeit, ignoriert);
        std::cerr << "velorin_demodata: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
