// A program object on a temporary data folder with a small library of every kind (PHYTO and
// HOM drugs and recipes, finished medicines, diseases), joined to the windows in memory, and a
// window-step recorder.
#pragma once

#include "app/program.hpp"
#include "app/switching_steps.hpp"
#include "cards/card_steps.hpp"
#include "maintenance/update_window_steps.hpp"
#include "recipe/composer_window_steps.hpp"
#include "search/search_window_steps.hpp"
#include "store/text.hpp"
#include "support/fakes.hpp"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace velorin::test {

// Records the window steps by name, those of the steps' interfaces by their function's name,
// all in one list so that their order shows.
class RecordingScreens : public search::SuchmaskenSchritte,
                         public recipe::RezeptmaskenSchritte,
                         public maintenance::UpdateFensterSchritte,
                         public cards::KartenSchritte,
                         public app::UmschaltSchritte,
                         public app::HauptmenueSchritte {
  public:
    // Every step of the six interfaces appends to the same steps list, so a step of one interface
    // and a step of another land in the order they were called.
    void kartenKnoepfeBeschriften() override { steps.emplace_back("kartenKnoepfeBeschriften"); }
    void seitenblasenVerbergen() override { steps.emplace_back("seitenblasenVerbergen"); }
    void ayurSeiteGruen() override { steps.emplace_back("ayurSeiteGruen"); }
    void tcmSeiteGruen() override { steps.emplace_back("tcmSeiteGruen"); }
    void statusZeigen() override { steps.emplace_back("statusZeigen"); }
    void normalerZeiger() override { steps.emplace_back("normalerZeiger"); }
    void seite1KnoepfeBeschriften() override { steps.emplace_back("seite1KnoepfeBeschriften"); }
    void seite2KnoepfeBeschriften() override { steps.emplace_back("seite2KnoepfeBeschriften"); }
    void krankheitKnoepfeBeschriften() override {
        steps.emplace_back("krankheitKnoepfeBeschriften");
    }
    void karteZeigen(store::Karte) override { steps.emplace_back("karteZeigen"); }
    void hauptfensterVerbergen() override { steps.emplace_back("hauptfensterVerbergen"); }
    void karteiEinblenden() override { steps.emplace_back("karteiEinblenden"); }
    void karteiVerbergen() override { steps.emplace_back("karteiVerbergen"); }
    void fensterUeberKrankheitVerbergen() override {
        steps.emplace_back("fensterUeberKrankheitVerbergen");
    }
    void listenmaskeEinblenden() override { steps.emplace_back("listenmaskeEinblenden"); }
    void pickerZeigen() override { steps.emplace_back("pickerZeigen"); }
    void listenSchalterAus() override { steps.emplace_back("listenSchalterAus"); }
    void suchfeldFokus() override { steps.emplace_back("suchfeldFokus"); }
    // The busy pointer shows as two named steps, "sanduhrZeigen" when set and "zeigerZeigen" when
    // cleared, not as one step with an argument.
    void setBusy(bool an) override { steps.emplace_back(an ? "sanduhrZeigen" : "zeigerZeigen"); }
    // Any code that asks whether a window is visible sees every cards::Fenster as hidden, and the
    // question itself is not recorded as a step.
    bool sichtbar(cards::Fenster) const override { return false; }
    void verbergen(cards::Fenster f) override {
        // The window is recorded by the integer value of its enumerator, for example "verbergen 2"
        // for the value 2; showing a window is recorded the same way.
        steps.emplace_back("verbergen " + std::to_string(int(f)));
    }
    void zeigen(cards::Fenster f) override {
        steps.emplace_back("zeigen " + std::to_string(int(f)));
    }
    void hauptfensterZeigen() override { steps.emplace_back("hauptfensterZeigen"); }
    // Arguments are dropped here and in the other steps that take them, so a test can check the
    // order of these steps but not what they were given.
    void fensterTitelSetzen(const store::WindowCaptions&) override {
        steps.emplace_back("fensterTitelSetzen");
    }
    void pickerTitelSetzen(const std::string&) override { steps.emplace_back("pickerTitelSetzen"); }
    void kartenmaskeWaehlen() override { steps.emplace_back("kartenmaskeWaehlen"); }
    void kartenVerbergen() override { steps.emplace_back("kartenVerbergen"); }
    void krankheitUndUpdateVerbergen() override {
        steps.emplace_back("krankheitUndUpdateVerbergen");
    }
    void fortschrittSetzen(int, int) override { steps.emplace_back("fortschrittSetzen"); }
    void sprachKnopfBeschriften(const store::PickerButtons&) override {
        steps.emplace_back("sprachKnopfBeschriften");
    }
    void pickerNamensfeldLeeren() override { steps.emplace_back("pickerNamensfeldLeeren"); }
    void suchfelderSetzen() override { steps.emplace_back("suchfelderSetzen"); }
    void suchUmschalterGruen() override { steps.emplace_back("suchUmschalterGruen"); }
    void suchArtPanelsZeigen() override { steps.emplace_back("suchArtPanelsZeigen"); }
    void suchmaskeZeigen() override { steps.emplace_back("suchmaskeZeigen"); }
    void stichwortPopupVerbergen() override { steps.emplace_back("stichwortPopupVerbergen"); }
    void symptomfensterZeigen() override { steps.emplace_back("symptomfensterZeigen"); }
    void symptomlistenVerbergen() override { steps.emplace_back("symptomlistenVerbergen"); }
    void symptomlistenZeigen() override { steps.emplace_back("symptomlistenZeigen"); }
    void symptomSuchfeldLeeren() override { steps.emplace_back("symptomSuchfeldLeeren"); }
    void symptomlisteFarben() override { steps.emplace_back("symptomlisteFarben"); }
    void familieBeschriften(const app::Familienbeschriftung&) override {
        steps.emplace_back("familieBeschriften");
    }
    void setupTexteSetzen(const app::SetupTexte&) override {
        steps.emplace_back("setupTexteSetzen");
    }
    void setupAnzeigen(const app::SetupAnzeige&) override { steps.emplace_back("setupAnzeigen"); }
    void updateFensterSanduhr() override { steps.emplace_back("updateFensterSanduhr"); }
    void aboutZeigen(const std::string& datenordner) override {
        steps.emplace_back("aboutZeigen");
        // Only the folder of the latest call is kept; each call overwrites it.
        aboutOrdner = datenordner;
    }
    void aboutVerbergen() override { steps.emplace_back("aboutVerbergen"); }
    void seitenfotoVerbergen(store::Karte seite) override {
        // Seite1 is recorded as Form3 and every other Karte as Form4.
        steps.emplace_back(seite == store::Karte::Seite1 ? "seitenfotoVerbergen(Form3)"
                                                         : "seitenfotoVerbergen(Form4)");
    }
    void sucheNachSatzwechsel(store::Karte seite) override {
        steps.emplace_back(seite == store::Karte::Seite1 ? "sucheNachSatzwechsel(Form3)"
                                                         : "sucheNachSatzwechsel(Form4)");
    }
    std::vector<std::string> steps;
    std::string aboutOrdner; // the data folder the about text named
};

