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

// The file of the data folder that keeps the folder of the last PDF file written.
inline constexpr const char* kPdfOrdnerDatei = "PDFORDNER.DEF";

class Form11 : public QDialog, public gui::Arbeitsfenster, public print::PrinterChoice {
    Q_OBJECT
  public:
    // Made hidden with the program's windows; registers with the window layout (F3, the
    // resize rule, its font set).
    Form11(const settings::Options& options, gui::Fensterdienste& dienste);

    // Shows the window application-modal and returns the user's answer. A confirmed PDF row
    // asks for the file, proposing dateiName in the folder last used, answers with no row, so
    // the printer stays, and hands the file name to the PDF target.
    ChoiceAnswer choose(const std::string& deviceLine, const std::vector<std::string>& rows,
                        const std::string& dateiName) override;

    // Where the output goes after a confirmed choice: a PDF file name, or nothing for the
    // printer.
    void setPdfZiel(std::function<void(std::optional<std::string>)> ziel) {
        pdfZiel_ = std::move(ziel);
    }
    // A PDF file was written whole: its folder is where the next file dialog starts, also
    // after a restart when a folder file is set.
    void pdfGeschrieben(const QString& datei);
    // The file that keeps the folder last used across runs (one line, UTF-8), asked for its
    // path at each use. Without it the folder is kept for this run only.
    void setPdfOrdnerDatei(std::function<QString()> datei) { ordnerDatei_ = std::move(datei); }
    // Asks for the PDF file name, starting from the suggested one; empty when cancelled.
    // By default a save dialog. A file that exists is replaced only when the user answers
    // "Ja" to the question kUeberschreibenFrage, and a name that is a link (leading to a file
    // or not) is written only at the file it leads to after "Ja" to kLinkFrage or kLinkNeuFrage;
    // "Nein" asks for the file again.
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
    // The question before an existing file is replaced; %1 is the file's path.
    static const char* const kUeberschreibenFrage;
    // The questions before a file is written through a link, %1 the link, %2 the file it leads
    // to (which "Ja" writes); the first where that file is there, the second where it is not.
    static const char* const kLinkFrage;
    static const char* const kLinkNeuFrage;
    // The notice for a link that leads to no file (a circle); the file choice comes again.
    static const char* const kLinkOhneZiel;

    // Ends the choice with its answer by hiding it: QDialog's own end closes the window, which
    // destroys its native window, so that every choice would wait on one made anew.
    void done(int ergebnis) override;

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
    // Where the file dialog starts: the folder last used, else the home folder.
    QString startOrdner() const;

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
    std::function<QString()> ordnerDatei_;
    std::string dateiName_ = "Velorin.pdf";
    int druckerZahl_ = 0;
    bool pdfAktuell_ = false;
    ChoiceAnswer antwort_;
    Dialoganzeige anzeige_;
};

} // namespace velorin::print::ui
