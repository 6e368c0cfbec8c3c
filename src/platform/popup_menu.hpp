// A menu that shows only as a popup at the mouse (a designed menu that is not in a menu bar).
// Its entries carry their designer names; the window sets their captions and enabled states,
// before it opens the menu or in aboutToShow(), which comes each time the menu opens, before
// the entries show.
#pragma once

#include <QMenu>
#include <QString>

class QAction;

namespace velorin::platform {

class PopupMenu : public QMenu {
    Q_OBJECT
  public:
    // name: the designer name; caption: "&" marks the accelerator letter.
    PopupMenu(const QString& name, const QString& caption, QWidget* parent = nullptr);

    QAction* addEntry(const QString& name, const QString& caption = {});
    PopupMenu* addSubmenu(const QString& name, const QString& caption = {});
    // An entry or submenu entry of this menu or of its submenus, by designer name; nullptr
    // when there is none.
    QAction* entry(const QString& name) const;

    // Opens the menu at the mouse pointer and returns when it closes, after the chosen
    // entry's triggered(); the chosen entry, or nullptr when the menu was closed without one.
    QAction* popupAtMouse();
};

} // namespace velorin::platform
