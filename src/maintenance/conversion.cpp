/*
 * Converts the library databases of an older record format into the current data and index files,
 * one kind at a time. PRUEFEN offers the newest old format whose probe file exists, while direkt
 * takes a chosen format once its kind-1 data file and index are there. Both call formatTest, which
 * reads the index sizes to tell whether DB1 is already current, and then umwandeln, which fills
 * the shared state z, refuses taken save names and runs TOTAL_8000. TOTAL_8000 hands each kind to
 * DATENBANK_8000, which builds a new pair inside one FileReplacement, and it copies the disease
 * fallback pair when kind 4's old file is missing. A failing step shows its error and sets
 * schrittGestoppt, and umwandeln turns that into AbbruchX for the closing message.
 */
#include "maintenance/conversion.hpp"

#include "maintenance/file_operations.hpp"
#include "maintenance/file_replacement.hpp"
#include "maintenance/record_writer.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/files.hpp"
#include "store/random_access_file.hpp"
#include "store/records.hpp"
#include "store/text.hpp"

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace velorin::maintenance {

namespace {

// The pause after each index, in seconds.
constexpr double kPause = 2;
// An index longer than this counts as one of the current format: DB1's, DB2's.
constexpr long long kAktuellDb1 = 10000;
constexpr long long kAktuellDb2 = 5000;

struct Format {
    const char* vorsilbe;
    std::int32_t satzLaenge;
};
// The order must follow AltFormat, since format() indexes by the enumerator's value: DATX is 2,
// which gives "DATX" and 10256.
constexpr Format kFormate[] = {{"DATZ", 26256}, {"DATY", 18256}, {"DATX", 10256}, {"DAT", 8256}};

const Format& format(AltFormat f) {
    return kFormate[static_cast<int>(f)];
}

// The progress line's words before the record name in the index phase, by kind.
constexpr const char* kIndexVorsilbe[] = {"", " Index...Drogen... ", " Index...Rezepturen... ",
                                          " Index...Arzneimittel... ", " Index...Krankheiten... "};

// With no '/' in the path, rfind gives npos, and npos + 1 wraps to 0, so the whole string comes
// back.
std::string bareName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// Anything under the name: a file, a folder, a link.
bool belegt(const std::string& path) {
    // lstat, not stat, so a dangling link also counts as a taken name.
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

long long groesse(const std::string& path) {
    struct stat st {};
    // A file that cannot be stat'ed counts as 0 bytes, so a missing index never passes the
    // current-format thresholds.
    return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : 0;
}

// A file descriptor closed with its holder.
struct Deskriptor {
    // A negative fd, such as a failed open, is not closed.
    int fd;
    ~Deskriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

std::int32_t altSatzLaenge(AltFormat f) {
    return format(f).satzLaenge;
}

std::string altDatei(AltFormat f, int dbArt) {
    // For example, DATY and kind 3 give "DATY3.MED".
    return format(f).vorsilbe + std::to_string(dbArt) + ".MED";
}

std::string altIndex(AltFormat f) {
    // Only the kind-1 index is named, for example "DATZ1.IND".
    return format(f).vorsilbe + std::string("1.IND");
}

std::string sicherungsName(int dbArt, bool index) {
    // For example, kind 2 with index set gives "DATV2.IN".
    return "DATV" + std::to_string(dbArt) + (index ? ".IN" : ".ME");
}

const std::string& Konvertierung::altDateiDer(int dbArt) const {
    // Any kind other than 1, 2 or 3 gives DB4's name.
    return dbArt == 1   ? z.ALT_DATEI_DB1
           : dbArt == 2 ? z.ALT_DATEI_DB2
           : dbArt == 3 ? z.ALT_DATEI_DB3
                        : z.ALT_DATEI_DB4;
}

bool Konvertierung::vorhanden(const std::string& name) const {
    return store::DATEI_VORHANDEN(db.pfad(name)) == 1;
}

Konvertierung::FormatStand Konvertierung::formatTest() {
    common.ESC_ABBRUCH = 0;
    z.KONV_DATEI = db.DATEI_DB1;
    z.KONV_INDEX = db.INDEX_DB1;
    FormatStand stand;
    // For example, a 12000-byte INDEX_DB1 and a 4000-byte INDEX_DB2 give db1 true and db2 false,
    // so KONVERT_OHNE_DB1 becomes 1 and the kinds start at 2.
    stand.db1 = vorhanden(db.INDEX_DB1) && groesse(db.pfad(db.INDEX_DB1)) > kAktuellDb1;
    stand.db2 = vorhanden(db.INDEX_DB2) && groesse(db.pfad(db.INDEX_DB2)) > kAktuellDb2;
    if (stand.db1 && !stand.db2) z.KONVERT_OHNE_DB1 = 1;
    return stand;
}

void Konvertierung::PRUEFEN() {
    const FormatStand stand = formatTest();
    if (stand.db1 && stand.db2) {
        common.MELDUNG_ZEIGEN("Sie arbeiten bereits mit dem neuen Dateiformat",
                              store::kStyleWarning);
        return;
    }
    // With DB1 current the formats are known by their DB2 file.
    const int probe = z.KONVERT_OHNE_DB1 == 1 ? 2 : 1;
    // Newest first. Only the first format found is offered; answering no ends the command without
    // looking at older formats.
    for (const AltFormat f : kAlteFormate) {
        if (!vorhanden(altDatei(f, probe))) continue;
        anzeige.formatMarkieren(f);
        if (common.MELDUNG_ZEIGEN(altDatei(f, probe) +
                                      " wurde als aktuellste alte Datei gefunden.\r   Soll die "
                                      "Umwandlung jetzt vorgenommen werden ?",
                                  store::kStyleQuestionNo) == store::kYes)
            umwandeln(f);
        return;
    }
    common.MELDUNG_ZEIGEN("Es wurde kein älteres Dateiformat gefunden", store::kStyleWarning);
}

void Konvertierung::direkt(AltFormat f) {
    const FormatStand stand = formatTest();
    // When both databases are current, anything but Yes to the overwrite warning ends here.
    if (stand.db1 && stand.db2 &&
        common.MELDUNG_ZEIGEN("Ihre aktuellen Daten werden überschrieben! - Trotzdem fortfahren ?",
                              store::kStyleWarningNo) != store::kYes)
        return;
    // The direct path checks kind 1's files even when DB1 will be skipped.
    if (!vorhanden(altDatei(f, 1)) || !vorhanden(altIndex(f))) {
        FORMAT_MELD();
        return;
    }
    umwandeln(f);
}

void Konvertierung::umwandeln(AltFormat f) {
    // A picker or card shown over the conversion stays on its own kind.
    const store::InKraftHalt inKraft(db);
    z.ALT_SATZ_LAENGE = altSatzLaenge(f);
    z.ALT_DATEI_DB1 = altDatei(f, 1);
    z.ALT_DATEI_DB2 = altDatei(f, 2);
    z.ALT_DATEI_DB3 = altDatei(f, 3);
    z.ALT_DATEI_DB4 = altDatei(f, 4);
    std::unique_ptr<ReplacementLock> lock;
    try {
        // A replacement left by a crash is carried on first; the run then does not start.
        lock = beginReplacement(db.DATENPFAD, common, ops);
        if (!lock) return;
        // Throws before any file is written; the catch below shows the error and the run does not
        // start.
        sicherungenPruefen();
    } catch (const std::exception& e) {
        fehlerZeigen(common, e);
        return;
    }
    // Reset for each run so that an earlier failure is not reported again.
    schrittGestoppt = false;
    TOTAL_8000();
    // A database left unconverted by an error is reported as such.
    if (schrittGestoppt) z.AbbruchX = 1;
    // DB_ART no longer names the kind that datenbankWaehlen set last.
    db.DB_ART = store::kKeineArt;
    CONVERT_MELD();
}

void Konvertierung::sicherungenPruefen() {
    // Kinds whose old file is missing are skipped, since their current pair is not replaced.
    for (int dbArt = z.KONVERT_OHNE_DB1 == 1 ? 2 : 1; dbArt <= 4; ++dbArt) {
        if (!vorhanden(altDateiDer(dbArt))) continue;
        for (const bool index : {false, true}) {
            const std::string aktuell =
                db.pfad(index ? db.indexDateiName(dbArt) : db.datenDateiName(dbArt));
            // A current file that is absent needs no save name.
            if (!belegt(aktuell)) continue;
            store::checkRegularFile(aktuell, store::FileAccess::ReadWrite);
            const std::string sicherung = db.pfad(sicherungsName(dbArt, index));
            if (belegt(sicherung)) throw NameTaken(bareName(sicherung));
        }
    }
}

void Konvertierung::DATEN_RETTEN(FileReplacement& schritt, int dbArt) {
    // The renames are only queued; they take effect with the step's commit, together with the new
    // pair.
    for (const bool index : {false, true}) {
        const std::string aktuell =
            db.pfad(index ? db.indexDateiName(dbArt) : db.datenDateiName(dbArt));
        if (belegt(aktuell)) schritt.rename(bareName(aktuell), sicherungsName(dbArt, index));
    }
}

void Konvertierung::datenbankWaehlen(int dbArt) {
    z.KONV_DATEI = db.datenDateiName(dbArt);
    z.KONV_INDEX = db.indexDateiName(dbArt);
    z.ALT_DATEI = altDateiDer(dbArt);
    db.DB_ART = static_cast<std::int16_t>(dbArt);
}

void Konvertierung::TOTAL_8000() {
    anzeige.fortschrittSchrift();
    try {
        std::int16_t da = 0;
        // da is overwritten by each kind, so after the loop it holds kind 4's result.
        for (int dbArt = z.KONVERT_OHNE_DB1 == 1 ? 2 : 1; dbArt <= 4; ++dbArt) {
            datenbankWaehlen(dbArt);
            if (dbArt < 4) {
                // UPD_PRUF flags Abbruch[k] for kinds 1 to 3; kind 4 goes through UPD_PRUF2, which
                // announces the fallback search.
                UPD_PRUF(z.ALT_DATEI, da);
            } else {
                UPD_PRUF2(z.ALT_DATEI, da);
            }
            if (da == 1) {
                DATENBANK_8000();
                // A step that failed ends the run: what it left is not built on.
                if (schrittGestoppt) return;
                // AbbruchX 1 here comes from DATENBANK_8000's disk-full refusal; the later kinds
                // are not tried.
                if (z.AbbruchX == 1) {
                    z.KONVERT_OHNE_DB1 = 0;
                    return;
                }
            }
        }
        if (da == 0) {
            // The old disease file is missing: the current pair, else the fallback pair.
            std::int16_t index = 0, daten = 0;
            // The data file is looked for only when the index is there.
            UPD_PRUF3(db.INDEX_DB4, index);
            if (index == 1) UPD_PRUF3(db.DATEI_DB4, daten);
            if (index == 1 && daten == 1) {
                z.KONVERT_OHNE_DB1 = 0;
                // Clears the flag that UPD_PRUF2 set, so the run can still count as complete.
                z.Abbruch[4] = 0;
                LOESUNG_GEFUNDEN();
                return;
            }
            std::int16_t datenDa = 0, indexDa = 0;
            // DB_ART is still 4 here, so a missing fallback file is reported and sets Abbruch[4]
            // again.
            UPD_PRUF(kErsatzDaten, datenDa);
            UPD_PRUF(kErsatzIndex, indexDa);
            // Only a copied pair counts as a solution; a single copied file leaves Abbruch[4] set
            // and the run is reported as partial.
            int kopiert = 0;
            if (datenDa == 1 && indexDa == 1) {
                kopieren({{kErsatzDaten, db.DATEI_DB4}, {kErsatzIndex, db.INDEX_DB4}});
                kopiert = 2;
            } else if (datenDa == 1) {
                kopieren({{kErsatzDaten, db.DATEI_DB4}});
            } else if (indexDa == 1) {
                kopieren({{kErsatzIndex, db.INDEX_DB4}});
            }
            if (kopiert == 2) {
                z.Abbruch[4] = 0;
                LOESUNG_GEFUNDEN();
            }
        }
        z.KONVERT_OHNE_DB1 = 0;
        // Any kind whose old file was missing marks the whole run as incomplete.
        for (int k = 1; k <= 4; ++k) {
            if (z.Abbruch[static_cast<std::size_t>(k)] == 1) z.AbbruchX = 1;
        }
    } catch (const std::exception& e) {
        // An error outside a database step ends the run.
        fehlerZeigen(common, e);
        schrittGestoppt = true;
    }
}

void Konvertierung::DATENBANK_8000() {
    // The kind comes from datenbankWaehlen.
    const int dbArt = db.DB_ART;
    try {
        const store::RandomAccessFile alt(db.pfad(z.ALT_DATEI),
                                          static_cast<std::size_t>(z.ALT_SATZ_LAENGE),
                                          store::RandomAccessFile::Mode::Read);
        const std::int16_t zahl = alt.readCount();
        // Record 1 holds the count, which must lie in 0 to MAX_SATZ_NR.
        if (zahl < 0 || zahl > store::MAX_SATZ_NR) throw store::damagedFile(alt.path());
        db.SATZ_ZAHL = zahl;

        // One test for the whole new pair; a free space that cannot be told lets the step go
        // on, as a failing write leaves the current pair as it was.
        z.AbbruchX = 0;
        // Room for records 1 to zahl in both files: with zahl 100 that is 101 data records plus
        // 101 index records. A negative frei means the free space is unknown.
        const double bedarf =
            static_cast<double>(store::SATZ_LAENGE + store::INDEX_SATZ_LAENGE) * (zahl + 1);
        const double frei = ops.freeSpace(db.DATENPFAD);
        if (frei >= 0 && bedarf >= frei) {
            z.AbbruchX = 1;
            common.PLATTE_VOLL_MELD();
            return;
        }
        common.clock->yield();
        const std::string zielDaten = bareName(db.pfad(z.KONV_DATEI));
        const std::string zielIndex = bareName(db.pfad(z.KONV_INDEX));
        // The replacement is named after the target data file.
        FileReplacement schritt(db.DATENPFAD, ops, zielDaten);

        // Data phase: each old text padded with blanks, at its old number.
        NewFile& daten = schritt.newFile();
        anzeige.label2Zentriert(false);
        {
            RecordWriter schreiber(daten, store::SATZ_LAENGE, zahl);
            std::string text;
            // Record 1 is the count, so texts run from 2 to zahl; a count of 0 or 1 writes no
            // text.
            for (std::int16_t n = 2; n <= zahl; ++n) {
                db.SATZ_NR = n;
                alt.readTextInto(n, text);
                // resize pads a shorter old text and also cuts a longer one to the current text
                // length.
                text.resize(store::SATZ_TEXT_LAENGE, ' ');
                schreiber.append(text);
                // The first 32 bytes serve only as the name on the progress line.
                db.FELD[1].assign(text, 0, 32);
                // The progress line and the events now and then, and at the last record.
                if (n == zahl || common.clock->progressDue()) {
                    anzeige.label2Text(" Schreibe... " + store::cp1252ToUtf8(db.FELD[1]));
                    common.clock->yield();
                }
            }
        }
        // Finished before it is reopened below to read the heads back.
        daten.finish();

        // Index phase: the keys of the records just written. A key's fields (1-3 and 26, or 1-4
        // of a disease) stand in a record's head, which alone is read back and cut.
        const store::RandomAccessFile neu(db.DATENPFAD + daten.name(), store::SATZ_LAENGE,
                                          store::RandomAccessFile::Mode::Read);
        // The index count comes from the new file, whose count RecordWriter wrote from zahl.
        const std::int16_t indexZahl = neu.readCount();
        NewFile& index = schritt.newFile();
        RecordWriter schreiber(index, store::INDEX_SATZ_LAENGE, indexZahl);
        const bool krankheit = dbArt == store::kKrankheiten;
        std::string puffer;
        store::Felder kopf;
        for (std::int16_t n = 2; n <= indexZahl; ++n) {
            db.SATZ_NR = n;
            store::bibSatzZerlegen(neu.readTextHead(n, store::BIB_KOPF_LAENGE, puffer), kopf,
                                   false);
            schreiber.append(krankheit ? store::krankheitSchluessel(kopf)
                                       : store::bibSchluessel(kopf));
            if (n == indexZahl || common.clock->progressDue()) {
                // kIndexVorsilbe is indexed by kind 1 to 4; element 0 is unused.
                anzeige.label2Text(kIndexVorsilbe[dbArt] + store::cp1252ToUtf8(kopf[1]));
                common.clock->yield();
            }
        }

        // Current files go to their save names before the new pair takes the current names; commit
        // applies all of these renames.
        DATEN_RETTEN(schritt, dbArt);
        schritt.rename(daten.name(), zielDaten);
        schritt.rename(index.name(), zielIndex);
        // A notice returned by commit is shown but does not stop the run.
        if (const auto hinweis = schritt.commit()) fehlerZeigen(common, *hinweis);
        common.WARTEN(kPause);
        anzeige.label2Text("");
    } catch (const std::exception& e) {
        // Any failure in this step ends the whole run through schrittGestoppt, which TOTAL_8000
        // checks.
        fehlerZeigen(common, e);
        anzeige.label2Text("");
        schrittGestoppt = true;
    }
    // Reached on both paths, so the label is centred again after an error.
    anzeige.label2Zentriert(true);
}

void Konvertierung::kopieren(const std::vector<std::pair<std::string, std::string>>& dateien) {
    std::vector<std::pair<std::string, std::string>> umbenennungen;
    // Every target is checked before anything is copied; callers pass one or two pairs, and
    // front() below needs at least one.
    for (const auto& [von, nach] : dateien)
        if (belegt(db.pfad(nach))) throw NameTaken(bareName(db.pfad(nach)));
    // The replacement is named after the first target.
    FileReplacement kopie(db.DATENPFAD, ops, bareName(db.pfad(dateien.front().second)));
    // The copy goes through a 1 MiB buffer, with events handled after each chunk.
    std::string puffer(1 << 20, '\0');
    for (const auto& [von, nach] : dateien) {
        const std::string quelle = db.pfad(von);
        const Deskriptor fd{store::openRegularFile(quelle, store::FileAccess::Read)};
        // A source that cannot be opened is reported as missing.
        if (fd.fd < 0) throw store::systemError(ENOENT, quelle);
        NewFile& neu = kopie.newFile();
        for (;;) {
            const ssize_t r = ::read(fd.fd, puffer.data(), puffer.size());
            // A read interrupted by a signal is tried again.
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) throw store::systemError(errno, quelle);
            if (r == 0) break;
            neu.write(std::string_view(puffer.data(), static_cast<std::size_t>(r)));
            common.clock->yield();
        }
        umbenennungen.emplace_back(neu.name(), bareName(db.pfad(nach)));
    }
    // The renames are queued only after every copy has been written, so commit puts the whole set
    // in place at once.
    for (const auto& [von, nach] : umbenennungen)
        kopie.rename(von, nach);
    if (const auto hinweis = kopie.commit()) fehlerZeigen(common, *hinweis);
}

void Konvertierung::UPD_PRUF(const std::string& UpdPfad, std::int16_t& MELDEUPD1) {
    UPD_PRUF3(UpdPfad, MELDEUPD1);
    if (MELDEUPD1 == 1) return;
    common.MELDUNG_ZEIGEN("Die Datei " + UpdPfad + " fehlt", store::kStyleWarning);
    // The flag is set only when DB_ART is a kind from 1 to 4.
    if (db.DB_ART >= 1 && db.DB_ART <= 4) z.Abbruch[static_cast<std::size_t>(db.DB_ART)] = 1;
}

void Konvertierung::UPD_PRUF2(const std::string& UpdPfad, std::int16_t& MELDEUPD1) {
    UPD_PRUF3(UpdPfad, MELDEUPD1);
    if (MELDEUPD1 == 1) return;
    common.MELDUNG_ZEIGEN("Die Datei " + UpdPfad + " fehlt - es wird nach anderen Lösungen gesucht",
                          store::kStyleWarning);
    // Always kind 4's flag, whatever DB_ART holds.
    z.Abbruch[4] = 1;
}

void Konvertierung::UPD_PRUF3(const std::string& UpdPfad, std::int16_t& MELDEUPD1) {
    MELDEUPD1 = vorhanden(UpdPfad) ? 1 : 0;
}

void Konvertierung::LOESUNG_GEFUNDEN() {
    common.MELDUNG_ZEIGEN("Es wurde eine Lösung gefunden", store::kStyleWarning);
}

void Konvertierung::FORMAT_MELD() {
    common.MELDUNG_ZEIGEN("Gewähltes Datei-Format nicht vorhanden", store::kStyleWarning);
}

void Konvertierung::CONVERT_MELD() {
    common.ESC_ABBRUCH = 0;
    // The message names the kind-1 old file even when DB1 was skipped.
    const std::string anfang = "Konvertierung von " + z.ALT_DATEI_DB1 + " und zugehörigen Dateien";
    if (z.AbbruchX == 0) {
        common.MELDUNG_ZEIGEN(anfang + " beendet", store::kStyleNotice);
    } else {
        // AbbruchX is cleared before the warning, so the next run starts without it.
        z.AbbruchX = 0;
        common.MELDUNG_ZEIGEN(anfang + " wurde nicht oder nur teilweise durchgeführt",
                              store::kStyleWarning);
    }
    ABBRUCH_NULL();
}

void Konvertierung::ABBRUCH_NULL() {
    for (int k = 1; k <= 4; ++k)
        z.Abbruch[static_cast<std::size_t>(k)] = 0;
}

} // namespace velorin::maintenance
