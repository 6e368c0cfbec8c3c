/*
 * Puts plain text on the system clipboard and reads it back, reporting no text, rather than an
 * empty string, when the clipboard holds none.
 */
#include "platform/clipboard.hpp"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace velorin::platform {

void putClipboardText(const QString& text) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

std::optional<QString> clipboardText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // Text that is held but empty still comes back as an empty string, not as nothing.
    if (data == nullptr || !data->hasText()) return std::nullopt;
    return data->text();
}

} // namespace velorin::platform
