/*
 * Connects the two record card pages (Form3, Form4) and the disease card Form18, attached later,
 * to the card commands in d.befehle. Their buttons, Info menu entries and key steps are passed on
 * together with the origin of their card, and the result of each call decides whether the focus
 * goes back to a box. The field editors of the three cards share one GEAENDERT_FELD held here, so
 * the box changed last is known across the cards. The class also serves the record store, the
 * search and the card commands as their window, turning their requests into box texts, colour
 * runs, progress and hidden bubbles. The mask last laid is kept, so a record of the same kind and
 * plan leaves the layout as it stands.
 */
#include "gui/cards/record_cards.hpp"

#include "app/family.hpp"
#include "app/program_window_steps.hpp"
#include "app/version.hpp"
#include "cards/card_info.hpp"
#include "cards/masks/field_masks.hpp"
#include "cards/record_photos.hpp"
#include "gui/cards/card_controls.hpp"
#include "gui/cards/card_page1_window.hpp"
#include "gui/cards/card_page2_window.hpp"
#include "gui/cards/card_step_runner.hpp"
#include "gui/cards/cards_surroundings.hpp"
#include "gui/cards/disease_card_window.hpp"
#include "gui/cards/field_editing.hpp"
#include "gui/common/window_services.hpp"
#include "gui/common/work_window.hpp"
#include "platform/clipboard.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/picture_box.hpp"
#include "platform/popup_menu.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/speech_bubble.hpp"
#include "platform/threed_controls.hpp"
#include "recipe/exchange_files.hpp"
#include "search/hit_colouring.hpp"
#include "store/card_kind.hpp"
#include "store/text.hpp"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>

#include <iterator>
#include <string_view>

