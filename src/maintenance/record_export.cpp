#include "maintenance/record_export.hpp"

#include "maintenance/file_replacement.hpp"
#include "maintenance/update_merge.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/files.hpp"
#include "store/random_access_file.hpp"
#include "store/records.hpp"
#include "store/text.hpp"

namespace velorin::maintenance {

namespace {

// PRIV_SCHREIBEN: the record text, cut by the library layout whatever the kind, as target
// record zaehler, and record 1 of both files := zaehler. Both files, and the folder that may
// have got them new, are flushed before the next question, so that a record the run went past
// is on the disk.
void PRIV_SCHREIBEN(const store::Database& db, const std::string& satzText, std::int16_t zaehler) {
    store::Felder feld;
    store::bibSatzZerlegen(satzText, feld, false);
    {
        store::RandomAccessFile daten(db.pfad(kZielDaten), store::SATZ_LAENGE,
                                      store::RandomAccessFile::Mode::Create);
        daten.writeCount(zaehler);
        daten.writeText(zaehler, satzText);
        daten.flush();
    }
    store::RandomAccessFile index(db.pfad(kZielIndex), store::INDEX_SATZ_LAENGE,
                                  store::RandomAccessFile::Mode::Create);
    index.writeCount(zaehler);
    index.writeText(zaehler, store::bibSchluessel(feld));
    index.flush();
    store::flushFolderOfOrFail(index.path());
}

} // namespace

void PRIV_ROUTINE(store::Common& common, store::Database& db, UpdateFensterSchritte& schritte,
                  UpdateLines& lines, const std::string& datUpm, const std::string& indUpi) {
    common.ESC_ABBRUCH = 0;
    lines.jobSchrift();
    try {
        for (const std::string& name : {indUpi, datUpm}) {
            if (store::DATEI_VORHANDEN(db.pfad(name)) == 0) {
                db.DB_ART = store::kKeineArt;
                common.MELDUNG_ZEIGEN("Datei " + name + " ist nicht vorhanden",
                                      store::kStyleWarning);
                return;
            }
        }
        // A pair a replacement of this run left unfinished may hold another pair's data under
        // its names until the next start has finished it: nothing of it is exported.
        for (const std::string& name : {datUpm, indUpi}) {
            const auto sperre = store::unfinishedMessage(db.pfad(name));
            if (!sperre) continue;
            db.DB_ART = store::kKeineArt;
            common.MELDUNG_ZEIGEN(*sperre, store::kStyleWarning);
            return;
        }
        const store::RandomAccessFile update(db.pfad(datUpm), store::SATZ_LAENGE,
                                             store::RandomAccessFile::Mode::Read);
        const std::int16_t n = update.readCount();
        lines.leseZeile("");
        lines.schreibZeile("");
        lines.leseZeileZentriert(false);
        std::int16_t ZAEHLER = 1;
        std::string text;
        for (long r = 2; r <= n; ++r) {
            update.readTextInto(r, text);
            if (text.size() > store::SATZ_TEXT_LAENGE) throw store::damagedFile(update.path());
            text.resize(store::SATZ_TEXT_LAENGE, ' ');
            const std::string name = store::trimBlanks(std::string_view(text).substr(0, 32));
            lines.leseZeile(leseZeile(datUpm, name));
            if (!name.empty()) {
                const int antwort = common.MELDUNG_ZEIGEN(store::cp1252ToUtf8(name) +
                                                              " in ZIEL_DAT.MED schreiben ?",
                                                          store::kStyleYesNoCancel);
                if (antwort == store::kCancel) common.ESC_ABBRUCH = 1;
                if (antwort == store::kYes && common.ESC_ABBRUCH == 0) {
                    ++ZAEHLER;
                    try {
                        PRIV_SCHREIBEN(db, text, ZAEHLER);
                    } catch (const std::exception& e) {
                        // The number stays used; the run goes on.
                        fehlerZeigen(common, e);
                    }
                }
            }
            if (common.ESC_ABBRUCH == 1) break;
            common.clock->yield();
        }
    } catch (const std::exception& e) {
        fehlerZeigen(common, e);
    }
    lines.leseZeile("");
    lines.schreibZeile("");
    db.DB_ART = store::kKeineArt;
    schritte.normalerZeiger();
    lines.leseZeileZentriert(true);
}

} // namespace velorin::maintenance
