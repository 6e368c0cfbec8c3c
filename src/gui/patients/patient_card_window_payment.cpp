// The patient card window's payment side: its payment controls as the payment rules see them,
// and the card as the fee window's booking drives it.
#include "gui/patients/patient_card_window_payment.hpp"

#include "gui/common/work_window.hpp"
#include "patients/patient_index.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/design_units.hpp"
#include "platform/rich_text_field.hpp"
#include "platform/threed_controls.hpp"
#include "store/colours.hpp"
#include "store/table_files.hpp"

#include <QLineEdit>

namespace velorin::patients::ui {

namespace {

// The card's payment controls as the payment rules see them.
class Form9Zahlungsfelder : public billing::ZahlungsFelder {
  public:
    Form9Zahlungsfelder(Form9& f, const Form9::Zustand& p) : f(f), p(p) {}
    std::string zahlung() const override { return platform::toCp1252(f.Text[20]->text()); }
    void setZahlung(const std::string& text) override {
        f.Text[20]->setText(platform::fromCp1252(text));
    }
    void modusZeigen(bool an) override {
        f.SSPanel2->setCaption(an ? "&OffnPost" : "&Zahlung");
        platform::setFieldColors(f.Text[20], an ? billing::kZahlungAktiv : billing::kZahlungInaktiv,
                                 store::kSchwarz);
        f.Text[20]->setEnabled(an);
        platform::setFieldColors(f.Text[19],
                                 saldoFarbe(p.kartei.Data1.value(store::karteiSpalten::schulden)),
                                 store::kSchwarz);
        f.Text[19]->setEnabled(!an && p.kartei.Data1.isOpen());
    }
    void zahlungFokus() override { f.Text[20]->setFocus(); }
    void saldoFokus() override { f.Text[19]->setFocus(); }

  private:
    Form9& f;
    const Form9::Zustand& p;
};

// The card window as the fee window's booking drives it: its payment mode and its focus.
class Form9Buchung : public billing::BuchungsKarte {
  public:
    Form9Buchung(Form9& f, const Form9::Zustand& p) : f(f), p(p) {}
    void zahlungBeenden() override {
        zahlungsSchritt(f, p, [](billing::Zahlung& z) { z.beenden(); });
    }
    void zurKarte(store::TableBinding::Bookmark zeile) override { f.kartei().zurKarte(zeile); }
    void rechnungFokus() override {
        if (!f.isVisible()) f.show();
        f.activateWindow();
        f.RichTextBox2->setFocus();
    }
    void karteFokus() override { gui::vorholen(f); }

  private:
    Form9& f;
    const Form9::Zustand& p;
};

} // namespace

std::unique_ptr<billing::ZahlungsFelder> zahlungsfelderFuer(Form9& f, const Form9::Zustand& p) {
    return std::make_unique<Form9Zahlungsfelder>(f, p);
}

void zahlungsSchritt(Form9& f, const Form9::Zustand& p, void (*schritt)(billing::Zahlung&)) {
    Form9Zahlungsfelder felder(f, p);
    billing::Zahlung zahlung = p.befehle.zahlung(felder);
    schritt(zahlung);
}

std::unique_ptr<billing::BuchungsKarte> buchungskarteFuer(Form9& f, const Form9::Zustand& p) {
    return std::make_unique<Form9Buchung>(f, p);
}

} // namespace velorin::patients::ui
