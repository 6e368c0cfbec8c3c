// Records the window steps of start-up, shut-down, setup and family switch by their
// function's name, all in one list so that their order shows: a "yield" wherever the core
// yielded in between (when given the services), the kind a mask is laid for and the family
// a colour scheme is set for (when given the database).
#pragma once

#include "app/program_window_steps.hpp"
#include "cards/card_steps.hpp"
#include "maintenance/update_window_steps.hpp"
#include "store/database.hpp"
#include "support/fakes.hpp"

#include <string>
#include <utility>
#include <vector>

namespace velorin::test {

// ProgramStepsRecorder stands in for the program, card and update windows at once, turning every
// window call into one string in `steps` in call order. Most calls record only their name. A few
// add the value that matters: the mask and colour-scheme steps read `DB_ART` and `TCM_OPTION` from
// the database when they are called, and `zeigen`/`verbergen` add the window's number. All appends
// go through `add`, which also marks yields, and `take` lets a test check one phase and start the
// next from an empty list.
class ProgramStepsRecorder : public app::ProgrammSchritte,
                             public cards::KartenSchritte,
                             public maintenance::UpdateFensterSchritte {
  public:
    // The database is held by reference, so it must outlive the recorder. Without services, no
    // "yield" entries are ever recorded.
    explicit ProgramStepsRecorder(const store::Database& db,
                                  const RecordingServices* services = nullptr)
        : db(db), services(services) {}

    // Returns the list recorded so far and leaves `steps` empty, so a second `take` with no calls
    // in between gives an empty list. The yield count seen last is kept, so a yield is not
    // reported twice.
    std::vector<std::string> take() { return std::exchange(steps, {}); }
    std::vector<std::string> steps;
    bool karteiGespeichert = true; // what the patient card's question before the end gives

    void startbildSetzen(const std::optional<app::Startbild>&) override { add("startbildSetzen"); }
    void familieBeschriften(const app::Familienbeschriftung&) override {
        add("familieBeschriften");
    }
    void familienTitelSetzen(const store::FamilyCaptions&) override { add("familienTitelSetzen"); }
    void fensterTitelSetzen(const store::WindowCaptions&) override { add("fensterTitelSetzen"); }
    void kartenmaskeWaehlen() override { add("kartenmaskeWaehlen " + std::to_string(db.DB_ART)); }
    void farbschemaSetzen() override { add("farbschemaSetzen " + std::to_string(db.TCM_OPTION)); }
    void feldfarbenSetzen() override { add("feldfarbenSetzen"); }
    void hauptfensterTitelSetzen() override { add("hauptfensterTitelSetzen"); }
    void berufLabelSetzen() override { add("berufLabelSetzen"); }
    void steuerNrZeigen() override { add("steuerNrZeigen"); }
    void karteiSkalieren() override { add("karteiSkalieren"); }
    void setupTexteSetzen(const app::SetupTexte&) override { add("setupTexteSetzen"); }
    void setupAnzeigen(const app::SetupAnzeige&) override { add("setupAnzeigen"); }
    void setupZeigen() override { add("setupZeigen"); }
    void setupVerbergen() override { add("setupVerbergen"); }
    void standardGroessenSetzen() override { add("standardGroessenSetzen"); }
    void standardPositionenSetzen() override { add("standardPositionenSetzen"); }
    void positionenLesen() override { add("positionenLesen"); }
    void groessenLesen() override { add("groessenLesen"); }
    void positionenSchreiben() override { add("positionenSchreiben"); }
    void groessenSchreiben() override { add("groessenSchreiben"); }
    void schriftFest() override { add("schriftFest"); }
    void schriftDehnbar() override { add("schriftDehnbar"); }
    void mengenfeldPlatzieren() override { add("mengenfeldPlatzieren"); }
    void hauptfensterNormal() override { add("hauptfensterNormal"); }
    void hauptfensterWin7Groesse() override { add("hauptfensterWin7Groesse"); }
    void seite1GroesseSetzen() override { add("seite1GroesseSetzen"); }
    void listenmaskeGroesseSetzen() override { add("listenmaskeGroesseSetzen"); }
    // Records the question and then answers with `karteiGespeichert`, which is true unless a test
    // sets it, so the test decides which way the shut-down goes.
    bool karteiVorVerlassenFragen() override {
        add("karteiVorVerlassenFragen");
        return karteiGespeichert;
    }
    void fensterSchliessen() override { add("fensterSchliessen"); }

    void seite1KnoepfeBeschriften() override { add("seite1KnoepfeBeschriften"); }
    void seite2KnoepfeBeschriften() override { add("seite2KnoepfeBeschriften"); }
    void krankheitKnoepfeBeschriften() override { add("krankheitKnoepfeBeschriften"); }
    void karteZeigen(store::Karte) override { add("karteZeigen"); }
    void seitenfotoVerbergen(store::Karte) override { add("seitenfotoVerbergen"); }
    void hauptfensterVerbergen() override { add("hauptfensterVerbergen"); }
    void karteiEinblenden() override { add("karteiEinblenden"); }
    void karteiVerbergen() override { add("karteiVerbergen"); }
    void fensterUeberKrankheitVerbergen() override { add("fensterUeberKrankheitVerbergen"); }
    void listenmaskeEinblenden() override { add("listenmaskeEinblenden"); }
    void pickerZeigen() override { add("pickerZeigen"); }
    void listenSchalterAus() override { add("listenSchalterAus"); }
    void suchfeldFokus() override { add("suchfeldFokus"); }
    // One method becomes two step names, so the hourglass and the arrow can be told apart in the
    // list.
    void setBusy(bool an) override { add(an ? "sanduhrZeigen" : "zeigerZeigen"); }
    // Every window reads as hidden, and this query leaves no entry in the list.
    bool sichtbar(cards::Fenster) const override { return false; }
    // The window kind is recorded as its integer value, for example "verbergen 3" for value 3.
    void verbergen(cards::Fenster f) override { add("verbergen " + std::to_string(int(f))); }
    void zeigen(cards::Fenster f) override { add("zeigen " + std::to_string(int(f))); }
    void hauptfensterZeigen() override { add("hauptfensterZeigen"); }

    void ayurSeiteGruen() override { add("ayurSeiteGruen"); }
    void tcmSeiteGruen() override { add("tcmSeiteGruen"); }
    void statusZeigen() override { add("statusZeigen"); }
    void normalerZeiger() override { add("normalerZeiger"); }

  private:
    // Worked example: the last count seen is 0 and the services now count 2. This records "yield"
    // once and then the name, and stores 2. If the next call still sees 2, no "yield" is added.
    // Several yields between two steps therefore show as a single "yield".
    void add(std::string name) {
        if (services && services->yields != yields) steps.emplace_back("yield");
        if (services) yields = services->yields;
        steps.push_back(std::move(name));
    }

    const store::Database& db;
    const RecordingServices* services;
    // The services' yield count as of the last recorded step. It starts at 0, so yields before the
    // first step also produce a "yield" entry.
    int yields = 0;
};

} // namespace velorin::test
