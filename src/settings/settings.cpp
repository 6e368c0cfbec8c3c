#include "settings/settings.hpp"

#include "store/common.hpp"
#include "store/database.hpp"
#include "store/files.hpp"
#include "store/print_form.hpp"

#include <optional>
#include <type_traits>
#include <utility>

namespace velorin::settings {

namespace {

// Calls f on each of the 42 options in the order of the option file.
template <class O, class F> void forEachOption(O& o, F&& f) {
    f(o.RAND_OBEN_PATREZEPT);
    f(o.RAND_LINKS_PATREZEPT);
    f(o.RAND_LINKS_DATEN);
    f(o.RAND_LINKS_KARTEI);
    f(o.RAND_OBEN_RECHNUNG);
    f(o.HILFE_ANZEIGEN);
    f(o.REZEPT_MIT_PATNAME);
    f(o.RAND_OBEN_DATEN);
    f(o.GROSSSCHRIFT);
    f(o.SATZZEICHEN_LEER);
    f(o.RAND_LINKS_ENTWICKLUNG);
    f(o.RAND_OBEN_ENTWICKLUNG);
    f(o.ABSCHLUSSLINIE);
    f(o.PATNAME_OBEN);
    f(o.RECHNUNG_BRIEFKOPF);
    f(o.TEXTSUCHE_FORTSETZEN);
    f(o.REZEPT_RP_DATUM);
    f(o.WIRKUNG_STICHWORT);
    f(o.REZEPTKOPF_EIGEN);
    f(o.FESTE_SCHRIFT);
    f(o.ZWEITE_SEITE_GRAU);
    f(o.FARB_VARIANTE);
    f(o.ZAHLUNGSFRIST);
    f(o.BERUF_FELD);
    f(o.ADRESSE_COURIER);
    f(o.WIN7_MODUS);
    f(o.RECHNUNG_FETT);
    f(o.LABEL_RAHMEN);
    f(o.SPRACHE_SPEICHERN);
    f(o.REZEPTUR_GROESSER);
    f(o.DOSIERUNG_GROESSER);
    f(o.OHNE_LEERZEILEN);
    f(o.RECHNR_FEST);
    f(o.STD_WIRKUNG);
    f(o.KOMPLEX_WIRKUNG);
    f(o.AEHNLICHE_MITTEL);
    f(o.MASKE_KURZ);
    f(o.MODALITAETEN_3ZEILEN);
    f(o.MODALITAETEN_STICHWORT);
    f(o.ZIFFERN_IGNORIEREN);
    f(o.KLAMMERN_IGNORIEREN);
    f(o.FENSTER_MERKEN);
}

// Replaces the named file of the data folder with line; a failure goes to the error exit.
bool writeSettingsFile(const store::Database& db, const char* name, const std::string& line,
                       store::Common& common) {
    try {
        store::writeFileReplacing(db.pfad(name), line);
        return true;
    } catch (const store::Error& e) {
        common.FEHLER_MELDUNG(e);
        return false;
    }
}

// A reader over the named file of the data folder, or nothing when the file is missing.
// Raises store::Error for a file that is no regular file, cannot be read or is larger than
// any settings file (a FIFO or device is never waited on).
std::optional<store::ItemReader> openSettingsFile(const store::Database& db, const char* name) {
    auto content = store::readSmallFile(db.pfad(name));
    if (!content) return std::nullopt;
    return store::ItemReader(std::move(*content));
}

// The same for a file whose errors are passed over: nothing also when it cannot be read.
std::optional<store::ItemReader> openOptionalSettingsFile(const store::Database& db,
                                                          const char* name) {
    try {
        return openSettingsFile(db, name);
    } catch (const store::Error&) {
        return std::nullopt;
    }
}

} // namespace

const char* optionFileName(std::int16_t tcmOption, std::int16_t nutOption) {
    if (tcmOption == 0) return "USER_HOM.DEF";
    return nutOption == 1 ? "USER_NUT.DEF" : "USER_TCM.DEF";
}

const char* languageFileName(std::int16_t tcmOption, std::int16_t nutOption,
                             std::int16_t dbFamilie) {
    if (dbFamilie == 1) return tcmOption == 0 ? "SPR_HOM.DEF" : "SPR_TCM.DEF";
    return tcmOption == 1 && nutOption == 1 ? "SPR_NUT.DEF" : "SPR_AYU.DEF";
}

std::string familyLine(std::int16_t tcmOption, const std::string& programmTitel) {
    return store::ItemLineWriter().integer(tcmOption).text(programmTitel).line();
}

std::string optionLine(const Options& options) {
    store::ItemLineWriter w;
    forEachOption(options, [&w](const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) {
            w.single(value);
        } else {
            w.integer(value);
        }
    });
    return w.empty(4).line();
}

std::string languageLine(const Options& o) {
    return store::ItemLineWriter()
        .integer(o.SPRACHE_DROGEN)
        .integer(o.SPRACHE_KRANK)
        .integer(o.SPRACHE_HOM)
        .line();
}

void TCM_HOM_LESEN(store::Database& db, store::Common& common) {
    try {
        if (auto r = openSettingsFile(db, kFamilienDatei)) r->readInt16(db.TCM_OPTION);
    } catch (const store::Error& e) {
        common.FEHLER_MELDUNG(e);
    }
}

void USER_DEF_LESEN(const store::Database& db, Options& options) {
    auto r = openOptionalSettingsFile(db, optionFileName(db.TCM_OPTION, db.NUT_OPTION));
    if (!r) return;
    // After the first bad item every later read fails, so the rest keep their values.
    forEachOption(options, [&r](auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) {
            r->readSingle(value);
        } else {
            r->readInt16(value);
        }
    });
}

void SPRACHE_LESEN(const store::Database& db, Options& o) {
    if (auto r = openOptionalSettingsFile(
            db, languageFileName(db.TCM_OPTION, db.NUT_OPTION, db.DB_FAMILIE))) {
        r->readInt16(o.SPRACHE_DROGEN);
        r->readInt16(o.SPRACHE_KRANK);
        r->readInt16(o.SPRACHE_HOM);
    }
    // Without the option every start and every switch begins with the German names.
    if (o.SPRACHE_SPEICHERN != 1) o.SPRACHE_DROGEN = o.SPRACHE_KRANK = o.SPRACHE_HOM = 0;
}

bool TCM_HOM_SCHREIBEN(const store::Database& db, store::Common& common,
                       const std::string& programmTitel) {
    return writeSettingsFile(db, kFamilienDatei, familyLine(db.TCM_OPTION, programmTitel), common);
}

bool USER_DEF_SCHREIBEN(const store::Database& db, const Options& options, store::Common& common) {
    return writeSettingsFile(db, optionFileName(db.TCM_OPTION, db.NUT_OPTION), optionLine(options),
                             common);
}

bool SPRACHE_SCHREIBEN(const store::Database& db, const Options& options, store::Common& common) {
    return writeSettingsFile(db, languageFileName(db.TCM_OPTION, db.NUT_OPTION, db.DB_FAMILIE),
                             languageLine(options), common);
}

} // namespace velorin::settings
