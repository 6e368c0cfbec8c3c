// What both record-card pages make and handle alike: the window's frame and colour, the field
// boxes, the bar buttons, control colours and the keys every page previews.
#pragma once

#include "cards/picker.hpp"
#include "cards/record_card.hpp"
#include "cards/record_photos.hpp"
#include "gui/cards/card_data.hpp"
#include "gui/common/work_window.hpp"
#include "platform/rich_text_field.hpp"
#include "print/record_print.hpp"
#include "store/captions.hpp"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace velorin::cards::ui {

class Feldbearbeitung;
class KartenUmfeld;

// What both pages share: no control box, no minimise or maximise button, not in the task bar;
// the command bar; the close request, which runs the close steps and never destroys the page;
// the resize, which runs the page's rule through the window layout; the click on the window.
class Kartenseite : public QWidget, public gui::Arbeitsfenster, public KartenseitenFenster {
  public:
    Kartenseite(const Kartendaten& daten, gui::Fensterdienste& dienste, KartenUmfeld& umfeld,
                Karte seite, std::uint32_t back);

    // The close steps, carried out by the card's owner.
    void setSchliessen(std::function<void()> schliessen) { schliessen_ = std::move(schliessen); }
    platform::SSCommand* knopf(int k) const { return SSCommand[static_cast<std::size_t>(k)]; }
    // The editing of the page's field boxes.
    Feldbearbeitung& bearbeitung() const { return *bearbeitung_; }
    // The hover bubble: hidden with its state reset, and the hover call of bar button k.
    void NULLSPRECH();
    void hover(int k);
    platform::QtHoverBubble* hoverBlase() const { return hover_; }

  protected:
    // The bar's buttons of this page as designed; the set switch is designed as "&Phyto".
    void leisteBauen();
    // A bar of KNOPF_TEXTE_SEITE1/2: the first button, the print button, the photo button,
    // the set switch and the visibilities of the buttons given by number.
    void leisteSetzen(const store::CommandBar& bar, int druckKnopf, int umschaltKnopf,
                      std::initializer_list<std::pair<int, bool>> sichtbar);
    // The editing of the field boxes (boxen[k] is box k) and the keys the page previews.
    void feldTasten(std::vector<platform::RichTextField*> boxen);
    // The page's bubble box under the bubble's rules; the hover calls of the bar buttons, and the
    // moves over the bubble that hide it.
    void blaseEinrichten(platform::QtSpeechBubble* box);
    // Registers the page with the window layout: its resize rule and its font set.
    void seiteAnmelden(Steuerliste schriftSatz);

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The pointer over the window's background hides the bubble.
    void mouseMoveEvent(QMouseEvent* event) override;

    Kartendaten d;
    KartenUmfeld& umfeld;
    Karte seite;
    std::array<platform::SSCommand*, 15> SSCommand{};

  private:
    std::function<void()> schliessen_;
    Feldbearbeitung* bearbeitung_ = nullptr;
    platform::QtHoverBubble* hover_ = nullptr;
};

// Field box k ("RichTextBox(k)") of a card with its maximum length; a right click on it leaves
// the focus where it is.
platform::RichTextField* feldBox(QWidget* parent, int k, platform::RichTextField::Kind kind,
                                 int maxLength);

// A bar button at the top of the page: its place from the left (twips), 1200 x 315, the photo
// button 1185 wide.
platform::SSCommand* barKnopf(QWidget* parent, const char* name, const char* caption, int left);

// "Kopieren" and "Einfügen" of a card's popup menu mBearbeit on its long-text box: the copy
// rule of the card, the platform's clipboard; a paste without text on the clipboard changes
// nothing.
void bearbeitMenue(platform::PopupMenu* menu, const QString& einfuegen,
                   platform::RichTextField* langtext, Karte karte);

// A card's picture box as the photo button shows photos in it; nullsprech hides the card's
// bubble.
class Bildanzeige : public Fotoanzeige {
  public:
    Bildanzeige(platform::PictureBox* bild, std::function<void()> nullsprech)
        : bild_(bild), nullsprech_(std::move(nullsprech)) {}
    bool zeigen(const std::string& pfad) override;
    bool sichtbar() const override;
    void verbergen() override;
    void NULLSPRECH() override { nullsprech_(); }

  private:
    platform::PictureBox* bild_;
    std::function<void()> nullsprech_;
};

// The photo button's text colour for a name: teal when a photo file of it can be read as a
// picture, else black.
std::uint32_t fotoKnopfFarbe(const store::Database& db, const std::string& name);

// The print command of a card: the abort flag cleared; while busy a beep and nothing else
// (false). Else the card's bubble hidden, then the record of that card printed after the
// printer choice, in its own kind's layout, under the program title, with the complex test of
// the last recipe read; true, printed or cancelled, and the card's box 1 takes the focus.
bool datensatzDrucken(const Satzdaten& d, gui::Fensterdienste& dienste, Karte karte,
                      print::DatensatzdruckWerte werte, const std::function<void()>& nullsprech);

// Back and text colour of a text box or of a rich-text field.
void feldFarbe(QWidget* w, std::uint32_t back, std::uint32_t fore);

} // namespace velorin::cards::ui
