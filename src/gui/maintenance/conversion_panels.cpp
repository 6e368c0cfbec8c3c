/*
 * Runs one conversion panel of Form19. An adapter sends the conversion's display calls to the
 * window: the progress font, the Label2 text and alignment, and the marked format panel. The
 * maintenance commands build a Konvertierung over that adapter. Panel 1 runs the check; panels 2
 * to 5 run the direct conversion of format n - 2.
 */
#include "gui/maintenance/conversion_panels.hpp"

#include "app/maintenance_window_commands.hpp"
#include "gui/maintenance/convert_window.hpp"
#include "maintenance/conversion.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/label.hpp"

namespace velorin::maintenance::ui {

namespace {

class Form19Anzeige : public KonvertierungsAnzeige {
  public:
    explicit Form19Anzeige(Form19& f) : f(f) {}

    void fortschrittSchrift() override {
        f.label(2)->setFont(platform::fixedsys());
        f.label(3)->setFont(platform::fixedsys());
    }
    void label2Text(const std::string& text) override {
        f.label(2)->setText(QString::fromStdString(text));
    }
    void label2Zentriert(bool centred) override {
        f.label(2)->setAlignment(centred ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    void formatMarkieren(AltFormat format) override {
        // Format 0 marks panel 2, so the AltFormat order must match panels 2 to 5. This is the
        // reverse of the n - 2 below.
        f.formatMarkieren(2 + static_cast<int>(format));
    }

  private:
    Form19& f;
};

} // namespace

void konvertierungsPanel(Form19& fenster, app::Wartungsbefehle& befehle, int n) {
    // The adapter is destroyed when this function returns, together with the Konvertierung built
    // over it.
    Form19Anzeige anzeige(fenster);
    Konvertierung k = befehle.konvertierung(anzeige);
    if (n == 1) {
        k.PRUEFEN();
    } else {
        // Example: n 3 gives format 1, and formatMarkieren later marks it back as panel 3.
        k.direkt(static_cast<AltFormat>(n - 2));
    }
}

} // namespace velorin::maintenance::ui
