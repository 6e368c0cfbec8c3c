#include "platform/list_box.hpp"

#include "platform/cp1252_text.hpp"

#include <QPointer>

namespace velorin::platform {

ListBox::ListBox(QWidget* parent) : KeyControl<QListWidget>(parent) {
    connect(this, &QListWidget::itemClicked, this, &ListBox::click);
}

void ListBox::setEntries(const std::vector<std::string>& entries) {
    clear();
    for (const std::string& e : entries)
        addItem(fromCp1252(e));
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const QPointer<ListBox> alive(this);
    const int vorher = currentRow();
    KeyControl<QListWidget>::keyPressEvent(event);
    if (!alive) return;
    if (currentRow() >= 0 && currentRow() != vorher) emit click(currentItem());
}

} // namespace velorin::platform
