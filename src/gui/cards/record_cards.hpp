// The two record-card pages as the program sees them: the card the record store fills, the card
// a search run drives, and the cards' contents the card rules read and set. Owns Form3 and Form4
// and carries out their steps. The disease card's boxes are held in memory until its window joins.
#pragma once

#include "app/card_window_commands.hpp"
#include "cards/card_commands.hpp"
#include "cards/masks/mask_plan.hpp"
#include "cards/record_card.hpp"
#include "gui/cards/card_data.hpp"
#include "gui/common/window_declarations.hpp"
#include "search/search_views.hpp"
#include "store/captions.hpp"
#include "store/card_kind.hpp"
#include "store/card_view.hpp"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QWidget;

namespace velorin::app {
class ProgrammSchritte;
}
namespace velorin::cards::masks {
struct MaskState;
}

namespace velorin::cards::ui {

class Form3;
class Form4;
class Form18;
class Kartenseite;
class KartenUmfeld;
class KartenSchrittAusfuehrer;

class RecordCards : public store::CardView,
                    public search::TrefferkartenFenster,
                    public search::SuchlaufSchritte,
                    public KartenFenster {
  public:
    // What the print takes: the program title and the complex test of the last recipe read.
    struct Zustand {
        const masks::MaskState& masken;
        const std::string& programmTitel;
    };
    RecordCards(const Kartendaten& daten, const Zustand& zustand, gui::Fensterdienste& dienste,
                KartenSchrittAusfuehrer& kartenSchritte, app::ProgrammSchritte& programmSchritte,
                KartenUmfeld& umfeld);
    ~RecordCards() override;
    RecordCards(const RecordCards&) = delete;
    RecordCards& operator=(const RecordCards&) = delete;

    // The disease card whose boxes the record store reads and fills; its command buttons
    // run the card commands here.
    void setKrankheitskarte(Form18* karte);

    Form3& form3() const { return *form3_; }
    Form4& form4() const { return *form4_; }

    // The close steps of a page.
    void schliessen(Karte seite);
    // The shut-down's unloading: the close steps of page 2, then of page 1.
    void entladen();
    // The main window's load step: SCHRIFT_NAME from page 1, both bubbles hidden.
    void hauptfensterLaden();

    // The card commands: save, overwrite, delete-mark, a new record, the first button.
    void schreiben(Schreibbefehl befehl, Karte karte);
    void neuAnlegen(Karte karte);
    void zurueck(Karte seite);
    void zurueckKrankheit();
    // "&PatRezept" (the set-switch button while a recipe or finished medicine is shown).
    void patRezept(Karte seite);

    // The buttons and menus around the card.
    void seiteWechseln(Karte ziel);   // "< Page >" towards page ziel
    void druckKnopf(Karte seite);     // "&Drucken", or "<< &Zurück" in search mode
    void umschaltKnopf(Karte seite);  // the set switch of drugs
    void rezeptNamen();               // "< dt-lat >"
    void fotoKnopf(Karte seite);      // "&Foto"
    void vollinfo(std::int16_t ziel); // mSuchDrog, mSuchRez, mSuchArzn
    void datensatzKopieren();         // mDatKopier
    void namenKopieren();             // mNurName
    void infoMenue();                 // mInfo's captions as it opens
    // The picker's steps on the cards: page 1, page 2 or the disease card made the active
    // window with the focus in its first box (page 1's name, page 2's synonyms); the three
    // cards' hover bubbles hidden where shown, their state kept.
    void karteAktivieren(Karte karte);
    void kartenblasenVerbergen();
    // The search screen's step: the bubbles of pages 1 and 2 only.
    void seitenblasenVerbergen();
    // The search words of the shown record coloured again, by the kind of the card's own record,
    // which stays in force.
    void trefferMarkieren();
    // The windows of a hit step: the search screen, this card and its two pages.
    app::Kartenbefehle::Trefferfenster trefferfenster();

    // Steps of the core. The pages are laid out, captioned and their bars labelled for the kind
    // and set of the card's own record (store::kartenArt), whatever kind, option or family is
    // in force: a card bound to a record keeps its layout until another record is put on it
    // (satzGebunden); a card no step has bound takes the kind and set in force.
    void maskeWaehlen();                               // MASKE_WAEHLEN for the card's kind and set
    void knopfTexte(Karte seite);                      // KNOPF_TEXTE_SEITE1 / _SEITE2
    void umschaltSuch(Karte seite);                    // UMSCHALT_SUCH_FORM3 / _FORM4
    void FORTSCHRITT_SETZEN(int satzZahl, int satzNr); // progress bar: maximum and value
    void karteZeigen();                                // page 1 shown, the focus in the name
    void DROGEN_EX();                                  // page 2, then page 1 hidden
    void seitenTitel();       // the captions of both pages (FENSTER_TITEL's Form3 and Form4)
    void umschaltKnoepfe();   // the set-switch buttons of a drug card: the set it switches to
    void FELDFARBEN_SETZEN(); // the fixed colours of the pages' controls
    void farbschema();        // the colour scheme's rows of both pages
    void fortschrittVerbergen() override; // page 1's progress bar hidden
    void merkTest(Karte seite);           // MERK_TEST of a page
    void FELDER_8_BIS_18_ZEIGEN();        // the recipe lines of FELD onto page 1

    // store::CardView.
    void showRecordField(int k, const std::string& text) override;
    void showDiseaseField(int k, const std::string& text) override;
    void showTitle(const std::string& text) override;
    void satzGebunden() override;
    void MASKE_PRUF() override;
    void DATENSATZ_GEZEIGT() override;
    void FOTO_KNOPF_PRUF() override;
    void FOTO_KNOPF_PRUF_KRANKHEIT() override;
    void KNOPF_TEXTE() override;
    std::vector<store::Eingabe> eingabenUebergeben() override;
    void eingabeZeigen(bool krankheit, int k, const std::string& text) override;

    // search::TrefferkartenFenster.
    bool form3Sichtbar() const override;
    bool form4Sichtbar() const override;
    void form3Zeigen() override;
    void form3Verbergen() override;
    void form4Verbergen() override;
    void form3Box1Fokus() override;
    void setFortschrittMax(int maximum) override;
    void setFortschritt(int value) override;
    void setText27(const std::string& text, std::uint32_t backColour) override;
    void faerben(const std::vector<search::FarbSpanne>& spannen) override;

    // search::SuchlaufSchritte: the symptom lists and the keyword popup.
    bool form7Sichtbar() const override;
    void form7Zeigen() override;
    void form7Verbergen() override;
    bool form22Sichtbar() const override;
    void form22Verbergen() override;
    void MERKLISTE_ZEIGEN() override;

    // KartenFenster.
    void pickerEintragLeeren() override;
    void NULLSPRECH(Karte karte) override;
    void merklisteGekuerzt() override;
    void text27Verbergen() override;
    void farbeZurueck(Karte seite) override;
    void fotoKnopfSchwarz(Karte seite) override;
    void namensFokus(Karte karte) override;
    void langtextFokus() override;
    void krankheitFotoAus() override;
    void krankheitFotoKnopfSchwarz() override;
    void krankheitSuchfeldLeeren() override;
    void vollinfoZurueck() override;
    void mengeSummeNull() override;

    // FOTO_AUS of a page: its photo hidden.
    void seitenfotoVerbergen(Karte seite);

    // GEAENDERT_FELD: the field box whose text changed last, 0 after a clean-up.
    std::int16_t geaendertFeld() const { return geaendertFeld_; }

  private:
    // The origin of a command pressed on a page or on the disease card.
    static store::Herkunft herkunft(Karte karte) {
        return karte == Karte::Krankheitskarte ? store::Herkunft::Krankheitskarte
                                               : store::Herkunft::Datensatzkarte;
    }
    void knoepfeVerbinden(Karte seite);
    void fokus(Karte seite); // box 1 of the page: page 1's name, page 2's long text
    // The card windows held here (pages 1 and 2, the disease card), else nullptr.
    QWidget* eigenesFenster(Fenster fenster) const;
    // Hides the named bubble of each card window where it is shown.
    void blasenVerbergen(std::initializer_list<std::pair<Fenster, const char*>> blasen);
    Kartenseite& seitenFenster(Karte seite) const;

    Kartendaten d;
    const masks::MaskState& masken;
    const std::string& programmTitel;
    gui::Fensterdienste& dienste;
    KartenSchrittAusfuehrer& kartenSchritte;
    app::ProgrammSchritte& programmSchritte;
    KartenUmfeld& umfeld;
    std::unique_ptr<Form3> form3_;
    std::unique_ptr<Form4> form4_;
    KomplexPruefung komplex_;
    Form18* krankheit_ = nullptr;
    // GEAENDERT_FELD: the field box whose text changed last (page 1, page 2 or the disease
    // card; one card is edited at a time), 0 for none; a clean-up sets it back to 0. Shared by
    // the editing of the three cards.
    std::int16_t geaendertFeld_ = 0;
    // The kind and set the pages were last laid out for (none before the first layout).
    std::optional<store::Kartenart> gelegt_;
    std::optional<masks::MaskPlan> gelegterPlan_; // and the mask laid for it
};

} // namespace velorin::cards::ui