namespace velorin::cards::ui {

// Form4 is built after Form3 and gets a reference to it, so the member order of form3_ before
// form4_ matters; komplex_ takes its test object from the commands.
RecordCards::RecordCards(const Kartendaten& daten, const Zustand& zustand,
                         gui::Fensterdienste& dienste, KartenSchrittAusfuehrer& kartenSchritte,
                         app::ProgrammSchritte& programmSchritte, KartenUmfeld& umfeld)
    : d(daten), masken(zustand.masken), programmTitel(zustand.programmTitel), dienste(dienste),
      kartenSchritte(kartenSchritte), programmSchritte(programmSchritte), umfeld(umfeld),
      form3_(std::make_unique<Form3>(daten, dienste, umfeld)),
      form4_(std::make_unique<Form4>(daten, dienste, umfeld, *form3_)),
      komplex_(daten.befehle.komplexPruefung()) {
    // From here on both pages write the box changed last into geaendertFeld_ instead of their own
    // counter; the disease card joins in setKrankheitskarte.
    form3_->bearbeitung().geaendertFeldTeilen(geaendertFeld_);
    form4_->bearbeitung().geaendertFeldTeilen(geaendertFeld_);
    // Closing a page window runs the card commands' close step for that page rather than just
    // hiding it.
    form3_->setSchliessen([this] { schliessen(Karte::Seite1); });
    form4_->setSchliessen([this] { schliessen(Karte::Seite2); });
    // The command buttons of both pages: page 1 save 2, overwrite 3, delete-mark 4, new 6;
    // page 2 save 2, overwrite 7, delete-mark 3, new 8; button 1 on both.
    struct Knopf {
        int nr;
        Schreibbefehl befehl;
    };
    // Both pages get the same kinds of buttons, only under different numbers, so a single loop
    // wires them by page.
    for (Karte seite : {Karte::Seite1, Karte::Seite2}) {
        Kartenseite& f = seitenFenster(seite);
        const Karte karte = seite;
        const bool eins = seite == Karte::Seite1;
        const Knopf knoepfe[] = {{2, Schreibbefehl::Speichern},
                                 {eins ? 3 : 7, Schreibbefehl::Ueberschreiben},
                                 {eins ? 4 : 3, Schreibbefehl::Entfernen}};
        for (const Knopf& k : knoepfe)
            QObject::connect(f.knopf(k.nr), &platform::SSCommand::clicked, &f,
                             [this, karte, b = k.befehl] { schreiben(b, karte); });
        // The new-record button is 6 on page 1 and 8 on page 2.
        QObject::connect(f.knopf(eins ? 6 : 8), &platform::SSCommand::clicked, &f,
                         [this, karte] { neuAnlegen(karte); });
        QObject::connect(f.knopf(1), &platform::SSCommand::clicked, &f,
                         [this, seite] { zurueck(seite); });
        // The same button switches the set on a drug and prints the prescription otherwise.
        QObject::connect(f.knopf(eins ? 9 : 5), &platform::SSCommand::clicked, &f,
                         [this, seite] { patRezept(seite); });
        knoepfeVerbinden(seite);
    }
    // Page 1's Info menu: its captions as it opens, the copies and the look-ups.
    platform::PopupMenu* info = form3_->infoMenu();
    // The captions are worked out again each time the menu opens, so they follow the kind of
    // record shown at that moment.
    QObject::connect(info, &QMenu::aboutToShow, form3_.get(), [this] { infoMenue(); });
    QObject::connect(info->entry("mDatKopier"), &QAction::triggered, form3_.get(),
                     [this] { datensatzKopieren(); });
    QObject::connect(info->entry("mNurName"), &QAction::triggered, form3_.get(),
                     [this] { namenKopieren(); });
    // Each look-up entry names the store kind that vollinfo searches in.
    const std::pair<const char*, std::int16_t> ziele[] = {{"mSuchDrog", store::kDrogen},
                                                          {"mSuchRez", store::kRezepturen},
                                                          {"mSuchArzn", store::kArzneimittel}};
    for (const auto& [eintrag, ziel] : ziele)
        QObject::connect(info->entry(eintrag), &QAction::triggered, form3_.get(),
                         [this, z = ziel] { vollinfo(z); });
}

// Wires the buttons both pages share, by their page-specific numbers; button 13 exists only on
// page 1.
void RecordCards::knoepfeVerbinden(Karte seite) {
    Kartenseite& f = seitenFenster(seite);
    const bool eins = seite == Karte::Seite1;
    // The helper connects at once and keeps no reference, so capturing f by reference is enough.
    const auto klick = [&f](int nr, std::function<void()> befehl) {
        QObject::connect(f.knopf(nr), &platform::SSCommand::clicked, &f, std::move(befehl));
    };
    // The page switch, its mouse-up hiding the bubble.
    const int wechsel = eins ? 5 : 6;
    const Karte ziel = eins ? Karte::Seite2 : Karte::Seite1;
    klick(wechsel, [this, ziel] { seiteWechseln(ziel); });
    // The page switch also hides the hover bubble on mouse-up, separately from its click.
    QObject::connect(f.knopf(wechsel), &platform::SSCommand::mouseUp, &f,
                     [this, seite](Qt::MouseButton, int, int) { NULLSPRECH(seite); });
    klick(eins ? 8 : 4, [this, seite] { druckKnopf(seite); });
    klick(eins ? 9 : 5, [this, seite] { umschaltKnopf(seite); });
    // The hit and note-list buttons step with the search screen's kind in force.
    klick(10,
          [this, seite] { d.befehle.weiter(seite, store::Herkunft::Suchmaske, trefferfenster()); });
    klick(11,
          [this, seite] { d.befehle.merken(seite, store::Herkunft::Suchmaske, trefferfenster()); });
    klick(12, [this, seite] {
        d.befehle.vergessen(seite, store::Herkunft::Suchmaske, trefferfenster());
    });
    klick(14, [this, seite] { fotoKnopf(seite); });
    if (eins) klick(13, [this] { rezeptNamen(); });
}

// Unlike the hit buttons, this uses the record card's origin, so the kind of the record on the
// card is the one in force.
void RecordCards::trefferMarkieren() {
    d.befehle.trefferMarkieren(store::Herkunft::Datensatzkarte, trefferfenster());
}

// Built anew on each call; it only bundles references to the search screen, this object in three
// roles, both pages and the step runner, so it must not outlive them.
app::Kartenbefehle::Trefferfenster RecordCards::trefferfenster() {
    return {umfeld.suchmaske(), *this, *this, *this, *form3_, *form4_, kartenSchritte};
}

// On page 2, box 1 is the long-text box.
void RecordCards::fokus(Karte seite) {
    if (seite == Karte::Seite1)
        form3_->box1Fokus();
    else
        form4_->box(1)->setFocus();
}

// The window is raised only when the commands allowed the switch; page 2 then takes the focus in
// box 2, the synonym box.
void RecordCards::seiteWechseln(Karte ziel) {
    if (!d.befehle.seiteWechseln(ziel, store::Herkunft::Suchmaske, trefferfenster())) return;
    Kartenseite& f = seitenFenster(ziel);
    f.activateWindow();
    if (ziel == Karte::Seite1)
        form3_->box1Fokus();
    else
        form4_->box(2)->setFocus();
}

void RecordCards::druckKnopf(Karte seite) {
    // In search mode the print button steps back to the hits and prints nothing.
    if (d.db.SUCH_MODUS == 1) {
        d.befehle.trefferZurueck(seite, store::Herkunft::Suchmaske, trefferfenster());
        return;
    }
    // The callback hides the page's bubble before printing; the focus returns only when the print
    // reports success.
    if (datensatzDrucken(d, dienste, seite, {programmTitel, masken.KOMPLEX_SATZ},
                         [this, seite] { NULLSPRECH(seite); }))
        fokus(seite);
}

// The set switch acts only on drug cards.
void RecordCards::umschaltKnopf(Karte seite) {
    // For recipes and finished medicines the button prints the patient prescription, which
    // is wired on its own.
    if (store::kartenArt(d.db, Karte::Seite1).dbArt != store::kDrogen) return;
    umfeld.satzWechseln(seite == Karte::Seite1 ? app::SwitchCaller::Page1
                                               : app::SwitchCaller::Page2);
    // While a step is still busy the focus is left where it is.
    if (!d.common.beschaeftigt()) fokus(seite);
}

void RecordCards::rezeptNamen() {
    // A busy test that fails leaves the command undone; otherwise the busy hold lasts for the rest
    // of this function and the cancel flag starts at 0.
    if (d.common.beschaeftigtTest()) return;
    const store::BusyHold busy = dienste.halten();
    dienste.abbruchSetzen(0);
    if (d.befehle.rezeptNamenWechseln(recipe::RezeptNamen::Knopf, store::Herkunft::Datensatzkarte))
        form3_->box1Fokus();
}

void RecordCards::fotoKnopf(Karte seite) {
    // The photo is shown in the picture box of the pressed page; the display hides that page's
    // bubble first.
    platform::PictureBox* bild = seite == Karte::Seite1 ? form3_->bild() : form4_->bild();
    Bildanzeige anzeige(bild, [this, seite] { NULLSPRECH(seite); });
    // Any result except Beschaeftigt gives the focus back to the page.
    if (d.befehle.seitenfoto(seite, anzeige) != Fotoknopf::Beschaeftigt) fokus(seite);
}

void RecordCards::FOTO_KNOPF_PRUF() {
    // A kind with photo field 0 looks up its photo under field 1, so the trimmed name of that
    // field decides the colour.
    const int feld = fotoFeld(store::kartenArt(d.db, Karte::Seite1));
    const std::string name = store::trimBlanks(d.db.datensatzkarte.feld(feld == 0 ? 1 : feld));
    const std::uint32_t farbe = fotoKnopfFarbe(d.db, name);
    // Both pages show the same colour, because they show the same record.
    form3_->knopf(14)->setForeColor(farbe);
    form4_->knopf(14)->setForeColor(farbe);
}

void RecordCards::FOTO_KNOPF_PRUF_KRANKHEIT() {
    if (krankheit_) krankheit_->fotoKnopfPruefen();
}

namespace {

// The look-up's steps on the card's windows.
class Nachschlagefenster : public VollinfoFenster {
  public:
    // Lives only during one vollinfo call and forwards the look-up's window steps to this object.
    Nachschlagefenster(RecordCards& karten, store::Clock& clock) : karten(karten), clock(clock) {}
    void text27Verbergen() override { karten.text27Verbergen(); }
    void fortschrittVerbergen() override { karten.fortschrittVerbergen(); }
    void namensFokus() override { karten.form3Box1Fokus(); }
    void suchworteNeu() override {
        karten.farbeZurueck(Karte::Seite1);
        karten.farbeZurueck(Karte::Seite2);
        // The search words are found again in the record looked up, by its own kind (the
        // fields a kind leaves out differ), whose kind and files stay in force as the look-up
        // left them: not the search screen's.
        karten.trefferMarkieren();
    }
    // The photos of both pages are hidden, since the look-up puts another record on the card.
    void fotosAus() override {
        karten.seitenfotoVerbergen(Karte::Seite1);
        karten.seitenfotoVerbergen(Karte::Seite2);
    }
    void yield() override { clock.yield(); }

