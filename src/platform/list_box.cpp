#include "platform/list_box.hpp"

#include <QPointer>

namespace velorin::platform {

ListBox::ListBox(QWidget* parent) : KeyControl<QListWidget>(parent) {
    connect(this, &QListWidget::itemClicked, this, &ListBox::click);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const QPointer<ListBox> alive(this);
    const int vorher = currentRow();
    KeyControl<QListWidget>::keyPressEvent(event);
    if (!alive) return;
    if (currentRow() >= 0 && currentRow() != vorher) emit click(currentItem());
}

} // namespace velorin::platform
