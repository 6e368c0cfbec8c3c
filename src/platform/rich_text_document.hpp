// The one converter between the RTF layer's document and Qt's text document: the rich-text
// field loads and reads back its content through it, the printer service lays out rich-text
// blocks with it. Paragraph lengths are twips, which the text layout takes as pixels at 96
// per inch and scales to its device.
#pragma once

#include "store/rtf.hpp"

#include <vector>

class QTextDocument;

namespace velorin::platform {

// Fills the empty document doc with the rich text.
void fillTextDocument(QTextDocument& doc, const store::RtfDocument& document);

// The content of doc as the RTF layer's document: one paragraph per block, one run per
// fragment; properties a fragment does not set come from the document's default font. Black
// is the automatic colour. A font named in known keeps that entry's family and charset.
store::RtfDocument rtfFromTextDocument(const QTextDocument& doc,
                                       const std::vector<store::RtfFont>& known = {});

} // namespace velorin::platform
