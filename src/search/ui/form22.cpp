/*
 * Builds the keyword popup Form22: a tool window holding one read-only, bold, dark-blue text box
 * that the symptom lists fill. Sizes are handled as outer sizes in twips. aussenGroesse reads
 * them, and aussenGroesseSetzen writes them after taking off the frame's thickness. On each
 * resize, groessenSchrittAnwenden lets groessenSchritt decide from the current size, the standard
 * size and USER_FORM22 whether a new width or height is applied. F3 restores the standard size,
 * and a left-button release hides the window.
 */
#include "search/ui/form22.hpp"

#include "platform/design_units.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace velorin::search::ui {

QSizeF aussenGroesse(const QWidget* fenster) {
    const QRect aussen = fenster->frameGeometry();
    return {platform::pixelsToTwips(aussen.width(), fenster->logicalDpiX()),
            platform::pixelsToTwips(aussen.height(), fenster->logicalDpiY())};
}

void aussenGroesseSetzen(QWidget* fenster, double breite, double hoehe) {
    // The frame's extra size in pixels: with a frame geometry of 216x139 and a client size of
    // 200x100 it is 16x39, which is then taken off the target.
    const QSize rahmen = fenster->frameGeometry().size() - fenster->size();
    fenster->resize(platform::twipsToPixels(breite, fenster->logicalDpiX()) - rahmen.width(),
                    platform::twipsToPixels(hoehe, fenster->logicalDpiY()) - rahmen.height());
}

Groessenschritt groessenSchrittAnwenden(QWidget* fenster, double standardBreite,
                                        double standardHoehe, UserGroesse& user) {
    // A minimised or maximised window counts as not normal, which groessenSchritt receives.
    const bool normal = !(fenster->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    const QSizeF groesse = aussenGroesse(fenster);
    const Groessenschritt schritt = groessenSchritt(normal, groesse.width(), groesse.height(),
                                                    standardBreite, standardHoehe, user);
    // Only a dimension that the step supplies changes; the other keeps the current outer size.
    if (schritt.breite || schritt.hoehe)
        aussenGroesseSetzen(fenster, schritt.breite.value_or(groesse.width()),
                            schritt.hoehe.value_or(groesse.height()));
    return schritt;
}

Form22::Form22() {
    setObjectName("Form22");
    // No control box, no minimise or maximise button, not in the task bar; it opens without
    // taking the focus from the symptom list.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle("Velorin INFO");

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    // Locked and disabled: a click goes through to the window, which hides.
    Text1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // a whole entry fits
    QFont schrift("Arial", 12);
    schrift.setBold(true);
    Text1->setFont(schrift);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, platform::colorFromBgr(0xFFFFFF));
    palette.setColor(QPalette::Text, platform::colorFromBgr(0x400000)); // dark blue
    Text1->setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text1);

    // The size is set last, after the layout holds Text1.
    standardGroesse();
}

void Form22::setText(const std::string& text) {
    // CR LF pairs become single line breaks, so the empty line that SYMPTOM_ANALYSE puts in shows
    // as exactly one empty line.
    Text1->setPlainText(QString::fromStdString(text).replace("\r\n", "\n"));
}

QString Form22::text() const {
    return Text1->toPlainText();
}

void Form22::standardGroesse() {
    aussenGroesseSetzen(this, STANDARD_BREITE_FORM22, STANDARD_HOEHE_FORM22);
}

void Form22::resizeEvent(QResizeEvent* event) {
    // The base handler runs first; the size step then reads the geometry that has just been
    // applied.
    QWidget::resizeEvent(event);
    groessenSchrittAnwenden(this, STANDARD_BREITE_FORM22, STANDARD_HOEHE_FORM22, USER_FORM22);
}

void Form22::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F3) {
        standardGroesse();
        return;
    }
    // Every key other than F3 takes the usual widget handling.
    QWidget::keyPressEvent(event);
}

void Form22::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // Only the left button hides the window; other buttons leave it open.
    if (event->button() == Qt::LeftButton) hide();
}

} // namespace velorin::search::ui
