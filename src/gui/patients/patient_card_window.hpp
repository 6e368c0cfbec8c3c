// Form9: the patient card index. The current card of the patient table in boxes bound to its
// columns, the notes and the invoice text, the table's navigation bar Data1, the sorted
// patient list List1 with the first name of the card above it, the command bar, the payment
// controls and the note search box. The rules sit in patients/; this window applies them.
#pragma once

#include "app/patient_window_commands.hpp"
#include "billing/invoice_booking.hpp"
#include "billing/payment.hpp"
#include "gui/common/work_window.hpp"
#include "patients/card_fields.hpp"
#include "patients/card_print.hpp"
#include "patients/patient_card_rules.hpp"
#include "patients/patient_index.hpp"
#include "platform/list_box.hpp"
#include "platform/qt_busy_pointer.hpp"

#include <QWidget>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QEventLoop;
class QLineEdit;

namespace velorin::patients::ui {

class Form21;
class KarteiUmfeld;

class Form9 : public QWidget, public gui::Arbeitsfenster, private KarteiFenster {
    Q_OBJECT
  public:
    // The program's state the card index shows, read-only, and the commands it hands what
    // it does to that state.
    struct Zustand {
        const store::Common& common;
        const store::Database& db;
        const settings::Options& options;
        const patients::KarteiZustand& kartei;
        const billing::AbrechnungZustand& abrechnung; // the tax number of the invoice print
        const std::string& programmTitel;             // the title of the card print
        app::Karteibefehle& befehle; // also its size rule and scale factors
    };

    // Made hidden with the program's windows; registers with the window layout (its font set,
    // F3, the resize rule).
    Form9(const Zustand& zustand, gui::Fensterdienste& dienste, KarteiUmfeld& umfeld);
    ~Form9() override;

    // The load step: the notes shown, the patient file opened exclusively on its first card.
    // Without the file the boxes and commands but "&Hauptmenü" are disabled.
    void Form_Load();
    // "&Kartei   ": the payment controls reset, the window shown with the focus in the name.
    void zeigen();
    // The card as the fee window's booking sees it.
    billing::BuchungsKarte& buchungsKarte() const { return *buchungsKarte_; }
    // Steps of the start-up and the setup dialog.
    void titelSetzen(const std::string& caption);
    void BERUF_LABEL();
    void KARTEI_SKALIEREN();
    // The program ends: the save question while edits are pending, then the file closed.
    void schliessen();

    patients::Kartei kartei();
    void PATIENTENLISTE_FUELLEN() { kartei().PATIENTENLISTE_FUELLEN(); }

    // The box of a field of the card (a line edit or a rich-text box).
    QWidget* feld(Feld feld) const;

    // The patient pick of a prescription: the card shown in pick mode, the other windows
    // locked, until "&Übernehmen" or "&Abbrechen" (or the close box) hides it. halt, the
    // prescription's hold of the busy guard, is paused meanwhile. Returns the picked patient,
    // all empty when none was picked (also kept in REZEPT_PATNAME, REZEPT_PATSTRASSE,
    // REZEPT_PATORT).
    store::RezeptPatient patientWaehlen(store::BusyHold& halt);
    bool auswahlModus() const { return auswahl_; }

    // The view switch "&Rechnung" / "&Karteikarte".
    void ansichtWechseln();
    // The note search of the search box over the notes (the command "&BegriffSuche").
    void BEGRIFFSUCHE();
    // The subject marked in the notes (the notes' mouse up) or in the invoice text.
    void betreffNehmen(bool notizen);
    // The hover bubble below a command of the bar, with its text in the current view.
    void hover(int knopf);
    void NULLSPRECH() override;

    // The patient photo window.
    Form21& form21() const { return *form21_; }

    // "&Drucken": after the printer choice the card (card view) or its invoice with the
    // letterhead of the editor (invoice view).
    void drucken();
    // The card's boxes as they stand, for the card print.
    KartenInhalt kartenInhalt() const;

    // The context menu of the notes and the invoice text, and its commands on the subject
    // LadeInfo: full information and "&Bearbeiten" of kind 1 to 4, the photo, copy and paste.
    void menueOeffnen(platform::RichTextField* box);
    void vollinfo(std::int16_t dbArt);
    void bearbeiten(std::int16_t dbArt);
    void fotoAnzeigen();
    void kopieren();
    void einfuegen();
    platform::PopupMenu* mBearbeit;

    std::array<QLineEdit*, 22> Text{};                // Text1 .. Text21 (Text15, Text18 unused)
    std::array<platform::Label*, 15> Label{};         // Label1 .. Label14
    std::array<platform::SSCommand*, 14> SSCommand{}; // SSCommand1 .. SSCommand13
    platform::RichTextField* RichTextBox1;            // the notes
    platform::RichTextField* RichTextBox2;            // the invoice text
    platform::DataNavigator* Data1;                   // the table's navigation bar
    platform::LongListBox* List1;                     // the patient list
    platform::SSPanel* SSPanel1;                      // "&Rechnung && Gebühren", invoice view only
    platform::SSPanel* SSPanel2;                      // the payment-mode panel
    platform::QtSpeechBubble* Text17;                 // the hover bubble

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The controls, built in their design order from the tables of the window's source.
    Steuerliste kartenfelderBauen(); // the captions, the boxes, the notes and invoice text
    void navigationBauen();          // Data1, the first name above the list, List1
    void befehlsleisteBauen();
    void zahlungBauen();  // the invoice and payment panels, the payment and balance boxes
    void suchfeldBauen(); // the note search box and the hover bubble
    // The boxes bound to the patient table, the card index's events and the payment mode
    // joined to its moves.
    void tabelleBinden();
    void feldBauen(const KartenFeld& f);
    void Form_KeyDown(int keyCode);
    // The search-field refresh: Text16 trimmed, grey while empty, else light cyan.
    void suchfeldAuffrischen();
    void groessenRegel();
    void freigeben(bool offen);
    void befehleVerbinden();
    void suchfeldVerbinden();
    void menueBauen();
    // The rich-text box that is the window's active control, if one is.
    platform::RichTextField* aktiveBox() const;
    // The look-up, edit and photo commands beep while a prescription picks a patient.
    bool waehrendAuswahl();
    // Pick mode on or off: the pick pair in the places of "&Drucken" and "&Hauptmenü".
    void auswahlSetzen(bool an);
    // A pick command: the values taken or emptied, the bar back to normal, the window hidden.
    void auswahlBeenden(bool uebernehmen);

    // KarteiFenster.
    void listeZeigen(const std::vector<std::string>& eintraege) override;
    void listeMarkieren(int index) override;
    void nameFokus() override;
    void setBusy(bool an) override;
    void verbergen() override;
    void hauptfensterZeigen() override;

    Zustand p;
    KarteiUmfeld& umfeld;
    platform::BoundWidgets* bindung_;
    QSize entwurf_; // the designed inside, in pixels
    int busyDepth_ = 0;
    platform::QtBusyPointer busyPointer_{false};
    platform::QtHoverBubble* blase_;
    std::unique_ptr<Form21> form21_;
    std::unique_ptr<billing::BuchungsKarte> buchungsKarte_;
    // The patient table's events while the window lives; the payment mode joined to its moves.
    std::unique_ptr<patients::KarteiEreignisse> ereignisse_;
    std::unique_ptr<billing::ZahlungsFelder> zahlungsFelder_;
    std::unique_ptr<billing::Kartenwechsel> kartenwechsel_;
    bool auswahl_ = false;
    QEventLoop* warten_ = nullptr; // the pick's wait, while it runs
};

} // namespace velorin::patients::ui
