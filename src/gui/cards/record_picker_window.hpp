// Form2: the record picker. The entry Text1 for a name, the sorted list List1 of every name of
// the current database, "&Öffnen", "&Abbrechen", the name-language button Command3 and the set
// switch Command4 on the panel Label2, and the status line Label1.
#pragma once

#include "cards/hover_texts.hpp"
#include "cards/picker.hpp"
#include "gui/cards/card_data.hpp"
#include "gui/common/work_window.hpp"
#include "platform/key_control.hpp"
#include "store/captions.hpp"
#include "store/card_view.hpp"

#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velorin::cards::ui {

class KartenSchrittAusfuehrer;
class KartenUmfeld;

class Form2 : public QWidget, public gui::Arbeitsfenster, public PickerFenster {
    Q_OBJECT
  public:
    // Made hidden with the program's windows; registers with the window layout (its font set,
    // F3, the resize rule).
    Form2(const Satzdaten& daten, gui::Fensterdienste& dienste,
          KartenSchrittAusfuehrer& kartenSchritte, KartenUmfeld& umfeld);
    ~Form2() override;

    // The load step: the entry emptied.
    void Form_Load();

    // PickerFenster, as the record store fills it: the list holds these names (Windows-1252, as the
    // name index has them), in the list order.
    void setNameList(const std::vector<std::string>& names) override;

    // Steps of the core.
    void titelSetzen(const std::string& caption);      // the kind's name
    void zeigen();                                     // shown with the entry emptied and focused
    void namensfeld();                                 // the entry focused and emptied
    void knoepfe(const store::PickerButtons& knoepfe); // language button and set switch
    void umschaltKnopf(const std::string& caption);    // the set switch's caption
    void farbschema();                                 // its rows of the colour scheme
    void eintragLeeren();

    // The list's names as shown, in their order.
    QStringList namen() const;
    // The three cards' bubbles hidden where shown, their state kept.
    void NULLSPRECH_F3();

    platform::Label* Label1; // the status and hint line
    platform::KeyControl<QLineEdit>* Text1;
    platform::KeyControl<QListWidget>* List1;
    platform::SSCommand* Command1; // "&Öffnen"
    platform::SSCommand* Command2; // "&Abbrechen"
    platform::SSCommand* Command3; // name language
    platform::SSCommand* Command4; // set switch
    platform::Label* Label2;       // the panel behind the buttons

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void steuerelementeBauen();
    void verbinden();
    // The status line over a control (the cards' bubbles hidden first but over Command4), and
    // emptied over the background and the panel.
    void statuszeile(Pickersteuer steuer);
    void statuszeileLeeren();
    Picker picker();
    void Form_KeyDown(int& keyCode);
    void Command4_Click();
    // The name of a list line as the index holds it.
    static std::string zeile(const QListWidgetItem* item);

    // PickerFenster, as the picker's rules read and set it.
    std::string eintrag() const override;
    void setEintrag(const std::string& cp1252) override;
    void eintragFokus() override;
    void setLabel1(const std::string& text) override;
    void setCommand3(const std::string& caption) override;
    void verbergen() override;
    bool karteSichtbar(Karte karte) const override;
    void karteFokus(Karte karte) override;
    void FOTO_AUS_FORM18() override;

    Satzdaten d;
    KartenSchrittAusfuehrer& kartenSchritte; // also what it asks of the cards
    KartenUmfeld& umfeld;
    // What a mouse move over a control (or the background) does to the status line.
    std::map<QWidget*, std::function<void()>> hoverSchritte_;
};

} // namespace velorin::cards::ui
