// Form7: the symptom-list window beside the search screen. Its two keyword lists with a check
// box per entry, List1 the indications and List2 the symptoms (search texts), in the list
// order; Text1 shows the current entry; Command1 takes it into the search screen's focused
// term box. The keyword loaders fill the lists through it.
#pragma once

#include "gui/common/work_window.hpp"
#include "search/keyword_files.hpp"
#include "search/symptom_lists.hpp"

#include <QListWidget>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QLineEdit;

namespace velorin::app {
class Suchbefehle;
}

namespace velorin::search::ui {

class Form22;

// A keyword list with a check box per entry. A left click on an entry's check box makes it the
// current entry too, as a click on its text does. The list reports a released mouse button and
// a released Space once it has handled them, so marks set by them are counted.
class Stichwortliste : public QListWidget {
    Q_OBJECT
  public:
    explicit Stichwortliste(QWidget* parent) : QListWidget(parent) {}

  signals:
    void losgelassen();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

class Form7 : public QWidget,
              public gui::Arbeitsfenster,
              public StichwortlistenFenster,
              public SymptomlistenFenster {
    Q_OBJECT
  public:
    // suchmaske: the search screen beside it, which the lists drive; befehle makes the
    // lists' rules.
    Form7(app::Suchbefehle& befehle, gui::Fensterdienste& dienste, Form22& popup,
          SuchmaskenFenster& suchmaske);

    // The window's rules; the search screen reads and clears the marks through them.
    SymptomLists& listen() { return listen_; }

    // Docks at the search screen's right edge: its top, its height, right beside it.
    void andocken();

    // Steps of the core.
    void LISTE2_FARBEN();             // List2 black on light grey
    void listenZeigen(bool sichtbar); // both lists hidden or shown
    void suchfeldLeeren();            // Text1 emptied
    void SYMPTOMFENSTER_ZEIGEN();     // shown when hidden, with Text1 emptied

    // StichwortlistenFenster: the loaders fill the lists.
    void listeFuellen(Stichwortart art, std::vector<std::string> stichworte) override;
    void repertorisationGrau() override;

    // SymptomlistenFenster.
    std::vector<std::string> markierte(Stichwortart liste) const override;
    std::string aktuellerEintrag(Stichwortart liste) const override;
    void markierungenLoeschen(Stichwortart liste) override;
    std::string text1() const override;
    void setText1(const std::string& text) override;
    void setText1Hinweis(const std::string& text) override;
    void zwischenablage(const std::string& text) override;
    bool popupSichtbar() const override;
    void popupText(const std::string& text, bool zeigen) override;

    Stichwortliste* List1;         // indications
    QLineEdit* Text1;              // the current entry of the list last clicked
    platform::SSCommand* Command1; // "&Begriff in blaues Feld übernehmen"
    Stichwortliste* List2;         // symptoms, search texts

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // The lists disabled while the window springs back to its standard size, and enabled
    // again by the next repaint or a release over the window's free area.
    void listenSperren();
    void listenFreigeben();

    Stichwortliste* liste(Stichwortart art) const;
    // The list a control is or belongs to.
    std::optional<Stichwortart> artVon(QObject* steuer) const;
    void tasteUnten(QObject* watched, const QKeyEvent& key, bool& schlucken);
    // The controls at their design places, scaled with the window.
    void layoutSteuerelemente();
    // The window's resize rule: the layout's, then the search screen follows.
    void groessenRegel();

    Form22& popup;
    SymptomLists listen_;
    std::vector<Stichwortliste*> gesperrt_; // the lists listenSperren disabled
};

} // namespace velorin::search::ui
