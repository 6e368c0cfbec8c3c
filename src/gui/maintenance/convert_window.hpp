// Form19: the convert-and-update window. Converts older database formats, swaps current and
// delivered databases, merges update records, shows and resets the update status and switches
// the set of the active family. Its 3-D panels act on the release of any mouse button; the
// keyboard activates nothing but the window's keys.
#pragma once

#include "app/family.hpp"
#include "gui/common/work_window.hpp"
#include "maintenance/update_display.hpp"
#include "maintenance/update_merge.hpp"
#include "store/common.hpp"

#include <QWidget>

#include <array>
#include <cstdint>
#include <span>

class QGroupBox;
class QLineEdit;

namespace velorin::app {
class Wartungsbefehle;
}

namespace velorin::maintenance::ui {

class KonvertierUmfeld;

class Form19 : public QWidget,
               public gui::Arbeitsfenster,
               public UpdateLines,
               public store::BusyPointer {
    Q_OBJECT
  public:
    // The program's state the window shows, and the maintenance folder's commands, which
    // run its jobs and set its modes.
    struct Zustand {
        const store::Common& common;
        const store::Database& db;
        const UpdateStatus& updStatus;
        const UpdateWindowState& wartung; // the update modes, the conversion's progress
        const settings::Options& options;
        app::Wartungsbefehle& befehle;
    };

    // Made as designed and hidden; registers with the window layout. The update and swap
    // procedures hand their steps to update (the folder's UpdateSchrittAusfuehrer, which shows
    // them here).
    Form19(Zustand zustand, gui::Fensterdienste& dienste, UpdateFensterSchritte& update,
           KonvertierUmfeld& umfeld);
    ~Form19() override;

    // "&Convert": shown in supplement mode with the query on, the set panels for the active
    // side, DB_ART 0. Nothing happens when it is already shown.
    void oeffnen();

    // The steps the core hands to the window.
    void STATUS_UPD();
    void AYUR_GRUEN();
    void TCM_GRUEN();
    // store::BusyPointer: the window's own hourglass while a job runs.
    void setBusy(bool an) override;
    // The captions of the active set.
    void familieBeschriften(const app::UpdateWindowCaptions& c);
    // The reading and writing lines of the merge and the export.
    void jobSchrift() override;
    void leseZeile(const std::string& text) override;
    void schreibZeile(const std::string& text) override;
    void leseZeileZentriert(bool zentriert) override;
    // DATZ1_GRUEN .. DAT01_GRUEN: SSPanel n (2 .. 5) marked as the chosen old format.
    void formatMarkieren(int n) { gruppeMarkieren(2, n); }

    // The actions, as a mouse release over the control runs them.
    void panelLosgelassen(int n); // SSPanel1 .. SSPanel18
    void knopfLosgelassen(int n); // SSCommand1 .. SSCommand4
    void abbrechen();             // "&Abbrechen", and a close request; asks the card first
    void taste(int key, Qt::KeyboardModifiers modifiers);

    platform::SSPanel* panel(int n) const { return SSPanel[static_cast<std::size_t>(n)]; }
    platform::SSCommand* knopf(int n) const { return SSCommand[static_cast<std::size_t>(n)]; }
    QLineEdit* feld(int n) const { return Text[static_cast<std::size_t>(n)]; }
    platform::Label* label(int n) const;
    platform::SSFrame* ssFrame(int n) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  public:
    // Where a panel or command of the tables in the window's source lies, and what it is.
    enum class Ort { Form, InFrame1, InFrame2, InSSFrame1, InSSFrame3 };
    struct Platz {
        double left, top, width, height;
    };
    struct Steuer {
        int nr;
        const char* caption;
        Ort ort;
        double groesse; // MS Sans Serif, in points
        bool fett;
        std::uint32_t vorn, hinten;
        Platz platz;
    };

  private:
    // The controls in their design order (the tab and stacking order), then joined to the
    // window's steps.
    void bauen();
    QWidget* ort(Ort o);
    platform::SSFrame* ssFrameBauen(int n, const QString& caption, double groesse,
                                    std::uint32_t vorn, Platz platz);
    // einpassen: each caption fitted to one line.
    void tafelnBauen(std::span<const Steuer> tafeln, bool einpassen = false);
    void knoepfeBauen(std::span<const Steuer> knoepfe);
    void verbinden();
    void hover(QObject* watched);
    void hinweis(const QString& text, std::uint32_t farbe);
    void schalterFarbe(platform::SSPanel* panel, bool an);
    void UPD00_GRUEN();
    void UPD01_GRUEN();
    void rahmenText();
    void tauschMarkieren(int n) { gruppeMarkieren(6, n); }
    // SSPanel n marked as the chosen one of the four panels from the first on.
    void gruppeMarkieren(int erstes, int n);
    // DATV1_UPD_GRUEN .. DATV4_UPD_GRUEN: update panel n (10 .. 13) chosen.
    void DATV_UPD_GRUEN(int n);
    // Steps 1 to 4 of a release: false when a job runs (beep) or the panel is not ours. A
    // dateijob, which changes a kind's files or DB_ART, first offers the card's edits for
    // saving: false when the card keeps them. On true the caller holds the busy flag
    // (store::BusyHold) while its job runs.
    bool beginnen(platform::ThreeDControl* control, bool dateijob);

    Zustand z;
    UpdateFensterSchritte& updateSchritte;
    KonvertierUmfeld& umfeld;
    platform::Label* Label1 = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Label* Label3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    platform::SSFrame* SSFrame1 = nullptr;
    platform::SSFrame* SSFrame2 = nullptr;
    platform::SSFrame* SSFrame3 = nullptr;
    std::array<platform::SSPanel*, 19> SSPanel{};
    std::array<platform::SSCommand*, 5> SSCommand{};
    std::array<QLineEdit*, 19> Text{};
};

} // namespace velorin::maintenance::ui
