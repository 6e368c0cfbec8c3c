#include "maintenance/update_merge.hpp"

#include "maintenance/database_sort.hpp"
#include "maintenance/database_swap.hpp"
#include "maintenance/file_operations.hpp"
#include "maintenance/file_replacement.hpp"
#include "maintenance/record_export.hpp"
#include "store/captions.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/files.hpp"
#include "store/random_access_file.hpp"
#include "store/record_store.hpp"
#include "store/records.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velorin::maintenance {

namespace {

// Room for one appended record: a data record and an index record.
constexpr double kJeSatz = static_cast<double>(store::SATZ_LAENGE + store::INDEX_SATZ_LAENGE);

std::string zeile(std::string_view vorsilbe, std::string_view datei, std::string_view name) {
    std::string text(vorsilbe);
    text += datei;
    if (datei.size() < 12) text.append(12 - datei.size(), '.');
    return text + " " + store::cp1252ToUtf8(name);
}

bool vorhanden(const store::Database& db, const std::string& name) {
    return store::DATEI_VORHANDEN(db.pfad(name)) == 1;
}

// The count in record 1 of a database file, refused outside 0 .. MAX_SATZ_NR.
std::int16_t pruefZahl(const store::RandomAccessFile& datei) {
    const std::int16_t zahl = datei.readCount();
    if (zahl < 0 || zahl > store::MAX_SATZ_NR) throw store::damagedFile(datei.path());
    return zahl;
}

std::string bareName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// A record as the random-access file stores it: the text's 16-bit length, the text padded with
// blanks to breite characters, zero bytes to the record length.
void satzBytes(std::string& satz, std::string_view text, std::size_t breite, std::size_t laenge) {
    const std::size_t n = std::max(text.size(), breite);
    satz.assign(laenge, '\0');
    satz[0] = static_cast<char>(n & 0xFF);
    satz[1] = static_cast<char>((n >> 8) & 0xFF);
    satz.replace(2, text.size(), text);
    std::fill_n(satz.begin() + 2 + static_cast<std::ptrdiff_t>(text.size()), n - text.size(), ' ');
}

// Writes the new file of a pair: the old file's bytes record by record, record 1 with the new
// count, and the records neu(p, satz) makes in place of old ones. The file is as long as the
// old one, or as the new count asks; records before the last are whole.
void neueDatei(NewFile& ziel, const std::string& altPfad, std::size_t laenge, std::int16_t zahl,
               const std::function<bool(long, std::string&)>& neu) {
    const int fd = store::openRegularFile(altPfad, store::FileAccess::Read);
    struct Schliessen {
        int fd;
        ~Schliessen() {
            if (fd >= 0) ::close(fd);
        }
    } schliessen{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw store::systemError(errno, altPfad);
    const auto groesse = static_cast<std::uint64_t>(st.st_size);
    const long alteSaetze = static_cast<long>((groesse + laenge - 1) / laenge);
    const long letzter = std::max<long>(alteSaetze, zahl);

    // The old bytes, read ahead in pieces of whole records.
    constexpr long kStueck = 32;
    std::string block(static_cast<std::size_t>(kStueck) * laenge, '\0');
    long blockErster = 0, blockSaetze = 0;
    std::size_t blockBytes = 0;
    auto alt = [&](long p) -> std::string_view {
        if (p > alteSaetze) return {};
        if (p < blockErster || p >= blockErster + blockSaetze) {
            blockErster = p;
            blockSaetze = kStueck;
            blockBytes = 0;
            const auto von = static_cast<std::uint64_t>(p - 1) * laenge;
            while (blockBytes < block.size()) {
                const ssize_t r = ::pread(fd, block.data() + blockBytes, block.size() - blockBytes,
                                          static_cast<off_t>(von + blockBytes));
                if (r < 0) {
                    if (errno == EINTR) continue;
                    throw store::systemError(errno, altPfad);
                }
                if (r == 0) break;
                blockBytes += static_cast<std::size_t>(r);
            }
        }
        const std::size_t at = static_cast<std::size_t>(p - blockErster) * laenge;
        if (at >= blockBytes) return {};
        return std::string_view(block).substr(at, std::min(laenge, blockBytes - at));
    };

    std::string satz;
    const auto u = static_cast<std::uint16_t>(zahl);
    for (long p = 1; p <= letzter; ++p) {
        if (p > 1 && neu(p, satz)) {
            ziel.write(satz);
            continue;
        }
        const std::string_view bisher = alt(p);
        if (p > 1 && (bisher.size() == laenge || p == letzter)) {
            ziel.write(bisher);
            continue;
        }
        satz.assign(bisher);
        if (p == 1) {
            if (satz.size() < 2) satz.resize(2, '\0');
            satz[0] = static_cast<char>(u & 0xFF);
            satz[1] = static_cast<char>(u >> 8);
        }
        if (p < letzter) satz.resize(laenge, '\0');
        ziel.write(satz);
    }
}

// One merge run over the target pair of the current kind: the checks before anything is read,
// the slot of each update record, and the merged pair put in place.
class Lauf {
  public:
    Lauf(store::Common& common, store::Database& db, UpdateWindowState& w, UpdateLines& lines,
         FileOperations& ops, const std::string& datUpm)
        : common(common), db(db), w(w), lines(lines), ops(ops), datUpm(datUpm),
          krankheit(db.DB_ART == store::kKrankheiten) {}

    // The checks: false when the run is refused (the message shown), nothing changed. Loads
    // the target's names into the name index.
    bool pruefen() {
        const store::RandomAccessFile daten(db.DATEN_DATEI, store::SATZ_LAENGE,
                                            store::RandomAccessFile::Mode::Read);
        const store::RandomAccessFile index(db.INDEX_DATEI, store::INDEX_SATZ_LAENGE,
                                            store::RandomAccessFile::Mode::Read);
        // A count that cannot be is refused as a damaged file, before any record is read.
        const std::int16_t datenZahl = daten.readCount();
        zahl = index.readCount();
        for (const auto* datei : {&daten, &index}) {
            const std::int16_t z = datei == &daten ? datenZahl : zahl;
            if (z < 0 || z > store::MAX_SATZ_NR) {
                fehlerZeigen(common, store::damagedFile(datei->path()));
                return false;
            }
        }
        // Records beyond the index's count would be written over, or keys lost.
        if (std::max<std::int16_t>(datenZahl, 1) != std::max<std::int16_t>(zahl, 1)) {
            common.MELDUNG_ZEIGEN("Die Dateien " + bareName(db.DATEN_DATEI) + " und " +
                                      bareName(db.INDEX_DATEI) +
                                      " passen nicht zusammen - bitte zuerst die "
                                      "Index-Reorganisation ausführen",
                                  store::kStyleWarning);
            return false;
        }
        namenLaden(index);

        update.emplace(db.pfad(datUpm), store::SATZ_LAENGE, store::RandomAccessFile::Mode::Read);
        n = pruefZahl(*update);

        // Room for the new pair beside the old one, with every record that may be appended.
        const int anhaengbar =
            std::max(0, std::min<int>(n - 1, store::MAX_SATZ_NR - std::max<int>(zahl, 1)));
        const double bedarf = static_cast<double>(std::filesystem::file_size(db.DATEN_DATEI) +
                                                  std::filesystem::file_size(db.INDEX_DATEI)) +
                              kJeSatz * anhaengbar;
        const double frei = ops.freeSpace(db.DATENPFAD);
        if (frei >= 0 && !(frei > bedarf)) {
            common.PLATTE_VOLL_MELD();
            db.DB_ART = store::kKeineArt;
            return false;
        }
        return true;
    }

    // The records 2 .. n of the update file, each to its slot, until Esc or Cancel.
    void durchlaufen() {
        lines.leseZeile("");
        lines.schreibZeile("");
        lines.leseZeileZentriert(false);
        for (long r = 2; r <= n; ++r) {
            const std::string_view text = update->readTextView(r);
            if (text.size() > store::SATZ_TEXT_LAENGE) throw store::damagedFile(update->path());
            const std::string name = store::trimBlanks(text.substr(0, 32));
            lines.leseZeile(leseZeile(datUpm, name));
            if (!name.empty()) SUCHEN_SPEICHERN(r, text, name);
            if (common.ESC_ABBRUCH == 1) break;
            // The events now and then, and at the last record; the line above is set for each
            // record, as a question about it may come.
            if (r == n || common.clock->progressDue()) common.clock->yield();
        }
    }

    // The merged pair in place, with the status it earns, when a record was written; the
    // name index then holds it. The notice of a journal left behind, when there is one.
    std::optional<store::Error> einsetzen(const UpdateStatus& neuerStatus) {
        if (!ergebnis.geschrieben) return std::nullopt;
        FileReplacement ersetzung(db.DATENPFAD, ops, bareName(db.DATEN_DATEI));
        NewFile& neueDaten = ersetzung.newFile(modus(db.DATEN_DATEI));
        NewFile& neuerIndex = ersetzung.newFile(modus(db.INDEX_DATEI));
        neueDatei(neueDaten, db.DATEN_DATEI, store::SATZ_LAENGE, zahl,
                  [&](long p, std::string& satz) {
                      const long u = quelle[static_cast<std::size_t>(p)];
                      if (u == 0) return false;
                      const std::string_view text = update->readTextView(u);
                      if (text.size() > store::SATZ_TEXT_LAENGE)
                          throw store::damagedFile(update->path());
                      satzBytes(satz, text, store::SATZ_TEXT_LAENGE, store::SATZ_LAENGE);
                      return true;
                  });
        neueDatei(neuerIndex, db.INDEX_DATEI, store::INDEX_SATZ_LAENGE, zahl,
                  [&](long p, std::string& satz) {
                      if (quelle[static_cast<std::size_t>(p)] == 0) return false;
                      const std::string& key = schluessel[static_cast<std::size_t>(p)];
                      satzBytes(satz, key, key.size(), store::INDEX_SATZ_LAENGE);
                      return true;
                  });
        const std::string daten = bareName(db.DATEN_DATEI);
        const std::string index = bareName(db.INDEX_DATEI);
        ersetzung.drop(daten);
        ersetzung.drop(index);
        ersetzung.rename(neueDaten.name(), daten);
        ersetzung.rename(neuerIndex.name(), index);
        statusErsetzen(ersetzung, db, neuerStatus);
        auto hinweis = ersetzung.commit();

        // The name index holds the merged pair, of the generation the replacement gave it. A
        // card's "new" mark is the card's own: the merge leaves it alone.
        for (int k = 0; k < 4; ++k)
            alleNamen(db)[k]->swap(namen[static_cast<std::size_t>(k)]);
        db.namesFile = db.INDEX_DATEI;
        db.namesGeneration = store::pairGeneration(db.DATEN_DATEI, db.INDEX_DATEI);
        db.SATZ_ZAHL = zahl;
        db.NAMENLISTE_NEU = 1;
        return hinweis;
    }

    UpdateErgebnis ergebnis;

  private:
    static std::array<std::vector<std::string>*, 4> alleNamen(store::Database& db) {
        return {&db.namenAendern(1), &db.namenAendern(2), &db.namenAendern(3), &db.namenAendern(4)};
    }

    static unsigned modus(const std::string& pfad) {
        struct stat st {};
        return ::stat(pfad.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777) : 0;
    }

    // The target's index keys into the name index (as INDEX_LESEN loads it) and into the
    // run's own copy, which takes the records the run writes.
    void namenLaden(const store::RandomAccessFile& index) {
        const std::vector<std::string> keys = index.readTexts(2, zahl);
        for (auto& teil : namen)
            teil.assign(store::MAX_SATZ_NR + 2, std::string());
        vergleich.assign(store::MAX_SATZ_NR + 2, std::string());
        for (int r = 2; r <= zahl; ++r) {
            auto teile = store::schluesselTeile(keys[static_cast<std::size_t>(r - 2)], krankheit);
            for (int k = 0; k < 4; ++k)
                namen[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)] =
                    std::move(teile[static_cast<std::size_t>(k)]);
            vergleich[static_cast<std::size_t>(r)] = store::platzName(namen[0][r]);
        }
        // The name index is now of this pair: noted with the pair's generation, so that the
        // kind in force after the run reads its own names again.
        const auto alle = alleNamen(db);
        for (int k = 0; k < 4; ++k)
            *alle[k] = namen[static_cast<std::size_t>(k)];
        db.namesFile = db.INDEX_DATEI;
        db.namesGeneration = store::pairGeneration(db.DATEN_DATEI, db.INDEX_DATEI);
        db.SATZ_ZAHL = zahl == 0 ? 2 : zahl;
        if (db.INDEX_UNBRAUCHBAR == db.INDEX_DATEI) db.INDEX_UNBRAUCHBAR.clear();
        quelle.assign(store::MAX_SATZ_NR + 2, 0);
        schluessel.assign(store::MAX_SATZ_NR + 2, std::string());
    }

    // Where the update record r named name goes: skipped, asked for, or written.
    void SUCHEN_SPEICHERN(long r, std::string_view text, const std::string& name) {
        const std::string such = store::suchName(name);
        const store::Speicherplatz platz = store::SPEICHERPLATZ_WAEHLEN(such, zahl, vergleich);
        switch (platz.fall) {
        case store::Platz::Namensgleich:
        case store::Platz::Wiederbelebt:
            if (w.UPD_MODUS != 1) return;
            if (w.UPD_ABFRAGE == 1) {
                // A record the delivery marks deleted would delete the own one.
                const int antwort = common.MELDUNG_ZEIGEN(
                    store::cp1252ToUtf8(such) +
                        (name.starts_with('*')
                             ? " ist in der Lieferung gelöscht - eigenen Datensatz löschen ?"
                             : " bereits vorhanden - überschreiben ?"),
                    store::kStyleYesNoCancel);
                if (antwort == store::kCancel) common.ESC_ABBRUCH = 1;
                if (antwort != store::kYes) return;
            }
            return schreiben(r, text, such, platz.satzNr, false);
        case store::Platz::ErsterSatz:
            if (common.ESC_ABBRUCH == 1) return;
            zahl = 2;
            return schreiben(r, text, such, platz.satzNr, false);
        case store::Platz::FreierPlatz:
            return schreiben(r, text, such, platz.satzNr, false);
        case store::Platz::Voll:
            common.sound->beep();
            common.DATENBANK_VOLL_MELD();
            return;
        case store::Platz::Anhaengen:
            if (common.ESC_ABBRUCH == 1) return;
            ergebnis.angehaengt = true;
            zahl = platz.satzNr;
            return schreiben(r, text, such, platz.satzNr, true);
        }
    }

    // SCHREIBWAHL_UPD: the writing line, and the record taken into the merged pair at nr with
    // the update record's own tail. After Esc nothing more is written.
    void schreiben(long r, std::string_view text, const std::string& such, int nr, bool ergaenzen) {
        if (common.ESC_ABBRUCH == 1) return;
        lines.schreibZeile(schreibZeile(ergaenzen, bareName(db.DATEN_DATEI), such));
        std::string key = indexSchluessel(text, krankheit, feld);
        auto teile = store::schluesselTeile(key, krankheit);
        const auto at = static_cast<std::size_t>(nr);
        for (int k = 0; k < 4; ++k)
            namen[static_cast<std::size_t>(k)][at] = std::move(teile[static_cast<std::size_t>(k)]);
        vergleich[at] = store::platzName(namen[0][at]);
        quelle[at] = r;
        schluessel[at] = std::move(key);
        ergebnis.geschrieben = true;
    }

    store::Common& common;
    store::Database& db;
    UpdateWindowState& w;
    UpdateLines& lines;
    FileOperations& ops;
    std::string datUpm;
    bool krankheit;

    std::optional<store::RandomAccessFile> update;
    std::int16_t zahl = 0;                         // the target's count as the run leaves it
    std::int16_t n = 0;                            // the update file's count
    std::array<std::vector<std::string>, 4> namen; // the name index with the run's records
    std::vector<std::string> vergleich;            // NAMEN1 as the slot rule compares it
    std::vector<long> quelle;                      // by slot: the update record written there
    std::vector<std::string> schluessel;           // by slot: its index key
    store::Felder feld;                            // the key's fields
};

} // namespace