  private:
    RecordCards& karten;
    store::Clock& clock;
};

} // namespace

// The look-up is passed as a callback into the surroundings, so the commands stay unaware of the
// window that carries it out.
void RecordCards::vollinfo(std::int16_t ziel) {
    Nachschlagefenster fenster(*this, *d.common.clock);
    d.befehle.vollinfo(
        ziel,
        [this](std::int16_t dbArt, const std::string& markiert, const std::string& leer,
               const std::string& nichtGefunden) {
            return umfeld.nachschlagen(dbArt, markiert, leer, nichtGefunden);
        },
        fenster);
}

void RecordCards::datensatzKopieren() {
    const std::int16_t art = store::kartenArt(d.db, Karte::Seite1).dbArt;
    // Only recipes and finished medicines have a record copy; other kinds leave the clipboard
    // untouched.
    if (art != store::kRezepturen && art != store::kArzneimittel) return;
    // The card's fields taken from the screen first: the name copy gives the name copied here.
    d.befehle.felderAusMaske(store::Herkunft::Datensatzkarte);
    // The copy is built in Windows-1252 and converted before it goes to the clipboard; an empty
    // result copies nothing.
    if (const auto text = DATENSATZ_KOPIE(art, d.db.datensatzkarte))
        platform::putClipboardText(platform::fromCp1252(*text));
}

void RecordCards::namenKopieren() {
    if (const auto text = NAMEN_KOPIE(d.db))
        platform::putClipboardText(platform::fromCp1252(*text));
}

// Entries that the menu does not have are skipped, and the others take their captions from
// INFO_MENUE.
void RecordCards::infoMenue() {
    const InfoMenue m = INFO_MENUE(d.db);
    platform::PopupMenu* info = form3_->infoMenu();
    const std::pair<const char*, const std::string*> eintraege[] = {
        {"mDatKopier", &m.mDatKopier}, {"mNurName", &m.mNurName},   {"mInfoLaden", &m.mInfoLaden},
        {"mSuchRez", &m.mSuchRez},     {"mSuchDrog", &m.mSuchDrog}, {"mSuchArzn", &m.mSuchArzn}};
    for (const auto& [name, text] : eintraege)
        if (QAction* a = info->entry(name)) a->setText(QString::fromStdString(*text));
}

void RecordCards::patRezept(Karte seite) {
    // For drugs the button is the set switch.
    if (store::kartenArt(d.db, Karte::Seite1).dbArt == store::kDrogen) return;
    // The bubble is hidden before the prescription starts; the focus returns to box 1 only when
    // the prescription reports success.
    NULLSPRECH(seite);
    if (!umfeld.patientenRezept(seite)) return;
    if (seite == Karte::Seite1)
        form3_->box(1)->setFocus();
    else
        form4_->box(1)->setFocus();
}

// karte must not be null; from here on the disease card shares GEAENDERT_FELD, and its write, new
// and back buttons run the same commands with the disease-card origin.
void RecordCards::setKrankheitskarte(Form18* karte) {
    krankheit_ = karte;
    karte->bearbeitung().geaendertFeldTeilen(geaendertFeld_);
    const std::pair<int, Schreibbefehl> knoepfe[] = {{2, Schreibbefehl::Speichern},
                                                     {3, Schreibbefehl::Ueberschreiben},
                                                     {4, Schreibbefehl::Entfernen}};
    for (const auto& [nr, befehl] : knoepfe)
        QObject::connect(karte->SSCommand[static_cast<std::size_t>(nr)],
                         &platform::SSCommand::clicked, karte,
                         [this, b = befehl] { schreiben(b, Karte::Krankheitskarte); });
    QObject::connect(karte->SSCommand[6], &platform::SSCommand::clicked, karte,
                     [this] { neuAnlegen(Karte::Krankheitskarte); });
    QObject::connect(karte->SSCommand[1], &platform::SSCommand::clicked, karte,
                     [this] { zurueckKrankheit(); });
}

void RecordCards::schreiben(Schreibbefehl befehl, Karte karte) {
    // The origin comes from the card, so the same commands can tell the record card apart from the
    // disease card.
    d.befehle.schreiben(befehl, karte, herkunft(karte), kartenSchritte, *this);
}

void RecordCards::neuAnlegen(Karte karte) {
    d.befehle.neuAnlegen(karte, herkunft(karte), kartenSchritte, *this);
}

void RecordCards::zurueck(Karte seite) {
    d.befehle.zurueck(seite, store::Herkunft::Datensatzkarte, kartenSchritte, *this);
}

void RecordCards::zurueckKrankheit() {
    d.befehle.zurueckKrankheit(store::Herkunft::Krankheitskarte, kartenSchritte, *this);
}

RecordCards::~RecordCards() = default;

// Any value other than Seite1, the disease card included, yields page 2; callers map the disease
// card separately first.
Kartenseite& RecordCards::seitenFenster(Karte seite) const {
    return seite == Karte::Seite1 ? static_cast<Kartenseite&>(*form3_)
                                  : static_cast<Kartenseite&>(*form4_);
}

// Gives null for other windows, and for the disease card until one is set.
QWidget* RecordCards::eigenesFenster(Fenster fenster) const {
    if (fenster == Fenster::KarteSeite1) return form3_.get();
    if (fenster == Fenster::KarteSeite2) return form4_.get();
    if (fenster == Fenster::Krankheitskarte) return krankheit_;
    return nullptr;
}

void RecordCards::schliessen(Karte seite) {
    d.befehle.schliessen(seite, store::Herkunft::Datensatzkarte, kartenSchritte, *this);
}

// Page 2 is closed before page 1.
void RecordCards::entladen() {
    schliessen(Karte::Seite2);
    schliessen(Karte::Seite1);
}

void RecordCards::hauptfensterLaden() {
    // The font family of page 1 is remembered for the commands, and the bubbles of both pages
    // start hidden.
    d.befehle.schriftMerken(form3_->font().family().toStdString());
    form3_->blase()->hide();
    form4_->blase()->hide();
}

void RecordCards::karteAktivieren(Karte karte) {
    // A card without a window of its own is skipped; page 1 is focused in box 1, any other card in
    // the box named RichTextBox(2).
    QWidget* seite = eigenesFenster(fensterDer(karte));
    if (!seite) return;
    seite->activateWindow();
    if (auto* box = seite->findChild<QWidget*>(karte == Karte::Seite1 ? "RichTextBox(1)"
                                                                      : "RichTextBox(2)"))
        box->setFocus();
}

// Bubbles are found by object name; a window that is missing, a name that is not found or a bubble
// already hidden is passed over.
void RecordCards::blasenVerbergen(std::initializer_list<std::pair<Fenster, const char*>> blasen) {
    // The cards' bubbles are only hidden; their state stays.
    for (const auto& [fenster, name] : blasen)
        if (QWidget* karte = eigenesFenster(fenster))
            if (auto* blase = karte->findChild<QWidget*>(name); blase && blase->isVisible())
                blase->hide();
}

void RecordCards::kartenblasenVerbergen() {
    blasenVerbergen({{Fenster::KarteSeite1, "Text26"},
                     {Fenster::Krankheitskarte, "Text26"},
                     {Fenster::KarteSeite2, "Text3"}});
}

void RecordCards::seitenblasenVerbergen() {
    blasenVerbergen({{Fenster::KarteSeite1, "Text26"}, {Fenster::KarteSeite2, "Text3"}});
}

// --- Steps ---

void RecordCards::maskeWaehlen() {
    const store::Kartenart art = store::kartenArt(d.db, Karte::Seite1);
    const std::optional<masks::MaskPlan> plan = d.befehle.maske(art);
    // The plan is stored even when it is empty, so satzGebunden compares against what was last
    // asked for; the kind, though, is stored only for a laid plan.
    gelegterPlan_ = plan;
    if (!plan) return;
    gelegt_ = art;
    form3_->maskeAnwenden(*plan);
    // Page 2's colours change only when the plan gives both of them.
    if (plan->Form4RichTextBox1BackColor && plan->Form4Text3BackColor)
        form4_->maskenFarben(*plan->Form4RichTextBox1BackColor, *plan->Form4Text3BackColor);
    // The complex test learns that a mask has been laid.
    komplex_.gelegt();
    // Every mask ends with the colour scheme of the work windows.
    if (plan->farbschema) programmSchritte.farbschemaSetzen();
}

void RecordCards::knopfTexte(Karte seite) {
    // The button captions depend on the kind read from page 1's record, for both pages.
    const store::Kartenart art = store::kartenArt(d.db, Karte::Seite1);
    if (seite == Karte::Seite1)
        form3_->knopfTexte(knopfleiste(seite, d.db, art));
    else
        form4_->knopfTexte(knopfleiste(seite, d.db, art));
}

void RecordCards::umschaltSuch(Karte seite) {
    d.befehle.umschaltSuch(seite, store::Herkunft::Suchmaske, trefferfenster(),
                           seitenFenster(seite));
}

void RecordCards::FORTSCHRITT_SETZEN(int satzZahl, int satzNr) {
    // The maximum goes first because setFortschritt clamps to it: for 40 records at number 12, the
    // bar gets maximum 40 and then 12; the other order, under an old maximum of 10, would show 10.
    setFortschrittMax(satzZahl);
    setFortschritt(satzNr);
}

void RecordCards::karteZeigen() {
    form3Zeigen();
    form3Box1Fokus();
}

void RecordCards::DROGEN_EX() {
    // Both pages are hidden, each only when it is visible.
    if (form4_->isVisible()) form4_->hide();
    if (form3_->isVisible()) form3_->hide();
}

void RecordCards::seitenTitel() {
    const store::Kartenart art = store::kartenArt(d.db, Karte::Seite1);
    const store::WindowCaptions titel = store::FENSTER_TITEL(
        art.dbArt, store::dbSet(art.tcmOption, art.nutOption, art.familie), app::PROGRAMM_VERSION);
    // A caption that FENSTER_TITEL does not give leaves that page's current title unchanged.
    if (titel.Form3) form3_->setWindowTitle(QString::fromStdString(*titel.Form3));
    if (titel.Form4) form4_->setWindowTitle(QString::fromStdString(*titel.Form4));
}

void RecordCards::umschaltKnoepfe() {
    // Recipes and finished medicines keep their prescription button.
    const store::Kartenart art = store::kartenArt(d.db, Karte::Seite1);
    if (art.dbArt != store::kDrogen) return;
    const std::string caption =
        store::setSwitchCaption(store::dbSet(art.tcmOption, art.nutOption, art.familie));
    form3_->umschaltKnopf(caption);
    form4_->umschaltKnopf(caption);
}

void RecordCards::FELDFARBEN_SETZEN() {
    // Entries for windows other than the two pages are skipped; an empty control name colours the
    // window itself, and a missing foreground colour becomes 0x000000.
    for (const app::FeldFarbe& f : app::FELDFARBEN_SETZEN()) {
        const std::string_view name = f.window;
        QWidget* fenster = nullptr;
        if (name == "Form3") fenster = form3_.get();
        if (name == "Form4") fenster = form4_.get();
        if (!fenster) continue;
        QWidget* w = *f.control ? fenster->findChild<QWidget*>(f.control) : fenster;
        if (w) feldFarbe(w, f.backColor, f.foreColor.value_or(0x000000));
    }
}

void RecordCards::farbschema() {
    form3_->farbschema();
    form4_->farbschema();
}

void RecordCards::fortschrittVerbergen() {
    form3_->fortschritt()->hide();
}

void RecordCards::merkTest(Karte seite) {
    d.befehle.merkTest(seitenFenster(seite));
}

void RecordCards::FELDER_8_BIS_18_ZEIGEN() {
    // A fill inside a step of the record card, which put in force what it works on (the busy
    // flag held: the origin puts nothing in force under it).
    d.befehle.felder8bis18Zeigen(store::Herkunft::Datensatzkarte);
}

// --- store::CardView ---

void RecordCards::showRecordField(int k, const std::string& text) {
    // Fields 1 to 25 go to page 1; the synonym and long-text fields go to page 2's boxes 2 and 1;
    // any other field number shows nowhere.
    if (k >= 1 && k <= 25) form3_->box(k)->setText(text);
    if (k == kSynonymFeld) form4_->box(2)->setText(text);
    if (k == kLangtextFeld) form4_->box(1)->setText(text);
}

void RecordCards::showDiseaseField(int k, const std::string& text) {
    // Without a disease card attached, the field is dropped.
    if (krankheit_) krankheit_->setBox(k, text);
}

void RecordCards::showTitle(const std::string& text) {
    form4_->setStatusText(text);
}

void RecordCards::satzGebunden() {
    // Another kind or set on the card, or options that lay its mask otherwise now (a set
    // switch of the update window read them again): its mask, captions and bars; the same
    // layout keeps them.
    const store::Kartenart art = store::kartenArt(d.db, Karte::Seite1);
    // Same kind and the same plan, even an empty one: nothing to redo.
    if (gelegt_ == art && gelegterPlan_ == d.befehle.maske(art)) return;
    maskeWaehlen();
    // Set again here because maskeWaehlen stores the kind only for a laid plan; without this, a
    // kind without a plan would lay its mask again on every record.
    gelegt_ = art;
    seitenTitel();
    KNOPF_TEXTE();
}

void RecordCards::MASKE_PRUF() {
    // The complex test is told that a record was read; DATENSATZ_GEZEIGT asks it after display
    // whether the mask has to be laid again.
    komplex_.gelesen();
}

void RecordCards::DATENSATZ_GEZEIGT() {
    if (komplex_.gezeigt()) maskeWaehlen();
}

void RecordCards::KNOPF_TEXTE() {
    knopfTexte(Karte::Seite1);
    knopfTexte(Karte::Seite2);
}

std::vector<store::Eingabe> RecordCards::eingabenUebergeben() {
    // Every box the user edited and no leave handling took, on whichever card it stands.
    std::vector<store::Eingabe> e = form3_->bearbeitung().eingabenUebergeben();
    for (Feldbearbeitung* b :
         {&form4_->bearbeitung(), krankheit_ ? &krankheit_->bearbeitung() : nullptr}) {
        if (!b) continue;
        std::vector<store::Eingabe> weitere = b->eingabenUebergeben();
        e.insert(e.end(), std::make_move_iterator(weitere.begin()),
                 std::make_move_iterator(weitere.end()));
    }
    return e;
}

void RecordCards::eingabeZeigen(bool krankheit, int k, const std::string& text) {
    if (krankheit) {
        if (krankheit_) krankheit_->bearbeitung().eingabeZeigen(k, text);
    } else if (k <= 25) {
        form3_->bearbeitung().eingabeZeigen(k, text);
    } else {
        form4_->bearbeitung().eingabeZeigen(k, text);
    }
}

// --- search::TrefferkartenFenster ---

bool RecordCards::form3Sichtbar() const {
    return form3_->isVisible();
}

bool RecordCards::form4Sichtbar() const {
    return form4_->isVisible();
}

void RecordCards::form3Zeigen() {
    gui::vorholen(*form3_);
}

void RecordCards::form3Verbergen() {
    form3_->hide();
}

void RecordCards::form4Verbergen() {
    form4_->hide();
}

void RecordCards::form3Box1Fokus() {
    form3_->box1Fokus();
}

void RecordCards::setFortschrittMax(int maximum) {
    // Setting the maximum also shows the bar, which fortschrittVerbergen hides again.
    form3_->fortschritt()->setMaximum(maximum);
    form3_->fortschritt()->show();
}

void RecordCards::setFortschritt(int value) {
    QProgressBar* bar = form3_->fortschritt();
    // The value is clamped into the bar's range, so a record number above the count shows a full
    // bar.
    bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
}

void RecordCards::setText27(const std::string& text, std::uint32_t backColour) {
    form3_->text27()->setText(QString::fromStdString(text));
    form3_->text27Farbe(backColour);
    form3_->text27()->show();
}

void RecordCards::faerben(const std::vector<search::FarbSpanne>& spannen) {
    for (const search::FarbSpanne& s : spannen) {
        // A span not on page 1 goes to page 2, and a box number that gives no box is skipped.
        platform::RichTextField* box =
            s.seite == store::Karte::Seite1 ? form3_->box(s.box) : form4_->box(s.box);
        if (box) box->colourRun(static_cast<int>(s.start), static_cast<int>(s.laenge), s.farbe);
    }
}

// --- search::SuchlaufSchritte ---

bool RecordCards::form7Sichtbar() const {
    return kartenSchritte.sichtbar(Fenster::Symptomlisten);
}

void RecordCards::form7Zeigen() {
    umfeld.symptomfensterHeben();
}

void RecordCards::form7Verbergen() {
    kartenSchritte.verbergen(Fenster::Symptomlisten);
}

void RecordCards::MERKLISTE_ZEIGEN() {
    umfeld.merklisteZeigen();
}

bool RecordCards::form22Sichtbar() const {
    return kartenSchritte.sichtbar(Fenster::Stichwortpopup);
}

void RecordCards::form22Verbergen() {
    kartenSchritte.verbergen(Fenster::Stichwortpopup);
}

// --- KartenFenster ---

void RecordCards::pickerEintragLeeren() {
    kartenSchritte.pickerEintragLeeren();
}

void RecordCards::merklisteGekuerzt() {
    umfeld.merklisteGekuerzt();
}

void RecordCards::NULLSPRECH(Karte karte) {
    // The disease card hides its own bubble; any other card hides that page's bubble.
    if (karte == Karte::Krankheitskarte) {
        if (krankheit_) krankheit_->NULLSPRECH();
    } else {
        seitenFenster(karte == Karte::Seite1 ? Karte::Seite1 : Karte::Seite2).NULLSPRECH();
    }
}

void RecordCards::seitenfotoVerbergen(Karte seite) {
    if (seite == Karte::Seite1)
        form3_->fotoVerbergen();
    else
        form4_->fotoVerbergen();
}

void RecordCards::text27Verbergen() {
    form3_->text27()->hide();
}

void RecordCards::farbeZurueck(Karte seite) {
    // Both pages' colour resets are worked out from the current record, and the clock yields after
    // the repaint.
    faerben(seite == Karte::Seite1 ? search::FARBE_ZURUECK_SEITE1(d.db.datensatzkarte)
                                   : search::FARBE_ZURUECK_SEITE2(d.db.datensatzkarte));
    d.common.clock->yield();
}

void RecordCards::fotoKnopfSchwarz(Karte seite) {
    seitenFenster(seite).knopf(14)->setForeColor(0x000000);
}

void RecordCards::namensFokus(Karte karte) {
    if (karte == Karte::Krankheitskarte) {
        // The disease card's name box is box 1 of its RichTextBox array.
        if (krankheit_) krankheit_->RichTextBox[1]->setFocus();
    } else {
        form3_->box1Fokus();
    }
}

void RecordCards::langtextFokus() {
    form4_->box(1)->setFocus();
}

void RecordCards::krankheitFotoAus() {
    if (krankheit_) krankheit_->fotoVerbergen();
}

void RecordCards::krankheitFotoKnopfSchwarz() {
    if (krankheit_) krankheit_->SSCommand[9]->setForeColor(0x000000);
}

void RecordCards::krankheitSuchfeldLeeren() {
    if (krankheit_) krankheit_->Text1->clear();
}

void RecordCards::vollinfoZurueck() {
    // The surroundings go back first; the hit display is rebuilt only for a look-up that started
    // from search hits or from the note list.
    umfeld.nachschlagenZurueck();
    // Back to search hits: the progress bar and the note-list count again, the search words
    // coloured again.
    if (d.db.VORHER_MODUS == 1) {
        // Only when coming back from search mode do the progress bar and Text27 show again.
        form3_->fortschritt()->show();
        form3_->text27()->show();
    }
    if (d.db.VORHER_MODUS == 1 || d.db.VON_LISTE == 1) {
        farbeZurueck(Karte::Seite1);
        farbeZurueck(Karte::Seite2);
        // By the kind of the record the way back put on the card, which stays in force.
        trefferMarkieren();
    }
}

void RecordCards::mengeSummeNull() {
    // Passed straight on to the card commands, which work on the shown recipe itself.
    d.befehle.mengeSummeNull();
}

} // namespace velorin::cards::ui
