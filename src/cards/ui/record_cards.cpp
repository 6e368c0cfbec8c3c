/*
 * Owns both record-card pages and connects their buttons to the write, new, back, close and
 * prescription steps. It is also the card, search and window view those steps read and change. The
 * disease card is not owned: it arrives through setKrankheitskarte, and every later use of
 * krankheit_ checks for null. Window numbers 3 and 4 mean the two pages; other numbers are asked
 * of the window registry, which may return null. komplex_ tracks mask choice: maskeWaehlen reports
 * a mask laid, MASKE_PRUF a record read, and DATENSATZ_GEZEIGT asks for a new mask when komplex_
 * says so.
 */
#include "cards/ui/record_cards.hpp"

#include "app/family.hpp"
#include "app/program.hpp"
#include "app/switching.hpp"
#include "app/ui/patient_prescription.hpp"
#include "app/ui/windows.hpp"
#include "cards/masks/field_masks.hpp"
#include "cards/ui/card_controls.hpp"
#include "cards/ui/card_hover.hpp"
#include "cards/ui/field_editing.hpp"
#include "cards/ui/form18.hpp"
#include "cards/ui/form3.hpp"
#include "cards/ui/form4.hpp"
#include "platform/picture_box.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/speech_bubble.hpp"
#include "platform/threed_controls.hpp"
#include "search/hit_colouring.hpp"
#include "search/search_run.hpp"
#include "store/text.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>

