#include "gui/app/setup_tabs.hpp"

#include "app/main_window_commands.hpp"
#include "platform/design_units.hpp"
#include "platform/threed_controls.hpp"
#include "store/colours.hpp"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QTabBar>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace velorin::app::ui {

namespace {

// The tabs with their first check box (0: none) and the names of their framed label and
// of their two buttons.
struct Reiter {
    const char* caption;
    int ersteBox;
    const char* grau;
    const char* abbrechen;
    const char* speichern;
};

constexpr Reiter kReiter[] = {
    {"&Format", 0, "", "Command1", "Command2"},
    {"&Optionen 1", 1, "Label8", "Command3", "Command4"},
    {"&Optionen 2", 8, "Label12", "Command5", "Command6"},
    {"&Optionen 3", 15, "Label13", "Command8", "Command7"},
    {"&Optionen 4", 22, "Label14", "Command9", "Command10"},
    {"&Optionen 5", 29, "Label15", "Command11", "Command12"},
};
constexpr int kBoxenJeReiter = 7;

// Places in twips, relative to a tab's page.
constexpr double kSeiteBreite = 7005; // the page inside the tab control's border
constexpr double kBoxBreite = 4290;   // each check box as designed
constexpr double kZeile = 330;        // rows of check boxes, and their height
constexpr double kGrauOben = 150;     // the framed label behind the boxes
constexpr double kGrauRand = 150;     // between its border and the boxes
constexpr double kKnopfOben = 3030;   // the two buttons at the foot of each tab
constexpr double kKnopfRand = 300;
constexpr double kKnopfBreite = 1333;
constexpr double kKnopfHoehe = 337;

// Tab 1: the two margin frames side by side, four rows each.
constexpr double kRahmenLinks[] = {180, 3570};
constexpr double kRahmenOben = 150;
constexpr double kRahmenBreite = 3255;
constexpr double kRahmenHoehe = 2550;
constexpr double kRandZeile1 = 450;
constexpr double kRandZeilenAbstand = 480;
constexpr double kRandLabelLinks = 150;
constexpr double kRandLabelBreite = 2280;
constexpr double kRandBoxLinks = 2505;
constexpr double kRandBoxBreite = 600;

using store::kHellgrau;
using store::kSchwarz;

// A margin box's longest entry, for what the user types; a value the dialog shows is never cut.
class LaengenGrenze : public QValidator {
  public:
    LaengenGrenze(int laenge, QObject* parent) : QValidator(parent), laenge(laenge) {}
    State validate(QString& input, int&) const override {
        return input.size() <= laenge ? Acceptable : Invalid;
    }

  private:
    int laenge;
};

// Less room beside a tab's caption than the desktop style gives, so that six captions fit
// into the designed width.
class SchmaleReiterStil : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int wert = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? std::min(wert, 8) : wert;
    }
};

// The tab row of the dialog: every tab equally wide, filling the row, as the designed control
// shows its six tabs.
class GleicheReiter : public QTabBar {
  public:
    explicit GleicheReiter(QWidget* parent) : QTabBar(parent) {
        auto* stil = new SchmaleReiterStil;
        stil->setParent(this);
        setStyle(stil);
    }

  protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        const int breite = parentWidget()->width();
        if (count() > 0) size.setWidth(breite / count() + (index < breite % count() ? 1 : 0));
        return size;
    }
};

} // namespace

Setup SetupTabs::setup() {
    return befehle.setup(fenster, karten, update);
}

void SetupCheckBox::mouseReleaseEvent(QMouseEvent* event) {
    QCheckBox::mouseReleaseEvent(event);
    emit mouseUp();
}