std::string leseZeile(std::string_view datei, std::string_view name) {
    return zeile(" Lese aus.......", datei, name);
}

std::string schreibZeile(bool ergaenzen, std::string_view datei, std::string_view name) {
    return zeile(ergaenzen ? " Ergänze........" : " Aktualisiere...", datei, name);
}

std::string datenbankBezeichnung(std::int16_t dbArt, const store::Database& db) {
    if (dbArt == store::kArzneimittel) return " ARZNEIMITTEL-DATENBANK ";
    if (dbArt == store::kKrankheiten) return " DATENBANK FÜR KRANKHEITEN ";
    const bool drogen = dbArt == store::kDrogen;
    switch (store::dbSet(db)) {
    case store::DbSet::Phyto:
        return drogen ? " PHYTO-DROGEN-DATENBANK " : " REZEPTUR-DATENBANK ";
    case store::DbSet::Hom:
        return drogen ? " HOM-EINZELMITTEL-DATENBANK " : " HOM-KOMPLEXMITTEL-DATENBANK ";
    case store::DbSet::Ayurveda:
        return drogen ? " DROGEN-DATENBANK " : " REZEPTUR-DATENBANK ";
    case store::DbSet::Nutrimente:
        return drogen ? " NUTRIMENTE-DATENBANK " : " TCM-REZEPTUR-DATENBANK ";
    default:
        return drogen ? " TCM-DROGEN-DATENBANK " : " TCM-REZEPTUR-DATENBANK ";
    }
}

