// The steps app's sequences hand to the windows as a whole: start-up and shut-down, the setup
// tabs, the family's look and captions, the window layout, the switching between kinds,
// families and sets, and the main menu's about text. They span the windows of several folders,
// so they are carried out here, on the windows the registry gives.
#pragma once

#include "app/program_window_steps.hpp"
#include "app/switching_steps.hpp"

#include <string>

namespace velorin::settings {
struct Options;
}
namespace velorin::search {
struct SearchState;
}

namespace velorin::app::ui {

class Windows;

class ProgrammSchrittAusfuehrer : public ProgrammSchritte,
                                  public UmschaltSchritte,
                                  public HauptmenueSchritte {
  public:
    // What the steps read of the program besides the windows.
    struct Zustand {
        const settings::Options& options;
        const search::SearchState& search;
        const std::string& programmTitel;
    };

    // The windows are made after these steps (they take them); the steps reach them only when
    // they run.
    ProgrammSchrittAusfuehrer(const Zustand& zustand, Windows& windows) : z(zustand), w(windows) {}

    // Start-up, shut-down, the setup dialog and the family switch.
    void startbildSetzen(const std::optional<Startbild>& bild) override;
    void familienTitelSetzen(const store::FamilyCaptions& titel) override;
    // The colour scheme of the work windows, as the family and the card's mask set it.
    void farbschemaSetzen() override;
    void feldfarbenSetzen() override;
    void hauptfensterTitelSetzen() override;
    void berufLabelSetzen() override;
    void steuerNrZeigen() override;
    void karteiSkalieren() override;
    void setupZeigen() override;
    void setupVerbergen() override;
    void standardGroessenSetzen() override;
    void standardPositionenSetzen() override;
    void positionenLesen() override;
    void groessenLesen() override;
    void positionenSchreiben() override;
    void groessenSchreiben() override;
    void schriftFest() override;
    void schriftDehnbar() override;
    void mengenfeldPlatzieren() override;
    void hauptfensterNormal() override;
    void hauptfensterWin7Groesse() override;
    void seite1GroesseSetzen() override;
    void listenmaskeGroesseSetzen() override;
    // Closes the windows, last loaded first; the start window last.
    bool karteiVorVerlassenFragen() override;
    void fensterSchliessen() override;

    // The captions, card mask and setup tabs that follow the kind, set and family.
    void fensterTitelSetzen(const store::WindowCaptions& titel) override;
    void kartenmaskeWaehlen() override;
    void familieBeschriften(const Familienbeschriftung& beschriftung) override;
    void setupTexteSetzen(const SetupTexte& texte) override;
    void setupAnzeigen(const SetupAnzeige& anzeige) override;

    // The switching sequences and the main menu's library commands.
    void pickerTitelSetzen(const std::string& titel) override;
    void kartenVerbergen() override;
    void krankheitUndUpdateVerbergen() override;
    void fortschrittSetzen(int satzZahl, int satzNr) override;
    void sucheNachSatzwechsel(store::Karte seite) override;
    void sprachKnopfBeschriften(const store::PickerButtons& knoepfe) override;
    void pickerNamensfeldLeeren() override;
    void suchfelderSetzen() override;
    void suchUmschalterGruen() override;
    void suchArtPanelsZeigen() override;
    void suchmaskeZeigen() override;
    void stichwortPopupVerbergen() override;
    void symptomfensterZeigen() override;
    void symptomlistenVerbergen() override;
    void symptomlistenZeigen() override;
    void symptomSuchfeldLeeren() override;
    void symptomlisteFarben() override;
    void updateFensterSanduhr() override;

    // The main menu's about text.
    void aboutZeigen(const std::string& datenordner) override;
    void aboutVerbergen() override;

  private:
    Zustand z;
    Windows& w;
};

} // namespace velorin::app::ui
