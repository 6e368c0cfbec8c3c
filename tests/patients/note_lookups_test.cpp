// The context menu's captions and messages by set, and the photo file of a marked name.
#include "patients/note_lookups.hpp"
#include "store/database.hpp"
#include "support/fakes.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace velorin;
using store::DbSet;

namespace {

// Each case pairs a set with the two submenu captions it should get; the "&" before the access
// letter stays in the expected string, TcmBesideNutrimente gets the same captions as Tcm, and
// Nutrimente changes only the first caption.
TEST(NotizMenue, SubmenuCaptionsBySet) {
    struct Fall {
        DbSet set;
        std::string drogen, rezepturen;
    };
    const Fall faelle[] = {
        {DbSet::Phyto, "PHYTO-&Drogen", "PHYTO-&Rezepturen"},
        {DbSet::Hom, "HOM-&Einzelmittel", "HOM-&Komplexmittel"},
        {DbSet::Ayurveda, "&Drogen", "&Rezepturen"},
        {DbSet::Tcm, "TCM-&Drogen", "TCM-&Rezepturen"},
        {DbSet::TcmBesideNutrimente, "TCM-&Drogen", "TCM-&Rezepturen"},
        {DbSet::Nutrimente, "&Nutrimente", "TCM-&Rezepturen"},
    };
    for (const Fall& f : faelle) {
        const patients::MenueTitel t = patients::menueTitel(f.set);
        EXPECT_EQ(t.drogen, f.drogen);
        EXPECT_EQ(t.rezepturen, f.rezepturen);
    }
}

TEST(NotizMenue, LookUpMessages) {
    EXPECT_EQ(patients::nichtsMarkiertMeldung(store::kDrogen, DbSet::Phyto),
              "Sie müssen zuerst den Namen der PHYTO-Droge, zu der Sie Vollinformation "
              "wünschen, markieren");
    // The noun's grammatical gender changes the wording: the Nutrimente drug lookup reads "des
    // Nutriments, zu dem", while Phyto above reads "der PHYTO-Droge, zu der".
    EXPECT_EQ(patients::nichtsMarkiertMeldung(store::kDrogen, DbSet::Nutrimente),
              "Sie müssen zuerst den Namen des Nutriments, zu dem Sie Vollinformation "
              "wünschen, markieren");
    EXPECT_EQ(patients::nichtsMarkiertMeldung(store::kRezepturen, DbSet::Hom),
              "Sie müssen zuerst den Namen des HOM-Komplexmittels, zu dem Sie Vollinformation "
              "wünschen, markieren");
    // Only the medicine lookup asks for the name to be marked "im Text"; the drug and formula
    // lookups end with just "markieren".
    EXPECT_EQ(patients::nichtsMarkiertMeldung(store::kArzneimittel, DbSet::Tcm),
              "Sie müssen zuerst den Namen des Arzneimittels, zu dem Sie Vollinformation "
              "wünschen, im Text markieren");
    // Every not-found message ends with this shared tail after the database name.
    const std::string schluss = " nicht gefunden  -  entweder ist er dort nicht vorhanden, "
                                "oder die Schreibweise stimmt nicht überein";
    // The marked text as marked, Windows-1252 shown as UTF-8.
    EXPECT_EQ(patients::nichtGefundenMeldung(store::kDrogen, DbSet::Ayurveda, "Ashwa\xE4"),
              "Der Datensatz 'Ashwaä' wurde in der AYURVEDA-Drogen-Datenbank" + schluss);
    // With the Nutrimente set the formula lookup names the TCM formula database, matching its
    // "TCM-&Rezepturen" caption.
    EXPECT_EQ(patients::nichtGefundenMeldung(store::kRezepturen, DbSet::Nutrimente, "x"),
              "Der Datensatz 'x' wurde in der TCM-Rezeptur-Datenbank" + schluss);
    EXPECT_EQ(patients::nichtGefundenMeldung(store::kKrankheiten, DbSet::Hom, "Grippe"),
              "Der Datensatz 'Grippe' wurde in der Datenbank für KRANKHEITEN" + schluss);
}

// Photos are looked up in PatientenPhotos below the given directory; x.jpg lies outside that
// folder and must never be found.
TEST(PatientenFoto, FileByExtensionOrderAndSafeNames) {
    test::TempDir dir;
    std::filesystem::create_directory(dir.file("PatientenPhotos"));
    dir.write("PatientenPhotos/anna.bmp", "BM");
    dir.write("PatientenPhotos/anna.jpg", "jpg");
    dir.write("PatientenPhotos/Bert.GIF", "GIF89a");
    dir.write("x.jpg", "outside");
    const std::string ordner = dir.file("PatientenPhotos/");

    // Both anna.bmp and anna.jpg exist, and the jpg is expected; "bert" finds Bert.GIF, so the
    // name's case does not have to match.
    EXPECT_EQ(patients::fotoDatei(dir.path(), "anna"), ordner + "anna.jpg");
    EXPECT_EQ(patients::fotoDatei(dir.path(), "bert"), ordner + "Bert.GIF");
    EXPECT_EQ(patients::fotoDatei(dir.path(), "carl"), std::nullopt);
    // Names holding a path separator, "..", a tab or nothing yield no file, even though ../x
    // exists.
    for (const char* name : {"../x", "a/b", "a\\b", "..", "an\tna", ""})
        EXPECT_EQ(patients::fotoDatei(dir.path(), name), std::nullopt) << name;

    // The given directory is joined directly to "PatientenPhotos" inside the brackets.
    EXPECT_EQ(patients::fotoNichtGefundenMeldung("carl", "/daten/"),
              "Das Foto 'carl' wurde im Verzeichnis [/daten/PatientenPhotos] nicht gefunden  -  "
              "entweder ist es dort nicht vorhanden, oder die Schreibweise stimmt nicht überein");
}

} // namespace