void UPD_MELD(std::int16_t dbArt, const UpdateErgebnis& e, std::int16_t updModus,
              const store::Database& db, store::Common& common) {
    if (common.ESC_ABBRUCH == 1) {
        common.ESC_ABBRUCH = 0;
        common.MELDUNG_ZEIGEN("Aktualisierung abgebrochen", store::kStyleWarning);
        return;
    }
    const char* ausgang = "wurde geprüft";
    if (e.geschrieben && !e.angehaengt) ausgang = "wurde aktualisiert";
    if (e.geschrieben && e.angehaengt)
        ausgang = updModus == 1 ? "wurde ergänzt und aktualisiert" : "wurde ergänzt";
    common.MELDUNG_ZEIGEN("Die" + datenbankBezeichnung(dbArt, db) + ausgang, store::kStyleNotice);
}

bool tauschWarnung(std::int16_t dbArt, const store::Database& db, const UpdateStatus& status,
                   UpdateWindowState& w, store::Common& common) {
    const UpdDb flag = tauschRoutine(dbArt, db).flag;
    if (w.UPD_MODUS != 1 || status.TAUSCH[flag] != 1) return true;
    w.UmtauschDatumZeig = status.TAUSCH_DATUM[flag];
    // UPD_WARNUNG
    const int antwort = common.MELDUNG_ZEIGEN(
        "Sie haben die Ihnen gelieferte Update-Datenbank am " + w.UmtauschDatumZeig +
            " durch Vertauschen in die aktuelle\rDatenbank umgewandelt und beabsichtigen nun,  "
            "die  neue  Datenbank mit Ihren alten Daten\rzu überschreiben.  Wollen Sie trotzdem "
            "fortfahren ?   Wenn Ja, haben Sie Ihre Daten gesichert ?",
        store::kStyleYesNoCancel);
    common.ESC_ABBRUCH = 0;
    if (antwort != store::kYes) return false;
    w.UPD_ABFRAGE = 1;
    return true;
}