namespace velorin::cards::ui {

RecordCards::RecordCards(app::Program& program, app::ui::Windows& windows)
    : p(program), windows(windows), form3_(std::make_unique<Form3>(program, windows)),
      form4_(std::make_unique<Form4>(program, windows, *form3_)),
      komplex_(program.db, program.masken) {
    // A close request on either page runs the close steps with that page, never a Qt close.
    form3_->setSchliessen([this] { schliessen(Seite::Form3); });
    form4_->setSchliessen([this] { schliessen(Seite::Form4); });
    // The command buttons of both pages: page 1 save 2, overwrite 3, delete-mark 4, new 6;
    // page 2 save 2, overwrite 7, delete-mark 3, new 8; button 1 on both.
    struct Knopf {
        int nr;
        Schreibbefehl befehl;
    };
    for (Seite seite : {Seite::Form3, Seite::Form4}) {
        Kartenseite& f = seitenFenster(seite);
        const Karte karte = static_cast<Karte>(static_cast<int>(seite));
        const bool eins = seite == Seite::Form3;
        const Knopf knoepfe[] = {{2, Schreibbefehl::Speichern},
                                 {eins ? 3 : 7, Schreibbefehl::Ueberschreiben},
                                 {eins ? 4 : 3, Schreibbefehl::Entfernen}};
        for (const Knopf& k : knoepfe)
            QObject::connect(f.knopf(k.nr), &platform::SSCommand::clicked, &f,
                             [this, karte, b = k.befehl] { schreiben(b, karte); });
        QObject::connect(f.knopf(eins ? 6 : 8), &platform::SSCommand::clicked, &f,
                         [this, karte] { neuAnlegen(karte); });
        QObject::connect(f.knopf(1), &platform::SSCommand::clicked, &f,
                         [this, seite] { zurueck(seite); });
        // The prescription button is number 9 on page 1 and number 5 on page 2.
        QObject::connect(f.knopf(eins ? 9 : 5), &platform::SSCommand::clicked, &f,
                         [this, seite] { patRezept(seite); });
    }
}

void RecordCards::patRezept(Seite seite) {
    // For drugs the button is the set switch.
    if (p.db.DB_ART == store::kDrogen) return;
    NULLSPRECH(seite);
    // When the prescription window returns false, the focus is left where it is. Otherwise box 1
    // of the calling page takes it.
    if (!app::ui::patientenRezept(p, windows, static_cast<std::int16_t>(seite))) return;
    if (seite == Seite::Form3)
        form3_->box(1)->setFocus();
    else
        form4_->box(1)->setFocus();
}

void RecordCards::setKrankheitskarte(Form18* karte) {
    krankheit_ = karte;
    // The disease card uses page 1's numbering: save 2, overwrite 3, delete-mark 4, then new 6 and
    // back 1.
    const std::pair<int, Schreibbefehl> knoepfe[] = {{2, Schreibbefehl::Speichern},
                                                     {3, Schreibbefehl::Ueberschreiben},
                                                     {4, Schreibbefehl::Entfernen}};
    for (const auto& [nr, befehl] : knoepfe)
        QObject::connect(karte->SSCommand[static_cast<std::size_t>(nr)],
                         &platform::SSCommand::clicked, karte,
                         [this, b = befehl] { schreiben(b, Karte::Krankheit); });
    QObject::connect(karte->SSCommand[6], &platform::SSCommand::clicked, karte,
                     [this] { neuAnlegen(Karte::Krankheit); });
    QObject::connect(karte->SSCommand[1], &platform::SSCommand::clicked, karte,
                     [this] { zurueckKrankheit(); });
}

void RecordCards::schreiben(Schreibbefehl befehl, Karte karte) {
    // p.records() is called at every click, so each step gets the record set at the time of the
    // click.
    auto records = p.records();
    SCHREIBEN(befehl, karte, records, windows, *this);
}

void RecordCards::neuAnlegen(Karte karte) {
    auto records = p.records();
    NEU_ANLEGEN(karte, records, p.search, windows, *this);
}

void RecordCards::zurueck(Seite seite) {
    auto records = p.records();
    ZURUECK(seite, records, p.search, p.options, windows, *this);
}

void RecordCards::zurueckKrankheit() {
    auto records = p.records();
    ZURUECK_KRANKHEIT(records, p.search, p.options, windows, *this);
}

RecordCards::~RecordCards() = default;

store::CardMode RecordCards::modus() const {
    const store::Database& db = p.db;
    // A snapshot of six database flags for choosing the bar texts.
    return {db.SUCH_MODUS,   db.NEUER_SATZ, db.VON_KARTEI,
            db.VON_VOLLINFO, db.VON_LISTE,  db.NAMEN_SPRACHE};
}

Kartenseite& RecordCards::seitenFenster(Seite seite) const {
    return seite == Seite::Form3 ? static_cast<Kartenseite&>(*form3_)
                                 : static_cast<Kartenseite&>(*form4_);
}

QWidget* RecordCards::fenster(int form) const {
    if (form == 3) return form3_.get();
    if (form == 4) return form4_.get();
    return windows.form(form);
}

void RecordCards::schliessen(Seite seite) {
    auto records = p.records();
    SCHLIESSEN(seite, records, p.search, *this);
}

void RecordCards::entladen() {
    // Page 2 is closed before page 1.
    schliessen(Seite::Form4);
    schliessen(Seite::Form3);
}

void RecordCards::hauptfensterLaden() {
    // Page 1's font family becomes the card font name, and both pages' bubbles are hidden.
    p.karte.SCHRIFT_NAME = form3_->font().family().toStdString();
    form3_->blase()->hide();
    form4_->blase()->hide();
}

// --- Steps ---

void RecordCards::maskeWaehlen() {
    const std::optional<masks::MaskPlan> plan =
        masks::MASKE_WAEHLEN(p.db, p.masken, p.options, p.layout.ZOOM_FAKTOR);
    // With no plan, the masks, colours and komplex_ stay as they are.
    if (!plan) return;
    form3_->maskeAnwenden(*plan);
    // Page 2's colours change only when the plan gives both of them.
    if (plan->Form4RichTextBox1BackColor && plan->Form4Text3BackColor)
        form4_->maskenFarben(*plan->Form4RichTextBox1BackColor, *plan->Form4Text3BackColor);
    komplex_.gelegt();
    // Every mask ends with the colour scheme of the work windows.
    if (plan->farbschema) windows.run(*plan->farbschema);
}

void RecordCards::knopfTexte(Seite seite) {
    // The set is worked out once. Each page gets the bar of its own page number together with the
    // current mode.
    const store::DbSet set = store::dbSet(p.db);
    if (seite == Seite::Form3)
        form3_->knopfTexte(store::KNOPF_TEXTE_SEITE1(p.db.DB_ART, set, modus()));
    else
        form4_->knopfTexte(store::KNOPF_TEXTE_SEITE2(p.db.DB_ART, set, modus()));
}

void RecordCards::umschaltSuch(Seite seite) {
    auto records = p.records();
    // The search run is built per call, with this object serving as both of its views.
    search::SearchRun lauf(p.search, records, windows.suchmaske(), *this, *this);
    UMSCHALT_SUCH(seite, lauf, p.search, p.db, p.options, *this, seitenFenster(seite), p.common);
}

void RecordCards::FORTSCHRITT_SETZEN() {
    // The maximum is set before the value because setFortschritt clamps to the bar's range. For
    // example, with an old maximum of 100, a record count of 250 and record 180, setting the value
    // first would clamp it to 100.
    setFortschrittMax(p.db.SATZ_ZAHL);
    setFortschritt(p.db.SATZ_NR);
}

void RecordCards::karteZeigen() {
    form3Zeigen();
    form3Box1Fokus();
}

void RecordCards::DROGEN_EX() {
    // Page 2 is hidden first, then page 1, each only when it is showing.
    if (form4_->isVisible()) form4_->hide();
    if (form3_->isVisible()) form3_->hide();
}

void RecordCards::fensterTitel() {
    const store::WindowCaptions titel =
        store::FENSTER_TITEL(p.db.DB_ART, store::dbSet(p.db), app::PROGRAMM_VERSION);
    // A title is set only for the pages the caption set provides one for.
    if (titel.Form3) form3_->setWindowTitle(QString::fromStdString(*titel.Form3));
    if (titel.Form4) form4_->setWindowTitle(QString::fromStdString(*titel.Form4));
}

void RecordCards::umschaltKnoepfe(const std::string& caption) {
    form3_->umschaltKnopf(caption);
    form4_->umschaltKnopf(caption);
}

void RecordCards::FELDFARBEN_SETZEN() {
    for (const app::FeldFarbe& f : app::FELDFARBEN_SETZEN()) {
        // The window name is "Form<n>", and mid(4) skips "Form", so "Form4" gives 4. Entries for
        // any window other than the two pages are skipped, and so are null windows.
        QWidget* fenster = this->fenster(QString(f.window).mid(4).toInt());
        if (fenster != form3_.get() && fenster != form4_.get()) continue;
        // An empty control name colours the window itself. A control that is not found is skipped,
        // and the text colour defaults to 0x000000.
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

void RecordCards::merkTest(Seite seite) {
    MERK_TEST(p.search, p.db, seitenFenster(seite));
}

void RecordCards::FELDER_8_BIS_18_ZEIGEN() {
    cards::FELDER_8_BIS_18_ZEIGEN(p.db, *this);
}

// --- store::CardView ---

std::string RecordCards::form3Box(int k) const {
    return form3_->box(k)->text();
}

void RecordCards::setForm3Box(int k, const std::string& text) {
    form3_->box(k)->setText(text);
}

std::string RecordCards::form4Box(int k) const {
    return form4_->box(k)->text();
}

void RecordCards::setForm4Box(int k, const std::string& text) {
    form4_->box(k)->setText(text);
}

std::string RecordCards::form4Text5() const {
    return form4_->statusText();
}

void RecordCards::setForm4Text5(const std::string& text) {
    form4_->setStatusText(text);
}

std::string RecordCards::form18Box(int k) const {
    return krankheit_ ? krankheit_->box(k) : std::string();
}

void RecordCards::setForm18Box(int k, const std::string& text) {
    if (krankheit_) krankheit_->setBox(k, text);
}

void RecordCards::MASKE_PRUF() {
    komplex_.gelesen();
}

void RecordCards::DATENSATZ_GEZEIGT() {
    if (komplex_.gezeigt()) windows.run(store::Step::MASKE_WAEHLEN);
}

void RecordCards::KNOPF_TEXTE() {
    knopfTexte(Seite::Form3);
    knopfTexte(Seite::Form4);
}

void RecordCards::EINGABE_UEBERNEHMEN() {
    // The card whose box changed last, while it shows; its focused box is treated as left.
    if (p.karte.GEAENDERT_FELD == 0) return;
    switch (p.karte.GEAENDERT_KARTE) {
    case 3:
        if (form3_->isVisible()) form3_->bearbeitung().offeneEingabe();
        break;
    case 4:
        if (form4_->isVisible()) form4_->bearbeitung().offeneEingabe();
        break;
    case 18:
        if (krankheit_ && krankheit_->isVisible()) krankheit_->offeneEingabe();
        break;
    default:
        break;
    }
}

// --- search::HitCardView ---

bool RecordCards::form3Sichtbar() const {
    return form3_->isVisible();
}

bool RecordCards::form4Sichtbar() const {
    return form4_->isVisible();
}

void RecordCards::form3Zeigen() {
    form3_->show();
    form3_->raise();
    form3_->activateWindow();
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
    form3_->fortschritt()->setMaximum(maximum);
    form3_->fortschritt()->show();
}

void RecordCards::setFortschritt(int value) {
    QProgressBar* bar = form3_->fortschritt();
    // The value is clamped to the bar's range. For example, 120 on a bar of 0 to 100 shows 100.
    bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
}

void RecordCards::setText27(const std::string& text, std::uint32_t backColour) {
    form3_->text27()->setText(QString::fromStdString(text));
    form3_->text27Farbe(backColour);
    // The text and colour are set before the field is shown.
    form3_->text27()->show();
}

void RecordCards::faerben(const std::vector<search::FarbSpanne>& spannen) {
    for (const search::FarbSpanne& s : spannen) {
        // Spans for page 1 go to form3_'s boxes and all others to form4_'s. A box that box() gives
        // as null is skipped.
        platform::RichTextField* box =
            s.seite == search::KartenSeite::Form3 ? form3_->box(s.box) : form4_->box(s.box);
        if (box) box->colourRun(static_cast<int>(s.start), static_cast<int>(s.laenge), s.farbe);
    }
}

// --- search::SearchWindowsView ---

bool RecordCards::form7Sichtbar() const {
    return sichtbar(7);
}

void RecordCards::form7Zeigen() {
    // Window 7 is shown and raised but not activated, unlike form3Zeigen.
    if (QWidget* w = fenster(7)) {
        w->show();
        w->raise();
    }
}

void RecordCards::form7Verbergen() {
    verbergen(7);
}

void RecordCards::MERKLISTE_ZEIGEN() {
    windows.MERKLISTE_ZEIGEN();
}

bool RecordCards::form22Sichtbar() const {
    return sichtbar(22);
}

void RecordCards::form22Verbergen() {
    verbergen(22);
}

// --- CardWindows ---

bool RecordCards::sichtbar(int form) const {
    const QWidget* w = fenster(form);
    return w && w->isVisible();
}

void RecordCards::verbergen(int form) {
    if (QWidget* w = fenster(form)) w->hide();
}

void RecordCards::pickerEintragLeeren() {
    // The field "Text1" of window 2 is cleared only when both the window and the field exist.
    if (QWidget* picker = fenster(2))
        if (auto* eintrag = picker->findChild<QLineEdit*>("Text1")) eintrag->clear();
}

void RecordCards::NULLSPRECH_F3() {
    form3_->hilfe().verbergen();
    // The pages' bubbles are only hidden, keeping their state. The disease card instead hides its
    // Text26 field when that is showing.
    if (krankheit_ && krankheit_->Text26->isVisible()) krankheit_->Text26->hide();
    form4_->hilfe().verbergen();
}

void RecordCards::NULLSPRECH(Seite seite) {
    seitenFenster(seite).hilfe().NULLSPRECH();
}

void RecordCards::fotoAus(Seite seite) {
    if (seite == Seite::Form3)
        form3_->fotoAus();
    else
        form4_->fotoAus();
}

void RecordCards::text27Verbergen() {
    form3_->text27()->hide();
}

void RecordCards::farbeZurueck(Seite seite) {
    faerben(seite == Seite::Form3 ? search::FARBE_ZURUECK_SEITE1(*this)
                                  : search::FARBE_ZURUECK_SEITE2(*this));
    p.common.clock->yield();
}

void RecordCards::fotoKnopfSchwarz(Seite seite) {
    // The photo button is slot 14 on both pages.
    seitenFenster(seite).knopf(14)->setForeColor(0x000000);
}

// --- KartenFenster ---

void RecordCards::nullsprech(Karte karte) {
    if (karte == Karte::Krankheit) {
        if (krankheit_) krankheit_->NULLSPRECH();
    } else {
        // The two pages' Karte and Seite values share the same integers, so the cast maps card to
        // page.
        NULLSPRECH(static_cast<Seite>(static_cast<int>(karte)));
    }
}

void RecordCards::namensFokus(Karte karte) {
    if (karte == Karte::Krankheit) {
        if (krankheit_) krankheit_->RichTextBox[1]->setFocus();
    } else {
        form3_->box1Fokus();
    }
}

void RecordCards::langtextFokus() {
    form4_->box(1)->setFocus();
}

void RecordCards::zeigen(int form) {
    // Window 18 is the disease card. Every other number goes through fenster, and a missing window
    // does nothing.
    QWidget* w = form == 18 ? krankheit_ : fenster(form);
    if (!w) return;
    if (!w->isVisible()) w->show();
    w->raise();
    // Only windows 3 and 5 are also activated. The others are just shown and raised.
    if (form == 3 || form == 5) w->activateWindow();
}

void RecordCards::krankheitFotoAus() {
    if (krankheit_) krankheit_->fotoAus();
}

void RecordCards::krankheitFotoKnopfSchwarz() {
    // On the disease card the photo button is slot 9.
    if (krankheit_) krankheit_->SSCommand[9]->setForeColor(0x000000);
}

void RecordCards::krankheitSuchfeldLeeren() {
    if (krankheit_) krankheit_->Text1->clear();
}

void RecordCards::vollinfoZurueck() {
    app::Switching(p, windows).vollinfoZurueck();
    // Back to search hits: the progress bar and the note-list count again, the search words
    // coloured again.
    if (p.db.VORHER_MODUS == 1) {
        form3_->fortschritt()->show();
        form3_->text27()->show();
    }
    if (p.db.VORHER_MODUS == 1 || p.db.VON_LISTE == 1) {
        // Both pages get their colours back first, then TREFFER_MARKIEREN marks the hits over
        // them.
        farbeZurueck(Seite::Form3);
        farbeZurueck(Seite::Form4);
        auto records = p.records();
        search::SearchRun(p.search, records, windows.suchmaske(), *this, *this).TREFFER_MARKIEREN();
    }
}

void RecordCards::mengeSummeNull() {
    p.rezept.MENGE_SUMME = 0;
}

void RecordCards::hauptfensterZeigen() {
    // The main window is number 1. If the registry has none, nothing happens.
    QWidget* hauptfenster = fenster(1);
    if (!hauptfenster) return;
    if (!hauptfenster->isVisible()) hauptfenster->show();
    hauptfenster->activateWindow();
    hauptfenster->setFocus();
}

} // namespace velorin::cards::ui
