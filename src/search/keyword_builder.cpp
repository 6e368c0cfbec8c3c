#include "search/keyword_builder.hpp"

#include "settings/settings.hpp"
#include "store/captions.hpp"
#include "store/common.hpp"
#include "store/database.hpp"
#include "store/files.hpp"
#include "store/random_access_file.hpp"
#include "store/record_rollback.hpp"
#include "store/record_store.hpp"
#include "store/records.hpp"
#include "store/services.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <string_view>
#include <utility>

namespace velorin::search {

namespace {

// The pause between the phases of a builder, in seconds.
constexpr double kPause = 2;

// The progress line shows the compaction every this many removals.
constexpr int kBusySchritt = 33;

// The extractions without a clock: the builder yields once per record itself, so the yields
// within a record, after every character of its fields, are left out. A record's extraction
// takes well under a millisecond. They read the record from views of its fields.
using Umwandlung = void (*)(const store::Database&, const settings::Options&,
                            const store::FeldAnsichten&, WorkLines&);

// The texts of a builder's progress line in the active set (UTF-8).
struct Worte {
    std::string lesen;     // before the line count while records are read
    std::string objekt;    // behind it, before the record's name
    std::string sortieren; // while the lines are sorted
    std::string schreiben; // while the file is written
    std::string fertig;    // when the file is in place
};

Worte worteFuer(std::int16_t dbArt, Stichwortart art, store::DbSet set) {
    using store::DbSet;
    const bool hom = set == DbSet::Hom;
    Worte w;
    if (dbArt == store::kArzneimittel) {
        w.objekt = " von Arzneimittel...";
    } else if (dbArt == store::kRezepturen) {
        w.objekt = hom                                             ? " von Komplexmittel..."
                   : set == DbSet::Phyto || set == DbSet::Ayurveda ? " von Rezeptur..."
                                                                   : " von TCM-Rezeptur...";
    } else {
        w.objekt = hom                                             ? " von Einzelmittel..."
                   : set == DbSet::Nutrimente                      ? " von Nutriment..."
                   : set == DbSet::Phyto || set == DbSet::Ayurveda ? " von Droge..."
                                                                   : " von TCM-Droge...";
    }
    if (art == Stichwortart::Indikation) {
        w.lesen = " Lese Indikation...";
        w.sortieren = " Indikationen werden sortiert ";
        w.schreiben = " Schreibe Indikations-Stichwortliste ";
        w.fertig = " Indikations-Stichwortliste ist aktualisiert ";
        return w;
    }
    // Single remedies and complexes have symptoms; everywhere else the passages are marked
    // texts.
    const bool symptome = hom && dbArt != store::kArzneimittel;
    w.lesen = symptome ? " Lese Symptom..." : " Lese markierten Text...";
    w.sortieren = std::string(symptome ? "Symptome" : "Markierte Texte") + " werden sortiert ";
    w.schreiben = symptome ? " Schreibe Symptom-Stichwortliste " : " Schreibe Stichwortliste ";
    w.fertig = " Stichwortliste ist aktualisiert ";
    return w;
}

// The progress line of a record read: the words around the line count (digits without
// leading zeros, nothing for 0) and the record's name. Made in one buffer kept from record to
// record.
const std::string& leseZeile(const std::string& lesewort, int anzahl, const std::string& objektwort,
                             std::string_view name) {
    thread_local std::string zeile;
    zeile.assign(lesewort);
    if (anzahl != 0) {
        std::array<char, 12> ziffern{};
        const char* ende =
            std::to_chars(ziffern.data(), ziffern.data() + ziffern.size(), anzahl).ptr;
        zeile.append(ziffern.data(), static_cast<std::size_t>(ende - ziffern.data()));
    }
    zeile += objektwort;
    store::appendCp1252AsUtf8(zeile, name);
    zeile += ' ';
    return zeile;
}

// A number with the place of its sign: a blank before one that is not negative.
std::string zahlText(int n) {
    return (n < 0 ? "" : " ") + std::to_string(n);
}

// The compaction's progress: shown when start lies just before end or the counter has
// reached kBusySchritt, which then starts again.
void BUSY(int anf, int kaz, int& zaehler, FortschrittszeilenFenster& label2) {
    if (anf == kaz - 1 || zaehler >= kBusySchritt) {
        label2.label2Text(" Prüfe von Satz " + zahlText(anf) + "  bis " + zahlText(kaz) + "  ");
        zaehler = 0;
    }
}

// A line as the duplicate test compares it.
std::string_view vergleichsText(const std::string& zeile, std::size_t breite) {
    return store::trimBlanksView(std::string_view(zeile).substr(0, breite));
}

} // namespace

struct KeywordBuilder::Plan {
    std::int16_t dbArt;
    Stichwortart art;
    Umwandlung umwandlung;
};

void KeywordBuilder::mIndiAkt() {
    common.ESC_ABBRUCH = 0;
    if (common.beschaeftigt()) {
        common.sound->beep();
        return;
    }
    label2.setBusy(true);
    SUCH_INDEX();
    label2.setBusy(false);
}

void KeywordBuilder::SUCH_INDEX() {
    // A save cut short is put back before any record is read, as before every writer of the
    // pairs; while it cannot be, no list is built from its half-written record.
    std::string hinweis;
    if (const auto verweigert = store::settleOwedRollback(db.DATENPFAD, &hinweis)) {
        common.MELDUNG_ZEIGEN(*verweigert, store::kStyleWarning);
        return;
    }
    if (!hinweis.empty()) common.MELDUNG_ZEIGEN(hinweis, store::kStyleWarning);
    using Builder = void (KeywordBuilder::*)();
    static constexpr Builder kBuilder[] = {
        &KeywordBuilder::SUCHINDEX_INDI_ARZ, &KeywordBuilder::SUCHINDEX_SYMP_ARZ,
        &KeywordBuilder::SUCHINDEX_INDI_REZ, &KeywordBuilder::SUCHINDEX_SYMP_REZ,
        &KeywordBuilder::SUCHINDEX_INDI,     &KeywordBuilder::SUCHINDEX_SYMP,
    };
    // Each indication builder keeps the symptom lines of its pass for the symptom builder of
    // the same kind, which runs next.
    vorratSammeln = true;
    vorrat.dbArt = 0;
    for (const Builder builder : kBuilder) {
        // An Esc pressed for one builder, even in its closing pause, stops no other.
        common.ESC_ABBRUCH = 0;
        (this->*builder)();
    }
    vorratSammeln = false;
    vorrat.dbArt = 0;
    // Each file was flushed before it took its name; one flush of the folder makes the names
    // of all of them durable.
    std::vector<std::string> ordner;
    for (const std::string& pfad : ohneOrdnerSicherung)
        ordner.push_back(pfad.substr(0, pfad.rfind('/') + 1));
    ohneOrdnerSicherung.clear();
    std::sort(ordner.begin(), ordner.end());
    ordner.erase(std::unique(ordner.begin(), ordner.end()), ordner.end());
    for (const std::string& o : ordner)
        store::flushFolderOf(o);
    INDIKAT_INDI(db, lists);
    INDIKAT_SYMP(db, lists);
}

void KeywordBuilder::SUCHINDEX_INDI_ARZ() {
    bauen({store::kArzneimittel, Stichwortart::Indikation, UMWANDLUNG_INDI_ARZ});
}

void KeywordBuilder::SUCHINDEX_SYMP_ARZ() {
    bauen({store::kArzneimittel, Stichwortart::Symptom, UMWANDLUNG_SYMP});
}

void KeywordBuilder::SUCHINDEX_INDI_REZ() {
    bauen({store::kRezepturen, Stichwortart::Indikation, UMWANDLUNG_INDI_REZ});
}

void KeywordBuilder::SUCHINDEX_SYMP_REZ() {
    bauen({store::kRezepturen, Stichwortart::Symptom, UMWANDLUNG_SYMP});
}

void KeywordBuilder::SUCHINDEX_INDI() {
    bauen({store::kDrogen, Stichwortart::Indikation, UMWANDLUNG_INDI});
}

void KeywordBuilder::SUCHINDEX_SYMP() {
    bauen({store::kDrogen, Stichwortart::Symptom, UMWANDLUNG_SYMP});
}

void KeywordBuilder::bauen(const Plan& plan) {
    const store::DbSet set = store::dbSet(db);
    const Worte worte = worteFuer(plan.dbArt, plan.art, set);
    lists.zustand.IndikatBank = stichwortDateiName(plan.dbArt, plan.art, set);
    if (store::DATEI_VORHANDEN(db.pfad(db.datenDateiName(plan.dbArt))) == 0) {
        common.MELDUNG_ZEIGEN(kDateiNichtVorhanden, store::kStyleWarning);
        return;
    }

    lines.LISTENZEILEN_LOESCHEN();
    const store::BusyHold busy(common);
    lines.ZZ = 0;
    // A symptom builder takes the lines its indication builder cut in the same pass, when
    // that pass ran to its end; otherwise it reads the database itself.
    const bool ausGesammelt = plan.art == Stichwortart::Symptom && vorrat.dbArt == plan.dbArt;
    vorrat.dbArt = 0;
    const bool sammeln = vorratSammeln && plan.art == Stichwortart::Indikation;
    try {
        const bool gelesen =
            ausGesammelt ? ausVorrat(worte.lesen, worte.objekt)
                         : lesen(plan, worte.lesen, worte.objekt, sammeln ? &vorrat : nullptr);
        if (sammeln && gelesen) vorrat.dbArt = plan.dbArt;
        if (gelesen) {
            common.WARTEN(kPause);
            label2.label2Zentriert(true);
            label2.label2Text(worte.sortieren);
            SORTING(lines);
            SPACE_ANALYSE(lines, stichwortBreite(plan.art), common, label2);
            common.WARTEN(kPause);
            if (common.ESC_ABBRUCH == 0) {
                label2.label2Text(worte.schreiben);
                schreiben(plan, db.pfad(lists.zustand.IndikatBank));
            }
            common.WARTEN(kPause);
        }
    } catch (const std::exception& e) {
        // The old file stands as it was; the list shows it again.
        common.FEHLER_MELDUNG(e);
        lines.ZZ = 0;
        lines.LISTENZEILEN_LOESCHEN();
        laden(plan);
        return;
    }

    if (common.ESC_ABBRUCH == 0) {
        label2.label2Text(worte.fertig);
    } else {
        label2.label2Zentriert(true);
        label2.label2Text(kRoutineAbgebrochen);
        common.ESC_ABBRUCH = 0;
    }
    common.WARTEN(kPause);
    lines.LISTENZEILEN_LOESCHEN();
    laden(plan);
    lines.ZZ = 0;
    if (plan.art == Stichwortart::Symptom) {
        label2.label2Sichtbar(false);
        label2.label2Text("");
        label2.label2Zentriert(false);
    }
}

bool KeywordBuilder::lesen(const Plan& plan, const std::string& lesewort,
                           const std::string& objektwort, Vorrat* symptome) {
    store::RandomAccessFile quelle(db.pfad(db.datenDateiName(plan.dbArt)), store::SATZ_LAENGE,
                                   store::RandomAccessFile::Mode::Read);
    // Every record is read and cut, the next ones read ahead a megabyte at a time (on a helper
    // thread beside the cutting only where asked for).
    if (hintergrundLesen) quelle.readAheadInBackground();
    // The record under extraction is looked at in the file's read-ahead through views of its
    // fields: the current record and its fields stay untouched, and no field is copied (the
    // long text alone is some 30,000 bytes a record).
    store::FeldAnsichten feld;
    const long zahl = quelle.readCount();
    label2.label2Text("");
    label2.label2Sichtbar(true);
    label2.label2Zentriert(false);
    // Records the file does not hold would read as empty slots: the loop stops at its end.
    const long letzte = std::min<long>(zahl, quelle.recordsInFile());
    if (symptome) {
        symptome->lines.LISTENZEILEN_LOESCHEN();
        symptome->lines.ZZ = 0;
        symptome->saetze.clear();
    }
    // The line of the first record and now and then another, the events let through with it;
    // the name of the record converted last while its line is not shown yet.
    bool erste = true;
    bool offen = false;
    std::string offenerName;
    for (long n = 2; n <= letzte; ++n) {
        if (common.ESC_ABBRUCH != 0) return false;
        store::bibSatzAnsehen(quelle.readTextView(n), feld);
        const std::string_view name = feld[1];
        // Deleted records ("*") and empty slots give no keywords.
        if (name.empty() || name[0] == '*' || name[0] == ' ') continue;
        plan.umwandlung(db, options, feld, lines);
        if (symptome) {
            UMWANDLUNG_SYMP(db, options, feld, symptome->lines);
            symptome->saetze.emplace_back(name, symptome->lines.ZZ);
        }
        offen = !(erste || common.clock->progressDue());
        if (offen) {
            offenerName.assign(name);
            continue;
        }
        erste = false;
        label2.label2Text(leseZeile(lesewort, lines.ZZ, objektwort, name));
        common.clock->yield();
    }
    // The pause after the reading shows the last record's line.
    if (offen) {
        label2.label2Text(leseZeile(lesewort, lines.ZZ, objektwort, offenerName));
        common.clock->yield();
    }
    return true;
}

bool KeywordBuilder::ausVorrat(const std::string& lesewort, const std::string& objektwort) {
    label2.label2Text("");
    label2.label2Sichtbar(true);
    label2.label2Zentriert(false);
    // The lines of the first and the last record and now and then of another.
    const std::size_t zahl = vorrat.saetze.size();
    for (std::size_t i = 0; i < zahl; ++i) {
        if (common.ESC_ABBRUCH != 0) return false;
        if (i != 0 && i + 1 != zahl && !common.clock->progressDue()) continue;
        const auto& [name, zz] = vorrat.saetze[i];
        label2.label2Text(leseZeile(lesewort, zz, objektwort, name));
        common.clock->yield();
    }
    std::swap(lines.SORTIER_ZEILEN, vorrat.lines.SORTIER_ZEILEN);
    lines.ZZ = vorrat.lines.ZZ;
    return true;
}

void KeywordBuilder::schreiben(const Plan& plan, const std::string& pfad) {
    const std::size_t breite = stichwortBreite(plan.art);
    const bool gross = plan.art == Stichwortart::Indikation;
    std::string datei = stichwortKopf(static_cast<std::int16_t>(lines.ZZ + 1), breite);
    datei.reserve(static_cast<std::size_t>(lines.ZZ + 1) * (breite + 2));
    for (int z = 1; z <= lines.ZZ; ++z) {
        const std::string& zeile = lines.SORTIER_ZEILEN[z];
        stichwortSatzAnhaengen(datei, gross ? store::toUpper(zeile) : zeile, breite);
        if (common.ESC_ABBRUCH != 0) return;
        if (z == lines.ZZ || common.clock->progressDue()) common.clock->yield();
    }
    store::writeFileReplacing(pfad, datei, !vorratSammeln);
    if (vorratSammeln) ohneOrdnerSicherung.push_back(pfad);
}

void KeywordBuilder::laden(const Plan& plan) {
    stichwortListeLaden(db, lists, plan.dbArt, plan.art);
}

void SPACE_ANALYSE(WorkLines& lines, std::size_t breite, store::Common& common,
                   FortschrittszeilenFenster& label2) {
    auto& z = lines.SORTIER_ZEILEN;
    // Of a run of equal neighbours the last stays; the line behind ZZ is always empty.
    for (int i = 1; i <= lines.ZZ; ++i) {
        if (common.ESC_ABBRUCH != 0) return;
        if (vergleichsText(z[i], breite) == vergleichsText(z[i + 1], breite)) z[i].clear();
    }
    // The empty lines go one at a time, the others move up in order. A removal happens at
    // the position the line has reached by then, which the progress line shows.
    int ende = lines.ZZ;
    int zaehler = kBusySchritt;
    BUSY(1, ende, zaehler, label2);
    int ziel = 1;
    for (int quelle = 1; quelle <= lines.ZZ; ++quelle) {
        if (common.ESC_ABBRUCH != 0) return;
        if (z[quelle].empty()) {
            ++zaehler;
            --ende;
            BUSY(ziel, ende, zaehler, label2);
            if (common.clock->progressDue()) common.clock->yield();
        } else {
            // The line at ziel is empty: removed, or emptied by an earlier exchange.
            if (ziel != quelle) std::swap(z[ziel], z[quelle]);
            ++ziel;
        }
    }
    lines.ZZ = static_cast<std::int16_t>(ende);
}

void SPACE_ANALYSE_INDI(WorkLines& lines, store::Common& common,
                        FortschrittszeilenFenster& label2) {
    SPACE_ANALYSE(lines, INDI_BREITE, common, label2);
}

void SPACE_ANALYSE_SYMP(WorkLines& lines, store::Common& common,
                        FortschrittszeilenFenster& label2) {
    SPACE_ANALYSE(lines, SYMP_BREITE, common, label2);
}

} // namespace velorin::search