void UpdateMerge::fehler(const std::exception& e) {
    // The busy guard holds while the message is up.
    fehlerZeigen(common, e);
}

void UpdateMerge::DATV_UPD(std::int16_t dbArt) {
    const Tausch t = tauschRoutine(dbArt, db);
    // A picker or card shown over the merge stays on its own kind.
    const store::InKraftHalt inKraft(db);
    // Held for the whole merge, its messages and its end message.
    const store::BusyHold halt(common);

    if (!vorhanden(db, t.updDatei) || !vorhanden(db, t.updIndex)) {
        common.MELDUNG_ZEIGEN(updateFehltMeldung(t), store::kStyleWarning);
        return;
    }
    // The status goes in place with the merged pair: a status file that cannot be read and
    // replaced stops the job before anything is read, with its one message.
    try {
        store::checkRegularFile(db.pfad(store::statusFileName(db.TCM_OPTION, db.NUT_OPTION)),
                                store::FileAccess::ReadWrite);
    } catch (const std::exception& e) {
        fehler(e);
        return;
    }
    db.DB_ART = dbArt;
    db.DATEIPFADE_SETZEN();

    // A run that put records in place wrote the status it earned with them. After an error
    // nothing is written: the files may not be as the run found them.
    const UpdateErgebnis e = UPDATE_ROUTINE(t.datei, t.index, t.updDatei, t.updIndex, t.flag);
    if (!e.geschrieben && !e.gescheitert) UPD_STATUS_SCHREIBEN(db, status, common);
    schritte.statusZeigen();
    // After an error the end message gives the outcome of what stands: nothing in place.
    UPD_MELD(dbArt, e, w.UPD_MODUS, db, common);
}

