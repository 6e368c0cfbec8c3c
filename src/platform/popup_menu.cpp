/*
 * Builds popup menus whose entries and submenus carry object names. This lets entry() find any of
 * them through the child tree, and the menu opens modally at the mouse.
 */
#include "platform/popup_menu.hpp"

#include <QAction>
#include <QCursor>

namespace velorin::platform {

PopupMenu::PopupMenu(const QString& name, const QString& caption, QWidget* parent)
    : QMenu(caption, parent) {
    setObjectName(name);
    // The submenu's own entry action takes the same name, so entry() on the parent menu finds the
    // submenu entry too.
    menuAction()->setObjectName(name);
}

QAction* PopupMenu::addEntry(const QString& name, const QString& caption) {
    QAction* action = addAction(caption);
    action->setObjectName(name);
    return action;
}

PopupMenu* PopupMenu::addSubmenu(const QString& name, const QString& caption) {
    auto* submenu = new PopupMenu(name, caption, this);
    addMenu(submenu);
    return submenu;
}

QAction* PopupMenu::entry(const QString& name) const {
    // findChild searches recursively, which reaches entries of submenus; when names repeat, only
    // one match is returned.
    return findChild<QAction*>(name);
}

QAction* PopupMenu::popupAtMouse() {
    return exec(QCursor::pos());
}

} // namespace velorin::platform