// The names the picker in memory lists, without their padding.
inline std::vector<std::string> listedNames(const app::Speicherfenster& speicher) {
    // Keeps the picker's order and passes each name through trimBlanks.
    std::vector<std::string> out;
    for (const auto& n : speicher.picker.names)
        out.push_back(store::trimBlanks(n));
    return out;
}

// Members are built in the order they are declared, and each reference taken here must already
// exist: program needs dir and services, speicher needs program and screens, and verbund needs
// speicher's data window. Moving a member above one it uses would hand it an unbuilt object.
struct ProgramFixture : ::testing::Test {
    TempDir dir;
    RecordingServices services;
    app::Program program{services, services, services, dir.path()};
    RecordingScreens screens;
    // The windows that show the program's data, in memory; the card's mask steps are recorded.
    app::Speicherfenster speicher{program, screens};
    app::Verbund verbund{program, speicher.datenfenster()};
    // This is the same object as program.db, so changes made through either name are seen by both.
    store::Database& db = program.db;

    ProgramFixture() {
        services.date = {2026, 12, 12};
        program.common.DATUM_WAEHRUNG_SETZEN();
        verbund.ablauf().URHEBER_MARKE_BILDEN();
        db.TCM_OPTION = 0;
        // PHYTO and HOM drugs and recipes, finished medicines and diseases.
        write(0, store::kDrogen, {"Kamille", "Salbei"});
        write(0, store::kRezepturen, {"Magentee"});
        write(1, store::kDrogen, {"Arnica montana", "Belladonna", "Nux vomica"});
        write(1, store::kRezepturen, {"Komplex Nr. 1"});
        write(0, store::kArzneimittel, {"Tropfen"});
        write(0, store::kKrankheiten, {"Gastritis", "Migräne"});
        // After the libraries are written, the family, the file names and the kind are set again,
        // so each test starts on family 0 with no kind chosen.
        db.DB_FAMILIE = 0;
        db.DATEINAMEN_SETZEN();
        db.DB_ART = store::kKeineArt;
        // The update status is cleared and written again, and then the messages recorded while the
        // fixture was being built are dropped, so a test sees only its own messages.
        program.updStatus = {};
        maintenance::UPD_STATUS_SCHREIBEN(db, program.updStatus, program.common);
        services.messages.clear();
    }

    // Chooses the family and the kind, sets the names and paths of the files, and creates empty
    // data and index files. It then reads the index and stores one record for each name. Any
    // library written before for the same family and kind is replaced by this new set.
    void write(std::int16_t side, std::int16_t dbArt, std::initializer_list<const char*> names) {
        db.DB_FAMILIE = side;
        db.DATEINAMEN_SETZEN();
        db.DB_ART = dbArt;
        db.DATEIPFADE_SETZEN();
        createDatabase(db.DATEN_DATEI, db.INDEX_DATEI);
        auto records = verbund.ablauf();
        records.INDEX_LESEN();
        for (const char* n : names) {
            // Each name starts from an empty card in memory and from cleared fields on both cards,
            // so no field of the previous record is carried over.
            speicher.karte = store::MemoryCard{};
            program.db.datensatzkarte.felderLeeren();
            program.db.krankheitskarte.felderLeeren();
            // A new card of the kind, typed in.
            records.karteZuordnen();
            // The names are given in UTF-8 and are stored in CP1252, so a name such as "Migräne"
            // is saved in the single-byte form the records use.
            db.karteInGebrauch().feldSetzen(1, store::utf8ToCp1252(n));
            // Field 3 gets "Latein" only for family 1 and stays empty for family 0.
            db.karteInGebrauch().feldSetzen(3, side == 1 ? "Latein" : "");
            // The search name is set to the same converted name before the storage step runs.
            db.SUCH_NAME = store::utf8ToCp1252(n);
            records.SPEICHERPLATZ_FINDEN();
        }
    }

    // The picker's current names, with the padding removed.
    std::vector<std::string> listed() const { return listedNames(speicher); }

    // Returns the steps recorded so far and leaves the list empty, so the next call returns only
    // the steps taken after this one.
    std::vector<std::string> takeSteps() { return std::exchange(screens.steps, {}); }
};

} // namespace velorin::test