UpdateErgebnis UpdateMerge::UPDATE_ROUTINE(const std::string& datMed, const std::string& indMed,
                                           const std::string& datUpm, const std::string& indUpi,
                                           UpdDb flag) {
    if (w.EinzelUpdate == 1) {
        PRIV_ROUTINE(common, db, schritte, lines, datUpm, indUpi);
        w.EinzelUpdate = 0;
        return {};
    }
    common.ESC_ABBRUCH = 0;
    lines.jobSchrift();
    for (const std::string& name : {indMed, datMed, datUpm}) {
        if (!vorhanden(db, name)) {
            db.DB_ART = store::kKeineArt;
            common.MELDUNG_ZEIGEN("Datei " + name + " ist nicht vorhanden", store::kStyleWarning);
            return {};
        }
    }
    UpdateErgebnis ergebnis;
    try {
        const auto lock = beginReplacement(db.DATENPFAD, common, ops);
        if (!lock) return {};
        Lauf lauf(common, db, w, lines, ops, datUpm);
        if (!lauf.pruefen()) return {};
        lauf.durchlaufen();
        // Table E: the flag the run earns, with today's date.
        UpdateStatus neu = status;
        if (lauf.ergebnis.geschrieben) {
            const bool ergaenzt = lauf.ergebnis.angehaengt && w.UPD_MODUS != 1;
            (ergaenzt ? neu.ERGAENZT : neu.AKTUAL)[flag] = 1;
            (ergaenzt ? neu.ERGAENZT_DATUM : neu.AKTUAL_DATUM)[flag] = common.DATUM_HEUTE;
        }
        const auto hinweis = lauf.einsetzen(neu);
        ergebnis = lauf.ergebnis;
        status = neu;
        if (hinweis) fehler(*hinweis);
    } catch (const std::exception& e) {
        fehler(e);
        ergebnis = {.gescheitert = true};
    }
    lines.leseZeile("");
    lines.schreibZeile("");
    db.DB_ART = store::kKeineArt;
    schritte.normalerZeiger();
    lines.leseZeileZentriert(true);
    return ergebnis;
}

} // namespace velorin::maintenance
