// The list box of the work screens: its click event fires as the classic list box's does,
// for a click on an entry and whenever the keys (arrows, Home, End, Page Up, Page Down, a
// typed letter) move the selection to another entry. A selection the program sets fires
// nothing; a double click stays a double click (itemDoubleClicked).
#pragma once

#include "platform/key_control.hpp"

#include <QListWidget>

#include <string>
#include <vector>

namespace velorin::platform {

class ListBox : public KeyControl<QListWidget> {
    Q_OBJECT
  public:
    explicit ListBox(QWidget* parent = nullptr);

    // Shows these entries (Windows-1252) in their order, none marked, in one step.
    void setEntries(const std::vector<std::string>& entries);

  signals:
    // The list's Click: the entry clicked, or the entry the keys moved to.
    void click(QListWidgetItem* item);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace velorin::platform
