// Form22: the keyword popup, which shows a symptom entry of the symptom-list window in full in
// a large font. A click into it hides it; F3 gives it its standard size.
#pragma once

#include "search/symptom_lists.hpp"

#include <QWidget>

class QPlainTextEdit;

namespace velorin::search::ui {

// A window's size with its frame, in twips, and a window given such a size.
QSizeF aussenGroesse(const QWidget* fenster);
void aussenGroesseSetzen(QWidget* fenster, double breite, double hoehe);

// Runs a window's resize step on its present size with the frame: a size below the standard is
// put right (which raises the step again), an accepted one is remembered when above the
// standard.
Groessenschritt groessenSchrittAnwenden(QWidget* fenster, double standardBreite,
                                        double standardHoehe, UserGroesse& user);

class Form22 : public QWidget {
    Q_OBJECT
  public:
    Form22();

    // The text shown (UTF-8 lines; CR LF breaks lines).
    void setText(const std::string& text);
    QString text() const;
    // The size it opens at and returns to by F3.
    void standardGroesse();

    UserGroesse USER_FORM22; // remembered width and height

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QPlainTextEdit* Text1;
};

} // namespace velorin::search::ui
