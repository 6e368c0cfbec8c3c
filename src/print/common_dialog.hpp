// The printer-choice window's common dialog (CommonDialog1), shared by the letterhead and the
// prescription-header editors: the values its colour and font dialogs start from and leave
// behind. A dialog confirmed sets them; a cancelled one leaves them as they were.
#pragma once

#include <cstdint>
#include <string>

namespace velorin::print {

struct CommonDialog {
    std::int32_t Flags = 0;
    std::uint32_t Color = 0; // &HBBGGRR; black until a colour is chosen
    std::string FontName;    // UTF-8; empty until a font is chosen
    float FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontStrikethru = false;
    bool FontUnderline = false;
};

// Shows the dialogs modal on the values (ShowColor, ShowFont).
class CommonDialogAnzeige {
  public:
    virtual ~CommonDialogAnzeige() = default;
    virtual void ShowColor(CommonDialog& dialog) = 0;
    virtual void ShowFont(CommonDialog& dialog) = 0;
};

} // namespace velorin::print
