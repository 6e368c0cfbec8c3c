// Form11: the printer choice. Shows the device that will print and one row per printer, with
// the row "PDF-Datei" last; OK takes the clicked row, cancel or closing keeps the printer.
#pragma once

#include "gui/common/work_window.hpp"
#include "print/common_dialog.hpp"
#include "print/print_run.hpp"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QListWidget;
class QLineEdit;

namespace velorin::print::ui {

class Form11 : public QDialog, public gui::Arbeitsfenster, public print::PrinterChoice {
    Q_OBJECT
  public:
    // Made hidden with the program's windows; registers with the window layout (F3, the
    // resize rule, its font set).
    Form11(const settings::Options& options, gui::Fensterdienste& dienste);

    // Shows the window application-modal and returns the user's answer. A confirmed PDF row
    // answers with no row, so the printer stays, and hands the file name to the PDF target.
    ChoiceAnswer choose(const std::string& deviceLine,
                        const std::vector<std::string>& rows) override;

    // Where the output goes after a confirmed choice: a PDF file name, or nothing for the
    // printer.
    void setPdfZiel(std::function<void(std::optional<std::string>)> ziel) {
        pdfZiel_ = std::move(ziel);
    }
    // A PDF file was written whole: its folder is where the next file dialog starts.
    void pdfGeschrieben(const QString& datei);
    // Asks for the PDF file name, starting from the suggested one; empty when cancelled.
    // By default a save dialog that asks before replacing a file.
    void setDateiFrage(std::function<QString(const QString& vorschlag)> frage) {
        dateiFrage_ = std::move(frage);
    }

    // CommonDialog1, the colour and font dialogs the letterhead editors share: its values and
    // the dialogs shown on them, QColorDialog and QFontDialog unless a test puts its own. The
    // dialogs are one object for the window's life, whichever shows them.
    print::CommonDialog CommonDialog1;
    print::CommonDialogAnzeige& commonDialogAnzeige() { return anzeige_; }
    void setCommonDialogAnzeige(print::CommonDialogAnzeige* anzeige) { anzeige_.ersatz = anzeige; }

    static const QString kPdfZeile;
    static const QString kKeinDrucker;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The status line's text for the mouse over a control; the free area and Label1 empty it.
    void hover(QObject* watched);
    void zeileGeklickt();
    void ok();
    void abbrechen();
    QString dateiFragen();

    // The dialogs a test put in, else Qt's.
    struct Dialoganzeige : print::CommonDialogAnzeige {
        print::CommonDialogAnzeige* ersatz = nullptr;
        print::CommonDialogAnzeige& gewaehlt();
        void ShowColor(print::CommonDialog& dialog) override { gewaehlt().ShowColor(dialog); }
        void ShowFont(print::CommonDialog& dialog) override { gewaehlt().ShowFont(dialog); }
    };

    const settings::Options& options;
    platform::Label* Label1;
    QLineEdit* Text1;
    QListWidget* List1;
    platform::SSCommand* SSCommand1;
    platform::SSCommand* SSCommand2;

    std::function<void(std::optional<std::string>)> pdfZiel_;
    std::function<QString(const QString&)> dateiFrage_;
    QString letzterPdfOrdner_;
    int druckerZahl_ = 0;
    bool pdfAktuell_ = false;
    ChoiceAnswer antwort_;
    Dialoganzeige anzeige_;
};

} // namespace velorin::print::ui