SetupTabs::SetupTabs(Hauptfensterbefehle& befehle, ProgrammSchritte& fenster,
                     cards::KartenSchritte& karten, maintenance::UpdateFensterSchritte& update,
                     QWidget* parent)
    : QTabWidget(parent), befehle(befehle), fenster(fenster), karten(karten), update(update) {
    setObjectName("SSTab1");
    // Clicks on the tabs are the dialog's, not the main window's.
    setAttribute(Qt::WA_NoMousePropagation);
    QFont schrift("MS Sans Serif");
    schrift.setPointSizeF(8.25);
    setFont(schrift);
    setTabBar(new GleicheReiter(this));
    setUsesScrollButtons(false);
    for (int reiter = 0; reiter < static_cast<int>(std::size(kReiter)); ++reiter)
        seiteBauen(reiter);
    platform::placeTwips(this, 533, 495, 7065, 4185);
    boxenBreiteSetzen();
    hide();
}

void SetupTabs::seiteBauen(int reiter) {
    const Reiter& r = kReiter[reiter];
    auto* seite = new QWidget;
    addTab(seite, QString::fromUtf8(r.caption));

    if (r.ersteBox == 0) {
        randSeiteBauen(seite);
    } else {
        auto* label = new QLabel(seite);
        label->setObjectName(r.grau);
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        platform::setAreaColors(label, kHellgrau, kSchwarz);
        grau[static_cast<std::size_t>(reiter)] = label;
        for (int n = r.ersteBox; n < r.ersteBox + kBoxenJeReiter; ++n) {
            const CheckBoxDesign& design = checkBox(n);
            auto* box = new SetupCheckBox(QString::fromUtf8(design.caption), seite);
            box->setObjectName(QString("Check%1").arg(n));
            box->setAutoFillBackground(true);
            box->setBackgroundRole(QPalette::Window);
            platform::setAreaColors(box, design.backColor, kSchwarz);
            connect(box, &QCheckBox::clicked, this,
                    [this, n](bool ticked) { Check_Click(n, ticked); });
            connect(box, &SetupCheckBox::mouseUp, this, [this, n] { Check_MouseUp(n); });
            Check[static_cast<std::size_t>(n)] = box;
        }
    }

    QFont fett = font();
    fett.setBold(true);
    const std::pair<const char*, bool> knoepfe[] = {{r.abbrechen, false}, {r.speichern, true}};
    for (const auto& [name, speichern] : knoepfe) {
        auto* knopf = new platform::SSCommand(speichern ? "&Speichern" : "&Abbrechen", seite);
        knopf->setObjectName(name);
        knopf->setFont(fett);
        platform::placeTwips(knopf,
                             speichern ? kSeiteBreite - kKnopfRand - kKnopfBreite : kKnopfRand,
                             kKnopfOben, kKnopfBreite, kKnopfHoehe);
        connect(knopf, &platform::SSCommand::clicked, this, [this, speichern = speichern] {
            if (speichern) {
                setup().SET_SPEICHERN();
            } else {
                setup().SET_ABBRECHEN();
            }
        });
    }
}

void SetupTabs::randSeiteBauen(QWidget* seite) {
    QGroupBox* rahmen[2];
    for (int i = 0; i < 2; ++i) {
        rahmen[i] = new QGroupBox(i == 0 ? kFrame1Caption : kFrame2Caption, seite);
        rahmen[i]->setObjectName(QString("Frame%1").arg(i + 1));
        platform::placeTwips(rahmen[i], kRahmenLinks[i], kRahmenOben, kRahmenBreite, kRahmenHoehe);
    }
    for (const MarginBoxDesign& m : kMarginBoxes) {
        QGroupBox* in = rahmen[m.frame == std::string_view("Frame1") ? 0 : 1];
        const double oben = kRandZeile1 + (m.row - 1) * kRandZeilenAbstand;
        auto* label = new QLabel(QString::fromUtf8(m.labelCaption), in);
        label->setObjectName(m.label);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        platform::placeTwips(label, kRandLabelLinks, oben, kRandLabelBreite, kZeile);
        if (m.number == 2) Label4 = label;
        if (m.number == 6) Label9 = label;

        auto* box = new QLineEdit(in);
        box->setObjectName(QString("Text%1").arg(m.number));
        if (m.maxLength > 0) box->setValidator(new LaengenGrenze(m.maxLength, box));
        platform::placeTwips(box, kRandBoxLinks, oben, kRandBoxBreite, kZeile);
        const int n = m.number;
        connect(box, &QLineEdit::textChanged, this,
                [this, n](const QString& text) { setup().randGeaendert(n, text.toStdString()); });
        Text[static_cast<std::size_t>(n)] = box;
    }
    Text[6]->installEventFilter(this);
}

