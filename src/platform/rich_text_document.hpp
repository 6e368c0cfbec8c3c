// The one converter between the RTF layer's document and Qt's text document: the rich-text
// field loads and reads back its content through it, the printer service lays out rich-text
// blocks with it. Paragraph lengths (indents, spacing, line spacing) and tab stops are twips,
// laid out at their true size on the device the document is laid out for: the screen in the
// editors (96 pixels per inch), the printer's own resolution on a printer.
#pragma once

#include "store/rtf.hpp"

#include <vector>

class QTextDocument;

namespace velorin::platform {

// The layout pixels per inch of the screen, which the editors show their texts at.
inline constexpr double kScreenPixelsPerInch = 96;
// The distance of the default tab stops: half an inch, in twips.
inline constexpr int kDefaultTabTwips = 720;

// Fills the empty document doc with the rich text for a device of pixelsPerInch.
void fillTextDocument(QTextDocument& doc, const store::RtfDocument& document,
                      double pixelsPerInch = kScreenPixelsPerInch);

// The content of doc, filled for a device of pixelsPerInch, as the RTF layer's document: one
// paragraph per block, one run per fragment; properties a fragment does not set come from the
// document's default font. Black is the automatic colour. A font named in known keeps that
// entry's family and charset.
store::RtfDocument rtfFromTextDocument(const QTextDocument& doc,
                                       const std::vector<store::RtfFont>& known = {},
                                       double pixelsPerInch = kScreenPixelsPerInch);

} // namespace velorin::platform
