// What both record-card pages make and handle alike: the window's frame and colour, the field
// boxes, the bar buttons, control colours and the keys every page previews.
#pragma once

#include "cards/record_card.hpp"
#include "platform/rich_text_field.hpp"
#include "store/captions.hpp"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace velorin::app {
struct Program;
}
namespace velorin::app::ui {
class Windows;
}
namespace velorin::store {
struct Common;
}
namespace velorin::platform {
class SSCommand;
class SpeechBubble;
} // namespace velorin::platform

namespace velorin::cards::ui {

class Feldbearbeitung;
class Kartenhilfe;

// What both pages share: no control box, no minimise or maximise button, not in the task bar;
// the command bar; the close request, which runs the close steps and never destroys the page;
// the resize, which runs the page's rule through the window layout; the click on the window.
class Kartenseite : public QWidget, public CardPage {
  public:
    Kartenseite(app::Program& program, app::ui::Windows& windows, Seite seite, std::uint32_t back);

    // The close steps, carried out by the card's owner.
    void setSchliessen(std::function<void()> schliessen) { schliessen_ = std::move(schliessen); }
    platform::SSCommand* knopf(int k) const { return SSCommand[static_cast<std::size_t>(k)]; }
    // The editing of the page's field boxes.
    Feldbearbeitung& bearbeitung() const { return *bearbeitung_; }
    // The page's hover bubble with the texts of its bar.
    Kartenhilfe& hilfe() const { return *hilfe_; }

  protected:
    // The bar's buttons of this page as designed; the set switch is designed as "&Phyto". Their
    // hover texts show in the page's bubble.
    void leisteBauen(platform::SpeechBubble& blase);
    // A bar of KNOPF_TEXTE_SEITE1/2: the first button, the print button, the photo button,
    // the set switch and the visibilities of the buttons given by number.
    void leisteSetzen(const store::CommandBar& bar, int druckKnopf, int umschaltKnopf,
                      std::initializer_list<std::pair<int, bool>> sichtbar);
    // The editing of the field boxes (boxen[k] is box k) and the keys the page previews.
    void tastenVorschau(std::vector<platform::RichTextField*> boxen);
    // Registers the page with the window layout: its resize rule and its font set.
    void anmelden(std::vector<std::pair<std::string, QWidget*>> schriftSatz);

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    app::Program& p;
    app::ui::Windows& windows;
    Seite seite;
    std::array<platform::SSCommand*, 15> SSCommand{};

  private:
    std::function<void()> schliessen_;
    Feldbearbeitung* bearbeitung_ = nullptr;
    Kartenhilfe* hilfe_ = nullptr;
};

// Field box k ("RichTextBox(k)") with its maximum length.
platform::RichTextField* feldBox(QWidget* parent, int k, platform::RichTextField::Kind kind,
                                 int maxLength);

// A bar button at the top of the page: its place from the left (twips), 1200 x 315, the photo
// button 1185 wide.
platform::SSCommand* barKnopf(QWidget* parent, const char* name, const char* caption, int left);

// Back and text colour of a text box or of a rich-text field.
void feldFarbe(QWidget* w, std::uint32_t back, std::uint32_t fore);

} // namespace velorin::cards::ui
