// The list boxes of the work screens: their click event fires as the classic list box's does,
// for a click on an entry and whenever the keys (arrows, Home, End, Page Up, Page Down, a
// typed letter) move the selection to another entry. A selection the program sets fires
// nothing; a double click stays a double click.
#pragma once

#include "platform/key_control.hpp"

#include <QListView>
#include <QListWidget>

#include <string>
#include <vector>

namespace velorin::platform {

// The list box of entries the program puts in as items (itemDoubleClicked for the double
// click).
class ListBox : public KeyControl<QListWidget> {
    Q_OBJECT
  public:
    explicit ListBox(QWidget* parent = nullptr);

  signals:
    // The list's Click: the entry clicked, or the entry the keys moved to.
    void click(QListWidgetItem* item);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The list box of a long list of Windows-1252 texts (the patient list), shown at once at any
// length: the view reads only the rows it draws, and lays out all rows from one row's size
// (uniform item sizes), each as high as the others and as wide as the widest entry, so that it
// scrolls sideways as far as that one needs.
class LongListBox : public KeyControl<QListView> {
    Q_OBJECT
  public:
    explicit LongListBox(QWidget* parent = nullptr);

    // Shows these entries in their order, none marked.
    void setEntries(const std::vector<std::string>& entries);
    int count() const;
    // An entry as the list holds it (Windows-1252), and as it shows it.
    const std::string& entry(int row) const;
    QString text(int row) const;
    // The marked entry (-1 for none), and marking one without firing anything.
    int currentRow() const;
    void setCurrentRow(int row);
    // Where a row stands in the viewport.
    QRect rowRect(int row) const;

  signals:
    // The list's Click: the entry clicked, or the entry the keys moved to.
    void click(int row);
    void doubleClick(int row);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    class Eintraege;
    class ZeileWieDieBreiteste;
    Eintraege* eintraege_;
};

} // namespace velorin::platform
