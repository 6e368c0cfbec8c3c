// The setup dialog's logic: the tabs of the main window where the user sets the 42 options
// and the family. Every box acts at once on its option; "&Speichern" writes the option file
// of the active family, "&Abbrechen" writes nothing and undoes nothing. The dialog itself
// shows what these functions return and calls them from its events.
#pragma once

#include "settings/settings.hpp"
#include "store/captions.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorin::cards {
class KartenSchritte;
}
namespace velorin::maintenance {
class UpdateFensterSchritte;
}

namespace velorin::app {

class ProgrammSchritte;

struct Program;
struct Verbund;

// A window-system colour &HBBGGRR from its red, green and blue parts.
constexpr std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | g << 8 | b << 16;
}

inline constexpr int kCheckBoxCount = 35;
inline constexpr int kFamilienBox = 28; // Check28: the family, TCM_OPTION

// A check box as designed. A ticked box means 1, an unticked one 0; an inverted box the
// other way round.
struct CheckBoxDesign {
    int number;                              // CheckN
    const char* caption;                     // empty: set by family (SETUP_TEXTE)
    std::uint32_t backColor;                 // &HBBGGRR
    std::int16_t settings::Options::*option; // nullptr for Check28, which shows TCM_OPTION
    bool inverted; // Check24 (RECHNR_FEST) and Check32 (MODALITAETEN_3ZEILEN)
};

// Check1 to Check35 in order; tabs 2 to 6 hold seven each.
extern const std::array<CheckBoxDesign, kCheckBoxCount> kCheckBoxes;
const CheckBoxDesign& checkBox(int number);

// A margin box TextN with its label and frame: left margins in Frame1, top margins in Frame2.
struct MarginBoxDesign {
    int number;               // TextN
    const char* frame;        // "Frame1" or "Frame2"
    int row;                  // 1 to 4 within the frame
    const char* label;        // the label at its left
    const char* labelCaption; // empty: set by family (SETUP_TEXTE)
    float settings::Options::*margin;
    int maxLength; // the longest entry in characters; 0 for unlimited
};

// Text1 to Text8 in order.
extern const std::array<MarginBoxDesign, 8> kMarginBoxes;
const MarginBoxDesign& marginBox(int number);

inline constexpr const char* kFrame1Caption = "LINKER DRUCKRAND  mm ";
inline constexpr const char* kFrame2Caption = "OBERER DRUCKRAND  mm ";

// The value of a margin box's text: its leading number (optional blanks and sign, digits,
// "." as the decimal point), 0 when it begins with none. "7,5" gives 7.
float randWert(std::string_view text);
// A margin as its box shows it: a whole number without decimals, otherwise with "." as the
// decimal point ("10", "7.5", "0.5").
std::string randText(float value);

// Captions and text colours that follow the family and set.
struct BoxText {
    int box;
    std::string caption;
    std::uint32_t foreColor;
};
struct SetupTexte {
    std::string Label4;         // left margin of record prints
    std::string Label9;         // top margin of record and card prints
    std::vector<BoxText> boxes; // Check8, Check21, Check27 to Check35
};
SetupTexte SETUP_TEXTE(store::DbSet set);

// What the dialog shows, by control number; element 0 is unused.
struct SetupAnzeige {
    std::array<std::string, 9> text{};           // Text1 to Text8
    std::array<bool, kCheckBoxCount + 1> tick{}; // Check1 to Check35
    bool check28Enabled = false;
};

// A box a click has set, with its new state.
struct BoxState {
    int box;
    bool ticked;
    bool operator==(const BoxState&) const = default;
};

// The options of the program onto the controls (Setup::SETUP_ANZEIGEN).
SetupAnzeige SETUP_ANZEIGEN(Program& program);

class Setup {
  public:
    Setup(Verbund& verbund, ProgrammSchritte& fenster, cards::KartenSchritte& karten,
          maintenance::UpdateFensterSchritte& update);

    // "&Setup": the tabs replace the start picture, the name languages of the active set are
    // written, the options go onto the controls (the window's setupAnzeigen).
    void oeffnen();

    // The options onto the controls, each box set in ascending order with its click rule, so
    // the pairs of boxes come out consistent whatever the dialog showed before: a file with
    // ZWEITE_SEITE_GRAU 1 and FARB_VARIANTE 0 ends with both 1. Check28 shows the family and
    // switches nothing. The dialog puts the result on its controls without running their
    // events.
    SetupAnzeige SETUP_ANZEIGEN();
    SetupTexte SETUP_TEXTE() const;

    // The user has changed box n to ticked or not, by mouse or keyboard: its option follows at
    // once. Returns the other boxes the click sets, which the dialog shows without treating
    // them as clicks of their own. Check28 runs the family switch (familieGeaendert) and, when
    // that did not happen, returns itself with the family in force. A box whose option
    // re-lays a card mask (13, 14, 26, 27, 29 to 32) offers the card's edits for saving first;
    // when the card keeps them, nothing changes and it returns itself in its state before.
    std::vector<BoxState> klick(int box, bool ticked);

    // The user has changed Check28: when the family differs from the active one, a card's
    // edits are offered for saving, then TCM_OPTION follows, then the family switch, the
    // update window's status and both remembered record numbers 2. TCM_OPTION never changes
    // without the rest of the switch. False when the card kept its edits: nothing switched.
    bool familieGeaendert(bool ticked);

    // The mouse button released over box n, after its click: what the option's change needs
    // re-laid (mask, colours, fonts, sizes). form1Normal: the main window is neither
    // minimised nor maximised. A mask is re-laid only after the card's edits were offered
    // for saving (asked at most once: the click before took the answer); the dialog skips
    // the release of a click that the card kept.
    void mouseUp(int box, bool form1Normal = true);

    // Margin box n's text has changed: its margin takes the text's value.
    void randGeaendert(int box, std::string_view text);
    // Text6 has lost the focus: a top margin of 0 becomes 10; returns the text to show then.
    std::optional<std::string> text6LostFocus();

    // The closing buttons: colours and mask re-laid, and for SET_SPEICHERN the option file of
    // the active family written; then the tabs give way to the start picture again.
    void SET_ABBRECHEN();
    void SET_SPEICHERN();

  private:
    void maskeNeu(std::int16_t dbArt);
    void neuLegen();
    void verbergen();

    Program& p;
    Verbund& v;
    ProgrammSchritte& fenster;
    cards::KartenSchritte& karten;
    maintenance::UpdateFensterSchritte& update;
};

} // namespace velorin::app
