/*
 * Names, builds and reads the keyword files of the three library kinds, and loads them into the
 * window's lists. The name functions map a kind and set to a bare file name. stichwortKopf and
 * stichwortSatzAnhaengen produce the bytes of record 1 and of each keyword record, and
 * stichworteLesen reads records 2 to the count back with the same record length, width + 2.
 * stichwortListeLaden stores the file name in IndikatBank, reads the file at db's path for that
 * name and hands the keywords to the window; the six INDIKAT_ loaders are this call with a fixed
 * kind and keyword type.
 */
#include "search/keyword_files.hpp"

#include "store/captions.hpp"
#include "store/database.hpp"
#include "store/random_access_file.hpp"
#include "store/text.hpp"

#include <algorithm>
#include <exception>
#include <utility>

namespace velorin::search {

namespace {

// The files of kinds 1 and 2 of a set: indications and symptoms of each.
struct SetKeywordFiles {
    const char* indi1;
    const char* symp1;
    const char* indi2;
    const char* symp2;
};

// Phyto and Ayurveda break out of the switch to the shared AYU_ names after it, as would any value
// no case names.
SetKeywordFiles setKeywordFiles(store::DbSet set) {
    switch (set) {
    case store::DbSet::Hom:
        return {"HOM_INDK.MED", "HOM_SYMP.MED", "REZ_HOM_INDK.MED", "REZ_HOM_SYMP.MED"};
    case store::DbSet::Tcm:
    case store::DbSet::TcmBesideNutrimente:
        return {"TCM_INDK.MED", "TCM_SYMP.MED", "REZ_TCM_INDK.MED", "REZ_TCM_SYMP.MED"};
    case store::DbSet::Nutrimente:
        return {"NUT_INDK.MED", "NUT_SYMP.MED", "REZ_TCM_INDK.MED", "REZ_TCM_SYMP.MED"};
    case store::DbSet::Phyto:
    case store::DbSet::Ayurveda:
        break;
    }
    return {"AYU_INDK.MED", "AYU_SYMP.MED", "REZ_AYU_INDK.MED", "REZ_AYU_SYMP.MED"};
}

// Two bytes, low first: 384 gives 0x80 0x01. Bits above 16 are dropped.
void appendWord(std::string& bytes, std::size_t value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
}

} // namespace

std::size_t stichwortBreite(Stichwortart art) {
    return art == Stichwortart::Indikation ? INDI_BREITE : SYMP_BREITE;
}

// The 2 bytes are the length word: 62 + 2 = 64 for indications, 382 + 2 = 384 for symptoms.
std::size_t stichwortSatzLaenge(Stichwortart art) {
    return stichwortBreite(art) + 2;
}

const char* stichwortDateiName(std::int16_t dbArt, Stichwortart art, store::DbSet set) {
    const bool indi = art == Stichwortart::Indikation;
    // Kind 3 is tested before the set is looked at, so its names are the same in every set; a kind
    // other than 2 or 3 gets the kind 1 files.
    if (dbArt == store::kArzneimittel) return indi ? "ARZ_INDK.MED" : "ARZ_SYMP.MED";
    const SetKeywordFiles f = setKeywordFiles(set);
    if (dbArt == store::kRezepturen) return indi ? f.indi2 : f.symp2;
    return indi ? f.indi1 : f.symp1;
}

const char* stichwortDateiName(const store::Database& db, std::int16_t dbArt, Stichwortart art) {
    return stichwortDateiName(dbArt, art, store::dbSet(db));
}

std::string stichwortKopf(std::int16_t count, std::size_t breite) {
    std::string bytes;
    // The count passes through uint16_t, so a negative count is written as its 16-bit two's
    // complement.
    appendWord(bytes, static_cast<std::uint16_t>(count));
    bytes.append(breite, ' ');
    return bytes;
}

void stichwortSatzAnhaengen(std::string& datei, std::string_view stichwort, std::size_t breite) {
    appendWord(datei, breite);
    // A keyword longer than breite is cut; "ABC" at width 62 gives 0x3E 0x00, "ABC" and 59 blanks.
    const std::size_t n = std::min(stichwort.size(), breite);
    datei.append(stichwort.substr(0, n));
    datei.append(breite - n, ' ');
}

std::vector<std::string> stichworteLesen(const std::string& pfad, Stichwortart art) {
    std::vector<std::string> stichworte;
    try {
        const store::RandomAccessFile datei(pfad, stichwortSatzLaenge(art),
                                            store::RandomAccessFile::Mode::Read);
        // Records the file does not hold would read as empty: the loop stops at its end.
        const long letzte = std::min<long>(datei.readCount(), datei.recordsInFile());
        std::string text;
        // Record 1 is the count and is skipped.
        for (long n = 2; n <= letzte; ++n) {
            try {
                datei.readTextInto(n, text);
            } catch (const std::exception&) {
                // A failing record is left out and the reading goes on with the next.
                continue;
            }
            const std::string_view k = store::trimBlanksView(text);
            if (!k.empty()) stichworte.emplace_back(k);
        }
    } catch (const std::exception&) {
        // A file that cannot be opened gives an empty list.
    }
    return stichworte;
}

// The new keywords replace the whole list, not add to it.
void Speicherstichwortlisten::listeFuellen(Stichwortart art, std::vector<std::string> stichworte) {
    (art == Stichwortart::Indikation ? List1 : List2) = std::move(stichworte);
}

void stichwortListeLaden(const store::Database& db, Stichwortlisten lists, std::int16_t dbArt,
                         Stichwortart art) {
    // IndikatBank is set before the file is read, so it names the file even when the read gives no
    // keywords.
    lists.zustand.IndikatBank = stichwortDateiName(db, dbArt, art);
    lists.fenster.listeFuellen(art, stichworteLesen(db.pfad(lists.zustand.IndikatBank), art));
    if (art == Stichwortart::Indikation) lists.fenster.repertorisationGrau();
}

void INDIKAT_INDI(const store::Database& db, Stichwortlisten lists) {
    stichwortListeLaden(db, lists, store::kDrogen, Stichwortart::Indikation);
}

void INDIKAT_SYMP(const store::Database& db, Stichwortlisten lists) {
    stichwortListeLaden(db, lists, store::kDrogen, Stichwortart::Symptom);
}

void INDIKAT_INDI_REZ(const store::Database& db, Stichwortlisten lists) {
    stichwortListeLaden(db, lists, store::kRezepturen, Stichwortart::Indikation);
}

void INDIKAT_SYMP_REZ(const store::Database& db, Stichwortlisten lists) {
    stichwortListeLaden(db, lists, store::kRezepturen, Stichwortart::Symptom);
}

void INDIKAT_INDI_ARZ(const store::Database& db, Stichwortlisten lists) {
    stichwortListeLaden(db, lists, store::kArzneimittel, Stichwortart::Indikation);
}

void INDIKAT_SYMP_ARZ(const store::Database& db, Stichwortlisten lists) {
    stichwortListeLaden(db, lists, store::kArzneimittel, Stichwortart::Symptom);
}

} // namespace velorin::search