// The boxes as designed, or wider where the desktop's font needs more room for a caption;
// each tab's boxes and their framed label stay centred on the page.
void SetupTabs::boxenBreiteSetzen() {
    int pixel = 0;
    for (int n = 1; n <= kCheckBoxCount; ++n)
        pixel = std::max(pixel, Check[static_cast<std::size_t>(n)]->sizeHint().width());
    const double breite = std::clamp(platform::pixelsToTwips(pixel + 4, logicalDpiX()), kBoxBreite,
                                     kSeiteBreite - 2 * (kKnopfRand + kGrauRand));
    const double grauBreite = breite + 2 * kGrauRand;
    const double grauLinks = (kSeiteBreite - grauBreite) / 2;
    for (int reiter = 1; reiter < static_cast<int>(std::size(kReiter)); ++reiter) {
        platform::placeTwips(grau[static_cast<std::size_t>(reiter)], grauLinks, kGrauOben,
                             grauBreite, kBoxenJeReiter * kZeile + 2 * kGrauRand);
        for (int i = 0; i < kBoxenJeReiter; ++i)
            platform::placeTwips(Check[static_cast<std::size_t>(kReiter[reiter].ersteBox + i)],
                                 grauLinks + kGrauRand, kGrauOben + kGrauRand + i * kZeile, breite,
                                 kZeile);
    }
}

void SetupTabs::texteSetzen(const SetupTexte& texte) {
    Label4->setText(QString::fromUtf8(texte.Label4));
    Label9->setText(QString::fromUtf8(texte.Label9));
    for (const BoxText& b : texte.boxes) {
        QCheckBox* box = Check[static_cast<std::size_t>(b.box)];
        box->setText(QString::fromUtf8(b.caption));
        platform::setAreaColors(box, checkBox(b.box).backColor, b.foreColor);
    }
    boxenBreiteSetzen();
}

void SetupTabs::anzeigen(const SetupAnzeige& anzeige) {
    for (std::size_t n = 1; n < Text.size(); ++n) {
        const QSignalBlocker blocker(Text[n]);
        Text[n]->setText(QString::fromUtf8(anzeige.text[n]));
    }
    for (std::size_t n = 1; n < Check.size(); ++n) {
        const QSignalBlocker blocker(Check[n]);
        Check[n]->setChecked(anzeige.tick[n]);
    }
    Check[kFamilienBox]->setEnabled(anzeige.check28Enabled);
}

void SetupTabs::Check_Click(int box, bool ticked) {
    // The boxes the click sets in turn only show their state; their own events do not run.
    zurueckgewiesen = 0;
    for (const BoxState& s : setup().klick(box, ticked)) {
        QCheckBox* folge = Check[static_cast<std::size_t>(s.box)];
        const QSignalBlocker blocker(folge);
        folge->setChecked(s.ticked);
        if (s.box == box && s.ticked != ticked) zurueckgewiesen = box;
    }
}

void SetupTabs::Check_MouseUp(int box) {
    if (std::exchange(zurueckgewiesen, 0) == box) return;
    const bool normal = !(window()->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
    setup().mouseUp(box, normal);
}

bool SetupTabs::eventFilter(QObject* watched, QEvent* event) {
    // The focus leaving Text6 for another control; not the window losing its activation.
    if (watched == Text[6] && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (const auto text = setup().text6LostFocus()) Text[6]->setText(QString::fromUtf8(*text));
    }
    return QTabWidget::eventFilter(watched, event);
}

} // namespace velorin::app::ui
