// What a window folder needs of the windows of other folders (its …Umfeld), carried out on the
// windows the registry gives, and the search screen's switches (search::SearchSwitching) run
// through app's switching sequences. Each class is made by the registry before the windows that
// take it and reaches the windows only when a call runs, as ProgrammSchrittAusfuehrer does.
// The invoice folder's RechnungsUmfeld is its own step class's (gui/billing), and gui/app's own
// HauptmenueUmfeld (the main window's) the registry's.
#pragma once

#include "app/patient_lookups.hpp"
#include "app/switching.hpp"
#include "gui/app/main_window.hpp"
#include "gui/app/patient_prescription.hpp"
#include "gui/app/windows.hpp"
#include "gui/billing/fee_window.hpp"
#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/card_page2_window.hpp"
#include "gui/cards/card_step_runner.hpp"
#include "gui/cards/cards_surroundings.hpp"
#include "gui/cards/record_cards.hpp"
#include "gui/maintenance/maintenance_surroundings.hpp"
#include "gui/patients/patient_card_window.hpp"
#include "gui/patients/patients_surroundings.hpp"
#include "gui/recipe/recipe_list_window.hpp"
#include "gui/recipe/recipe_surroundings.hpp"
#include "gui/search/search_step_runner.hpp"
#include "gui/search/search_surroundings.hpp"
#include "gui/search/search_window.hpp"
#include "gui/search/symptom_lists_window.hpp"
#include "gui/texts/help_text_window.hpp"
#include "print/print_run.hpp"
#include "search/search_screen.hpp"
#include "store/record_store.hpp"

#include <functional>

namespace velorin::app::ui {

// The switching sequences on the program and the windows, made for each call.
inline Switching umschaltung(Windows& w) {
    return Switching(w.verbund(), w.schaltFenster());
}

// The window shown when hidden; hidden when shown.
inline void einblenden(QWidget& fenster) {
    if (!fenster.isVisible()) fenster.show();
}
inline void ausblenden(QWidget& fenster) {
    if (fenster.isVisible()) fenster.hide();
}

// cards::ui::KartenUmfeld: what the picker, the card pages, the disease card and their step
// class need of the windows of other folders; the picker's entry, which the record-card pages
// ask here to be emptied, the card step class empties. And search::ui::SuchUmfeld: what the
// search step class needs of the list and recipe screen, whose result list the cards show
// there too.
class KartenAnschluss : public cards::ui::KartenUmfeld, public search::ui::SuchUmfeld {
  public:
    // What "&PatRezept" works on besides the windows.
    struct Zustand {
        store::Common& common;
        store::Database& db;
        const settings::Options& options;
        Karteibefehle& kartei; // the patient the pick hands over forgotten
        std::function<store::RecordStore(store::Herkunft)> satzquelle;
    };

    KartenAnschluss(Zustand zustand, Windows& windows) : z(std::move(zustand)), w(windows) {}

    bool fensterSichtbar(cards::Fenster fenster) const override {
        return nachbar(fenster).isVisible();
    }
    void fensterVerbergen(cards::Fenster fenster) override { nachbar(fenster).hide(); }
    void fensterZeigen(cards::Fenster fenster, bool aktivieren) override {
        gui::vorholen(nachbar(fenster), aktivieren);
    }
    void hauptfensterVerbergen() override { ausblenden(w.form1()); }
    void listenSchalterAus() override { w.form5().setPanel(5, search::panelFarben(false)); }
    void suchfeldFokus() override { w.form5().text1Fokus(); }
    void satzWechseln(SwitchCaller caller) override { umschaltung(w).satzWechsel(caller); }
    bool nachschlagen(std::int16_t dbArt, const std::string& markiert,
                      const std::string& leerMeldung,
                      const std::string& nichtGefundenMeldung) override {
        return umschaltung(w).vollinfo(dbArt, markiert, leerMeldung, nichtGefundenMeldung);
    }
    void nachschlagenZurueck() override { umschaltung(w).vollinfoZurueck(); }
    bool patientenRezept(store::Karte seite) override {
        return app::ui::patientenRezept(z.common, z.db, z.satzquelle(store::Herkunft::Druck),
                                        z.options, w.druck(), w.editorTexte(), z.kartei, w.form9(),
                                        seite);
    }
    void merklisteZeigen() override { w.form6().merklisteZeigen(); }
    void merklisteGekuerzt() override { w.form6().merklisteGekuerzt(); }
    search::SuchlaufFenster& suchmaske() const override { return w.form5(); }
    bool listenmaskeBearbeiten() override { return w.form6().bearbeiten(); }
    void listenmaskeText1Leeren() override { w.form6().setText1(""); }
    void listenmaskeVerbergen() override {
        if (w.form6().isVisible()) w.form6().verbergen();
    }

