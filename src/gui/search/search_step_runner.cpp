/*
 * Carries out the search steps on the search screen, the symptom lists and the keyword popup that
 * verbinden hands in. It holds them through QPointer, so a deleted window reads as null and its
 * step does nothing or reports not visible. Before verbinden, every pointer is null in the same
 * way. Steps aimed at the list and recipe screen are passed on to SuchUmfeld.
 */
#include "gui/search/search_step_runner.hpp"

#include "gui/search/keyword_popup_window.hpp"
#include "gui/search/search_window.hpp"
#include "gui/search/symptom_lists_window.hpp"

#include <initializer_list>

namespace velorin::search::ui {

void SuchSchrittAusfuehrer::verbinden(Form5& suchmaske, Form7& symptomlisten, Form22& popup) {
    suchmaske_ = &suchmaske;
    symptomlisten_ = &symptomlisten;
    popup_ = &popup;
    // Docks at once, so the symptom lists take their place at the search screen's edge as soon as
    // the three windows are known.
    symptomlistenAndocken();
}

bool SuchSchrittAusfuehrer::form7Sichtbar() const {
    return symptomlisten_ && symptomlisten_->isVisible();
}

void SuchSchrittAusfuehrer::form7Zeigen() {
    if (!symptomlisten_) return;
    symptomlisten_->show();
    symptomlisten_->raise();
}

void SuchSchrittAusfuehrer::form7Verbergen() {
    if (symptomlisten_) symptomlisten_->hide();
}

bool SuchSchrittAusfuehrer::form22Sichtbar() const {
    return popup_ && popup_->isVisible();
}

void SuchSchrittAusfuehrer::form22Verbergen() {
    if (popup_) popup_->hide();
}

void SuchSchrittAusfuehrer::listenmaskeOeffnen() {
    // When listenmaskeBearbeiten returns false (the list is empty and the screen stays shut), the
    // focus goes back to the search screen's first term box, if that window is still there.
    if (!umfeld.listenmaskeBearbeiten() && suchmaske_) suchmaske_->text1Fokus();
}

void SuchSchrittAusfuehrer::symptomlistenAndocken() {
    if (symptomlisten_) symptomlisten_->andocken();
}

namespace {

// The windows hidden where shown, in this order.
void ausblenden(std::initializer_list<QWidget*> fenster) {
    // A null pointer, whether never set or cleared when its window was deleted, is skipped. An
    // already hidden window is not hidden again.
    for (QWidget* w : fenster)
        if (w && w->isVisible()) w->hide();
}

} // namespace

void SuchSchrittAusfuehrer::listenfensterVerbergen() {
    ausblenden({popup_, symptomlisten_});
}

void SuchSchrittAusfuehrer::suchfensterVerbergen() {
    ausblenden({popup_, symptomlisten_, suchmaske_});
}

} // namespace velorin::search::ui
