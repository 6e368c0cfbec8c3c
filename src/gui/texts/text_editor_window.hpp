// Form13 (letterhead), Form16 (prescription header) and Form17 (serial-letter text): one
// editor window in three kinds. Each keeps its stored text in a box the user edits, saves it,
// colours and sets the font of marked text and indents it (Form13, Form16; in Form17 these
// commands only beep), and test-prints it. Loaded hidden with the other windows, reading its
// file then; shown and hidden only.
#pragma once

#include "gui/common/work_window.hpp"
#include "gui/texts/text_window.hpp"
#include "texts/text_editor.hpp"

#include <QWidget>

class QLineEdit;

namespace velorin::print {
struct CommonDialog;
class CommonDialogAnzeige;
} // namespace velorin::print

namespace velorin::texts::ui {

class Texteditorfenster : public QWidget, public gui::Arbeitsfenster, public EditorFenster {
    Q_OBJECT
  public:
    // Made as designed and hidden; registers with the window layout. "&Farbe" and "&Schrift"
    // show the dialogs of anzeige on the common dialog's values, which the editors share.
    Texteditorfenster(TextfensterZustand zustand, gui::Fensterdienste& dienste,
                      print::CommonDialog& dialog, print::CommonDialogAnzeige& anzeige,
                      EditorArt art);

    EditorArt art() const { return art_; }
    // The window the layout sizes: the letterhead, prescription-header or serial-letter editor.
    layout::Fenster fenster() const;

    // The load step: the window's file into the box.
    void Form_Load();
    // "&Briefkopf", "&Rezeptkopf", "&Serienbrieftext": shown when hidden, the box focused.
    void zeigen();
    Texteditor editor();
    // The box's right margin, in pixels for Form17 (TEXT_FORMAT's W).
    double randRechts() const;

    // EditorFenster
    store::RtfDocument dokument() const override;
    void setDokument(const store::RtfDocument& dokument) override;
    std::string text() const override;
    void setText(const std::string& text) override;
    int laenge() const override;
    void markieren(int start, int length) override;
    void setSelColor(std::uint32_t bgr) override;
    void setSelFont(const print::CommonDialog& schrift) override;
    void setSelIndent(std::int16_t millimetres) override;
    void caret(int position) override;
    std::string text1() const override;
    void setText1(const std::string& text) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The window manager's close request acts as "&Abbrechen".
    void closeEvent(QCloseEvent* event) override;

  private:
    void Form_KeyDown(int& keyCode);
    void SSCommand1_Click(); // "&Speichern"
    void SSCommand2_Click(); // "&Abbrechen"
    void SSCommand3_Click(); // "&Farbe"
    void SSCommand4_Click(); // "&Schrift"
    void SSCommand5_Click(); // "&AutoRand"
    void SSCommand6_Click(); // "&RandManuell"
    void SSCommand7_Click(); // "&TestDruck"
    // Form17's switched-off commands: a beep.
    bool abgeschaltet();
    void hover(QObject* watched);

    TextfensterZustand z;
    print::CommonDialog& dialog;
    print::CommonDialogAnzeige& anzeige;
    EditorArt art_;

    platform::Label* Label1;
    platform::SSCommand* SSCommand1;
    platform::SSCommand* SSCommand2;
    platform::SSCommand* SSCommand3;
    platform::SSCommand* SSCommand4;
    platform::SSCommand* SSCommand5;
    platform::SSCommand* SSCommand6;
    platform::SSCommand* SSCommand7;
    QLineEdit* Text1;
    platform::RichTextField* RichTextBox1;
    platform::PopupMenu* mBearbeit;
};

// The editors' current content as the prints take it.
class EditorInhalte : public EditorTexte {
  public:
    EditorInhalte(const Texteditorfenster& briefkopf, const Texteditorfenster& rezeptkopf,
                  const Texteditorfenster& serienbrief)
        : kopf_(briefkopf), rezept_(rezeptkopf), brief_(serienbrief) {}
    store::RtfDocument briefkopf() const override { return kopf_.dokument(); }
    store::RtfDocument rezeptkopf() const override { return rezept_.dokument(); }
    std::string serienbrieftext() const override { return brief_.text(); }
    double serienbriefRand() const override { return brief_.randRechts(); }

  private:
    const Texteditorfenster& kopf_;
    const Texteditorfenster& rezept_;
    const Texteditorfenster& brief_;
};

} // namespace velorin::texts::ui
