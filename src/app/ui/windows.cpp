#include "app/ui/windows.hpp"

#include "app/family.hpp"
#include "app/program.hpp"
#include "app/startup.hpp"
#include "app/ui/form1.hpp"
#include "app/ui/form23.hpp"
#include "store/captions.hpp"

namespace velorin::app::ui {

Windows::Windows(Program& program, store::Launcher& launcher)
    : p(program), form23_(std::make_unique<Form23>()),
      form1_(std::make_unique<Form1>(program, *this, launcher)) {}

Windows::~Windows() = default;

void Windows::starten() {
    // The data folder was set when the program object was made on the program's folder.
    FORMEN_LADEN();
    form23_->startbildSetzen(form1_->startbild());
    form23_->show();
    // The designed 6-second timer of the start window has no handler; the wait is the clock's.
    StartUp(p, *this).startWarten();
    form23_->hide();
    form1_->show();
}

void Windows::FORMEN_LADEN() {
    form1_->Form_Load();
}

void Windows::entladen() {
    form1_->hide(); // its unloading is the shut-down under way
    form23_->hide();
}

void Windows::run(Step step) {
    switch (step) {
    // The main window.
    case Step::STARTBILD_ZEIGEN:
        form1_->startbildSetzen(STARTBILD_ZEIGEN(p.db));
        break;
    case Step::STARTBILD_LADEN:
        form1_->startbildSetzen(STARTBILD_LADEN(p.db));
        break;
    case Step::HAUPTFENSTER_TITEL:
        form1_->HAUPTFENSTER_TITEL();
        break;
    case Step::FENSTER_TITEL_FAMILIE:
        form1_->setWindowTitle(QString::fromStdString(
            store::FENSTER_TITEL_FAMILIE(store::dbSet(p.db), PROGRAMM_VERSION).Form1));
        break;
    case Step::FORMEN_SIZE_KORREKTUR:
        form1_->sizeKorrektur();
        break;
    case Step::FORMEN_POSITION_STANDARD:
        form1_->positionStandard();
        break;
    case Step::HAUPTFENSTER_NORMAL:
        form1_->normalZustand();
        break;
    case Step::HAUPTFENSTER_WIN7_GROESSE:
        form1_->standardGroesse();
        break;
    case Step::KARTEN_VERBERGEN:
    case Step::DROGEN_EX:
        DROGEN_EX();
        break;
    case Step::KRANKHEIT_CONVERT_EX:
        KRANKHEIT_CONVERT_EX();
        break;
    case Step::FENSTER_ENTLADEN:
        entladen();
        break;

    // Steps of windows and dialogs not built yet: nothing to do until they are. The family's
    // captions reach the main window through Form1::menueBeschriften and aboutTextSetzen.
    case Step::FENSTER_TITEL:
    case Step::MASKE_WAEHLEN:
    case Step::KNOPF_TEXTE_SEITE1:
    case Step::KNOPF_TEXTE_SEITE2:
    case Step::KNOPF_TEXTE_KRANKHEIT:
    case Step::SPRACH_KNOPF:
    case Step::PICKER_TITEL:
    case Step::PICKER_ZEIGEN:
    case Step::PICKER_NAMENSFELD:
    case Step::KARTE_ZEIGEN:
    case Step::FOTO_AUS_FORM3:
    case Step::FOTO_AUS_FORM4:
    case Step::UMSCHALT_SUCH_FORM3:
    case Step::UMSCHALT_SUCH_FORM4:
    case Step::FORTSCHRITT_SETZEN:
    case Step::PATREZEPT_DRUCKEN:
    case Step::POPUP_VERBERGEN:
    case Step::FAMILIE_BESCHRIFTEN:
    case Step::SETUP_TEXTE:
    case Step::SETUP_ANZEIGEN:
    case Step::LISTE2_FARBEN:
    case Step::SYMPTOMLISTEN_VERBERGEN:
    case Step::SYMPTOMLISTEN_ZEIGEN:
    case Step::INDIKAT_INDI:
    case Step::INDIKAT_SYMP:
    case Step::INDIKAT_INDI_REZ:
    case Step::INDIKAT_SYMP_REZ:
    case Step::INDIKAT_INDI_ARZ:
    case Step::INDIKAT_SYMP_ARZ:
    case Step::SYMPTOM_SUCHFELD_LEEREN:
    case Step::SUCHFELDER_SETZEN:
    case Step::SUCHMASKE_ZEIGEN:
    case Step::SUCHFELD_FOKUS:
    case Step::AYUR_GRUEN:
    case Step::TCM_GRUEN:
    case Step::STATUS_UPD:
    case Step::FORM19_SANDUHR:
    case Step::FORM19_ZEIGER:
    case Step::SANDUHR:
    case Step::ZEIGER:
    case Step::FORMEN_MASS_WERTE:
    case Step::STEUERNR_LESEN:
    case Step::FARBSCHEMA_TCM:
    case Step::FARBSCHEMA_HOM:
    case Step::FELDFARBEN_SETZEN:
    case Step::BERUF_LABEL:
    case Step::POSITIONEN_LESEN:
    case Step::FORMEN_SIZE_LESEN:
    case Step::SCHRIFT_FEST:
    case Step::MENGENFELD_AN_LISTE:
    case Step::FORMEN_FEST:
    case Step::SCHRIFT_DEHNBAR:
    case Step::MENGENFELD_AN_LABEL:
    case Step::FORMEN_DEHNBAR:
    case Step::KARTEI_SKALIEREN:
    case Step::POSITIONEN_SCHREIBEN:
    case Step::FORMEN_SIZE_SCHREIBEN:
    case Step::SETUP_ZEIGEN:
    case Step::SETUP_VERBERGEN:
    case Step::FORM3_SIZE_SETZEN:
    case Step::FORM6_SIZE_SETZEN:
    case Step::FENSTER_GEDEHNT_AUS:
    case Step::SUCH_UMSCHALTER_FARBE:
    case Step::SUCH_ART_PANELS:
    case Step::SYMPTOMFENSTER_ZEIGEN:
    case Step::HAUPTFENSTER_VERBERGEN:
    case Step::ABOUT_ZEIGEN:
    case Step::ABOUT_VERBERGEN:
        break;
    }
}

// The window helpers act on windows not built yet (record cards, disease card, update window,
// search screen, symptom lists, keyword popup, help window): nothing to do until they are.
void Windows::DROGEN_EX() {}
void Windows::KRANKHEIT_CONVERT_EX() {}
void Windows::suchfensterVerbergen() {}
void Windows::hilfeZeigen() {}

} // namespace velorin::app::ui
