#include "gui/search/keyword_popup_window.hpp"

#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "layout/window_layout.hpp"
#include "platform/cp1252_text.hpp"
#include "platform/design_units.hpp"
#include "store/colours.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace velorin::search::ui {

namespace {

// The inside of the window as designed (twips).
constexpr double kEntwurfBreite = 6720;
constexpr double kEntwurfHoehe = 3690;

} // namespace

Form22::Form22(gui::Fensterdienste& dienste)
    : gui::Arbeitsfenster(*this, dienste, layout::Fenster::Stichwortpopup) {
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
    platform::setFieldColors(Text1, store::kWeiss, 0x400000); // dark blue

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text1);

    // The layout sizes the window; its resize rule is the layout's alone.
    anmelden();
    platform::sizeWindowTwips(this, kEntwurfBreite, kEntwurfHoehe);
}

void Form22::setText(std::string_view cp1252) {
    Text1->setPlainText(platform::fromCp1252(cp1252).replace("\r\n", "\n"));
}

QString Form22::text() const {
    return Text1->toPlainText();
}

void Form22::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    groesseGeaendert();
}

void Form22::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F3) {
        dienste.fensterlayout().TASTE_F3(layout::Fenster::Stichwortpopup);
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form22::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) hide();
}

} // namespace velorin::search::ui
