// The system clipboard for plain text only.
#pragma once

#include <QString>

#include <optional>

namespace velorin::platform {

// Empties the clipboard, then puts the text on it as plain text.
void putClipboardText(const QString& text);

// The clipboard's plain text; nothing when it holds no text (empty, or only a picture).
std::optional<QString> clipboardText();

} // namespace velorin::platform