  private:
    // The window a card rule names.
    QWidget& nachbar(cards::Fenster fenster) const {
        using enum cards::Fenster;
        switch (fenster) {
        case Picker:
            return *w.form(Fenster::Picker);
        case KarteSeite1:
            return *w.form(Fenster::KarteSeite1);
        case KarteSeite2:
            return *w.form(Fenster::KarteSeite2);
        case Suchmaske:
            return *w.form(Fenster::Suchmaske);
        case Listenmaske:
            return *w.form(Fenster::Listenmaske);
        case Symptomlisten:
            return *w.form(Fenster::Symptomlisten);
        case Kartei:
            return *w.form(Fenster::Kartei);
        case Gebuehren:
            return *w.form(Fenster::Gebuehren);
        case Druckerwahl:
            return *w.form(Fenster::Druckerwahl);
        case Krankheitskarte:
            return *w.form(Fenster::Krankheitskarte);
        case Stichwortpopup:
            break;
        }
        return *w.form(Fenster::Stichwortpopup);
    }

    Zustand z;
    Windows& w;
};

// search::SearchSwitching: the search screen's set switch and kind panels, run as app's
// switching sequences.
class Suchumschaltung : public search::SearchSwitching {
  public:
    explicit Suchumschaltung(Windows& windows) : w(windows) {}

    void satzWechsel() override { umschaltung(w).satzWechsel(); }
    bool suchArtWaehlen(std::int16_t dbArt) override {
        return umschaltung(w).suchArtWaehlen(dbArt);
    }

  private:
    Windows& w;
};

// recipe::ui::RezeptUmfeld: what the list screen and the alcohol mixer need of the printer
// choice, the search windows, card page 1 and the switching sequences.
class RezeptAnschluss : public recipe::ui::RezeptUmfeld {
  public:
    explicit RezeptAnschluss(Windows& windows) : w(windows) {}

    // The printer choice is made after the list screen: not on screen before.
    bool druckerwahlSichtbar() const override {
        const QWidget* druckerwahl = w.form(Fenster::Druckerwahl);
        return druckerwahl && druckerwahl->isVisible();
    }
    void druckerwahlVerbergen() override {
        if (druckerwahlSichtbar()) w.form(Fenster::Druckerwahl)->hide();
    }
    void listenfensterVerbergen() override { w.suchSchrittAusfuehrer().listenfensterVerbergen(); }
    void suchfensterVerbergen() override { w.suchSchrittAusfuehrer().suchfensterVerbergen(); }
    void zurueckZurSuche(const search::PanelFarben& panel5) override {
        einblenden(w.form7());
        w.form5().setPanel(5, panel5);
        w.form5().zeigen();
        w.form5().text1Fokus();
    }
    void suchfeld1Leeren() override { w.form5().setSuchfeld(1, ""); }
    void seite1FortschrittVerbergen() override { w.karten().fortschrittVerbergen(); }
    void nachArtwechsel() override { umschaltung(w).kernSchritte(); }

  private:
    Windows& w;
};

// patients::ui::KarteiUmfeld: the fee window and the library look-ups of the card index.
class KarteiAnschluss : public patients::ui::KarteiUmfeld {
  public:
    explicit KarteiAnschluss(Windows& windows) : w(windows) {}

    void rechnungOeffnen() override { w.form10().oeffnen(); }
    bool gebuehrenfensterGebaut() const override { return w.gebuehrenfenster() != nullptr; }
    void vollinfoZeigen(std::int16_t dbArt, const std::string& ladeInfo) override {
        KarteiNachschlagen(w.verbund(), w.schaltFenster()).vollinfo(dbArt, ladeInfo);
    }
    void bibliothekBearbeiten(std::int16_t dbArt) override {
        KarteiNachschlagen(w.verbund(), w.schaltFenster()).bearbeiten(dbArt);
    }

  private:
    Windows& w;
};

// maintenance::ui::KonvertierUmfeld: the help window, the set panels through the switching
// sequences, and the record card around a file job.
class KonvertierAnschluss : public maintenance::ui::KonvertierUmfeld {
  public:
    explicit KonvertierAnschluss(Windows& windows) : w(windows) {}

    void programmhilfeLaden() override { w.form12().hilfeLaden(1); }
    void updatehilfeLaden() override { w.form12().hilfeLaden(2); }
    bool satzPanelGedrueckt(SetPanel panel) override {
        return umschaltung(w).panelMouseDown(panel);
    }
    std::string satzPanelHinweis(SetPanel panel, const std::string& statuszeile) override {
        return umschaltung(w).panelHoverText(panel, statuszeile);
    }
    void satzPanelLosgelassen(SetPanel panel) override { umschaltung(w).panelMouseUp(panel); }
    bool vorDateijobFragen() override { return app::vorDateijobFragen(w.verbund()); }
    void nachDateijob() override { app::namenNachDateijob(w.verbund()); }

  private:
    Windows& w;
};

} // namespace velorin::app::ui
