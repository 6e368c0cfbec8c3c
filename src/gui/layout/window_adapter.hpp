// The program's windows as the window layout sees them, on Qt. Each window registers here when
// it is made: which window it is, the controls the layout places or gives faces, and its resize
// rule. Sizes and places are outer sizes and frame positions in twips at the screen's logical dpi.
#pragma once

#include "layout/window_geometry.hpp"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velorin::layout::ui {

class FensterAdapter : public QObject, public Fensterzugang {
  public:
    // The controls of a window the layout knows by name ("Text1", "RichTextBox(3)"): those of
    // the font set and those it places.
    using Steuerliste = std::vector<std::pair<std::string, QWidget*>>;

    // Registers window n: its resize rule, run by every change of its size or state (empty for
    // none); its controls, the font set's made here in their design face; and the twips per
    // unit of its scale across and down (Form6 counts in characters).
    void anmelden(Fenster n, QWidget* fenster, std::function<void()> groessenRegel,
                  Steuerliste steuer = {}, QSizeF einheit = {1, 1});
    // The window's resize event: runs its rule. Every registered window calls it.
    void groesseGeaendert(Fenster n);

    bool gebaut(Fenster n) const override;
    Zustand zustand(Fenster n) const override;
    float breite(Fenster n) const override;
    float hoehe(Fenster n) const override;
    float left(Fenster n) const override;
    float top(Fenster n) const override;
    void normalZustand(Fenster n) override;
    void setBreite(Fenster n, float twips) override;
    void setHoehe(Fenster n, float twips) override;
    void setLeft(Fenster n, float twips) override;
    void setTop(Fenster n, float twips) override;
    bool plaetzeBekannt() const override;
    std::vector<Rechteck> bildschirme() const override;

    Rechteck steuer(Fenster n, std::string_view name) const override;
    void setSteuer(Fenster n, std::string_view name, const Rechteck& platz) override;

    Schrift schrift(Fenster n, std::string_view steuer) const override;
    void setSchrift(Fenster n, std::string_view steuer, const std::string& name,
                    float groesse) override;
    void setFett(Fenster n, std::string_view steuer, bool fett) override;
    bool sichtbar(Fenster n, std::string_view steuer) const override;

    // The record card and the patient card bring their resize wizards when they are built.
    bool wizardAn(Fenster) const override { return false; }
    void wizardNeuAnordnen(Fenster) override {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A value the layout set, with the pixels it became: while the window keeps those pixels
    // it reports the size set, so that sizes read back as they were given (the resize rule
    // compares them with the standard sizes). A place reports the pixel it stands on, as
    // VELPOS.DEF keeps it: a window placed less than a pixel from the screen's edge is at 0.
    struct Gesetzt {
        float twips = 0;
        int pixel = -1;
    };
    struct Eintrag {
        QPointer<QWidget> fenster;
        std::function<void()> regel;
        std::map<std::string, QPointer<QWidget>, std::less<>> steuer;
        QSizeF einheit{1, 1};
        int regelLaeufe = 0;
        // The window system reports a window's frame once it has shown the window; a size set
        // before that counts the frame as none and is put right when the frame is known.
        bool rahmenBekannt = false;
        bool rahmenNachtragen = false;
        Gesetzt breite, hoehe, left, top;
    };

    const Eintrag* eintrag(Fenster n) const;
    Eintrag* eintrag(Fenster n);
    QWidget* steuerelement(Fenster n, std::string_view name) const;
    // A size or place of window n in twips (across or down), and one set.
    float messen(Fenster n, Gesetzt Eintrag::*wert, int (QRect::*mass)() const, bool quer,
                 bool wieGesetzt) const;
    static int merken(Eintrag& e, Gesetzt Eintrag::*wert, float gesetzt, bool quer);
    // Sets the outer size in pixels and runs the rule when the window system raised no resize
    // event for it (a hidden window gets its event only when it is shown).
    void groesseSetzen(Fenster n, std::optional<int> breite, std::optional<int> hoehe);
    void rahmenPruefen(Eintrag& e);

    std::array<Eintrag, kFensterZahl + 1> eintraege_;
};

} // namespace velorin::layout::ui
