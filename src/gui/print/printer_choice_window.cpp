#include "gui/print/printer_choice_window.hpp"

#include "gui/common/window_services.hpp"
#include "gui/layout/window_adapter.hpp"
#include "layout/window_layout.hpp"
#include "platform/design_units.hpp"
#include "platform/font_substitutes.hpp"
#include "platform/label.hpp"
#include "platform/list_box.hpp"
#include "platform/message_box.hpp"
#include "platform/proportional_resize.hpp"
#include "platform/threed_controls.hpp"
#include "settings/settings.hpp"
#include "store/error.hpp"
#include "store/files.hpp"
#include "store/services.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

namespace velorin::print::ui {

const QString Form11::kPdfZeile = QStringLiteral("PDF-Datei");
const QString Form11::kKeinDrucker =
    QStringLiteral("Kein Drucker eingerichtet - die Ausgabe geht in eine PDF-Datei");
const char* const Form11::kUeberschreibenFrage =
    "Die Datei %1 ist schon vorhanden.\r\nSoll sie ersetzt werden?";
const char* const Form11::kLinkFrage =
    "Die Datei %1 ist eine Verknüpfung auf %2.\r\nSoll %2 ersetzt werden?";
const char* const Form11::kLinkNeuFrage =
    "Die Datei %1 ist eine Verknüpfung auf %2, die es nicht gibt.\r\nSoll %2 angelegt werden?";
const char* const Form11::kLinkOhneZiel =
    "Die Datei %1 ist eine Verknüpfung, die zu keiner Datei führt.";

namespace {

// The inside of the window as designed (twips).
constexpr double kEntwurfBreite = 7605;
constexpr double kEntwurfHoehe = 2265;

// The common dialog on Qt's colour and font dialogs. The font dialog offers no effects: strike
// out and underline stay as the values hold them.
class QtCommonDialog : public CommonDialogAnzeige {
  public:
    void ShowColor(CommonDialog& d) override {
        const QColor farbe = QColorDialog::getColor(platform::colorFromBgr(d.Color));
        if (farbe.isValid()) d.Color = platform::bgrFromColor(farbe);
    }
    void ShowFont(CommonDialog& d) override {
        QFont start(QString::fromStdString(d.FontName));
        if (d.FontSize > 0) start.setPointSizeF(d.FontSize);
        start.setBold(d.FontBold);
        start.setItalic(d.FontItalic);
        QFontDialog dialog(start);
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        for (QGroupBox* teil : dialog.findChildren<QGroupBox*>())
            if (!teil->findChildren<QCheckBox*>().isEmpty()) teil->hide(); // the effects
        if (dialog.exec() != QDialog::Accepted) return;
        const QFont f = dialog.selectedFont();
        d.FontName = f.family().toStdString();
        d.FontSize = static_cast<float>(f.pointSizeF());
        d.FontBold = f.bold();
        d.FontItalic = f.italic();
    }
};

// Whether something stands under the name: a file, a folder, or a link, also one that leads
// nowhere.
bool belegt(const QString& datei) {
    const QFileInfo info(datei);
    return info.exists() || info.isSymLink();
}

// The file, or where it is taken the first of "name (2).pdf", "name (3).pdf" ... beside it that
// is free, so that a second print of the same name and day is not proposed the first's file.
QString freieDatei(const QString& datei) {
    if (!belegt(datei)) return datei;
    const QFileInfo info(datei);
    const QString endung = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    for (int n = 2;; ++n) {
        const QString frei = info.dir().filePath(
            QString("%1 (%2)%3").arg(info.completeBaseName()).arg(n).arg(endung));
        if (!belegt(frei)) return frei;
    }
}

// Where a link leads at its end, through links to links: the file that writing through it
// would write; nothing for a circle of links or a chain too long to follow.
std::optional<QString> linkZiel(const QString& link) {
    QFileInfo info(link);
    for (int schritte = 0; info.isSymLink(); ++schritte) {
        if (schritte == 40) return std::nullopt;
        info.setFile(info.symLinkTarget());
    }
    return QDir::cleanPath(info.absoluteFilePath());
}

} // namespace

Form11::Form11(const settings::Options& options, gui::Fensterdienste& dienste)
    : gui::Arbeitsfenster(*this, dienste, layout::Fenster::Druckerwahl), options(options) {
    setObjectName("Form11");
    // No control box, no minimise or maximise button; it locks every other window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QString(33, ' ') + "Velorin" + QString(6, ' ') + "Faxwahl & Druckerwahl");
    setAutoFillBackground(true);
    platform::setAreaColors(this, 0x800000); // navy

    Label1 = new platform::Label({}, this);
    Label1->setObjectName("Label1");
    Label1->setBackColor(0xC0C0C0);
    Label1->setForeColor(0x000000);
    Label1->setBorderStyle(1);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(QFont("Microsoft Sans Serif", 8));
    platform::placeTwips(Label1, -45, 0, 7680, 270);

    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    Text1->setFont(platform::fixedsys());
    platform::setFieldColors(Text1, 0xFFFF00, 0x000000); // cyan, black
    platform::placeTwips(Text1, 270, 510, 5280, 330);

    auto* list1 = new platform::ListBox(this);
    List1 = list1;
    List1->setObjectName("List1");
    List1->setFont(platform::fixedsys());
    platform::setFieldColors(List1, 0x800000, 0xFFFF00);
    platform::placeTwips(List1, 270, 825, 5280, 1215);

    SSCommand1 = new platform::SSCommand("&Abbrechen", this);
    SSCommand1->setObjectName("SSCommand1");
    platform::placeTwips(SSCommand1, 5850, 510, 1500, 420);
    SSCommand2 = new platform::SSCommand("&OK", this);
    SSCommand2->setObjectName("SSCommand2");
    platform::placeTwips(SSCommand2, 5850, 1620, 1500, 420);

    connect(list1, &platform::ListBox::click, this, [this] { zeileGeklickt(); });
    connect(SSCommand1, &platform::SSCommand::clicked, this, [this] { abbrechen(); });
    connect(SSCommand2, &platform::SSCommand::clicked, this, [this] { ok(); });

    // The window sees the keys and mouse moves of its controls first.
    const std::initializer_list<QWidget*> steuer = {Label1, Text1, List1, SSCommand1, SSCommand2};
    mausVerfolgen(this);
    mausVerfolgen(steuer);
    mausVerfolgen(List1->viewport());

    platform::sizeWindowTwips(this, kEntwurfBreite, kEntwurfHoehe);
    proportionalAnpassen(steuer);
    anmelden({{"Text1", Text1}, {"List1", List1}});
}

CommonDialogAnzeige& Form11::Dialoganzeige::gewaehlt() {
    static QtCommonDialog qt;
    if (ersatz) return *ersatz;
    return qt;
}

void Form11::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    groesseGeaendert();
}

bool Form11::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        dienste.fensterlayout().TASTE_F3(layout::Fenster::Druckerwahl);
        return true;
    }
    if (event->type() == QEvent::MouseMove) hover(watched);
    return QDialog::eventFilter(watched, event);
}

void Form11::hover(QObject* watched) {
    // With no printer the notice stays: it says where the output goes.
    if (pdfAktuell_) return;
    if (watched == this || watched == Label1) {
        if (!Label1->text().isEmpty()) Label1->clear();
        return;
    }
    if (options.HILFE_ANZEIGEN != 1) return;
    QString text;
    if (watched == List1 || watched == List1->viewport())
        text = QString::fromUtf8("Fax oder Drucker per Click aus dieser Liste wählen");
    else if (watched == Text1)
        text = "Anzeige des aktuellen bzw. des gewählten Gerätes";
    else if (watched == SSCommand1)
        text = "Druckauftrag stornieren";
    else if (watched == SSCommand2)
        text = "Druckauftrag ausführen auf " + Text1->text().trimmed();
    else
        return;
    if (Label1->text() != text) Label1->setText(text);
}

ChoiceAnswer Form11::choose(const std::string& deviceLine, const std::vector<std::string>& rows,
                            const std::string& dateiName) {
    antwort_ = {};
    dateiName_ = dateiName;
    druckerZahl_ = static_cast<int>(rows.size());
    List1->clear();
    for (const auto& row : rows)
        List1->addItem(QString::fromStdString(row));
    List1->addItem(kPdfZeile);
    // With no printer the PDF file is the only device there is.
    pdfAktuell_ = rows.empty();
    if (pdfAktuell_) {
        Text1->setText(kPdfZeile);
        Label1->setText(kKeinDrucker);
    } else {
        Text1->setText(QString::fromStdString(deviceLine));
        Label1->clear();
    }
    List1->setCurrentRow(-1);
    List1->clearSelection();
    // Shown, raised and given the focus before it waits: exec() shows only a window it takes
    // for hidden, and one whose native window is gone or unmapped would leave the program
    // waiting on a choice nobody sees. A choice still up is shown afresh.
    const QPointer<QWidget> vorher = QApplication::activeWindow();
    if (isVisible()) hide();
    vorholen();
    List1->setFocus();
    exec(); // any way out but OK leaves the answer a cancel
    // The window the choice was asked from takes the focus back.
    if (vorher && vorher != this && vorher->isVisible()) vorher->activateWindow();
    Text1->clear();
    Label1->clear();
    return antwort_;
}

void Form11::done(int ergebnis) {
    setResult(ergebnis);
    hide(); // ends exec()'s loop, the native window kept for the next choice
    emit finished(ergebnis);
    if (ergebnis == QDialog::Accepted) emit accepted();
    if (ergebnis == QDialog::Rejected) emit rejected();
}

void Form11::zeileGeklickt() {
    if (QListWidgetItem* item = List1->currentItem()) Text1->setText(item->text());
}

void Form11::ok() {
    const QList<QListWidgetItem*> gewaehlt = List1->selectedItems();
    const int row = gewaehlt.isEmpty() ? -1 : List1->row(gewaehlt.first());
    const bool pdf = row == druckerZahl_ || (row < 0 && pdfAktuell_);
    if (pdf) {
        const QString datei = dateiFragen();
        if (datei.isEmpty()) {
            abbrechen(); // no file, no output
            return;
        }
        if (pdfZiel_) pdfZiel_(datei.toStdString());
        antwort_ = {true, -1};
    } else {
        if (pdfZiel_) pdfZiel_(std::nullopt);
        antwort_ = {true, row};
    }
    accept();
}

void Form11::pdfGeschrieben(const QString& datei) {
    const QString ordner = QFileInfo(datei).absolutePath();
    if (ordner == letzterPdfOrdner_) return;
    letzterPdfOrdner_ = ordner;
    if (!ordnerDatei_) return;
    // The folder is a convenience: a file that cannot be written costs only the proposal.
    try {
        store::writeFileReplacing(QFile::encodeName(ordnerDatei_()).toStdString(),
                                  ordner.toStdString() + "\n");
    } catch (const store::Error&) {
    }
}

QString Form11::startOrdner() const {
    QString ordner = letzterPdfOrdner_;
    if (ordnerDatei_) {
        try {
            if (const auto inhalt =
                    store::readSmallFile(QFile::encodeName(ordnerDatei_()).toStdString()))
                ordner = QString::fromStdString(*inhalt).trimmed();
        } catch (const store::Error&) {
        }
    }
    return !ordner.isEmpty() && QFileInfo(ordner).isDir() ? ordner : QDir::homePath();
}

void Form11::abbrechen() {
    antwort_ = {};
    reject();
}

QString Form11::dateiFragen() {
    QString vorschlag =
        freieDatei(QDir(startOrdner()).filePath(QString::fromStdString(dateiName_)));
    for (;;) {
        // The question below replaces the dialog's own, so that every way to a name asks it.
        QString datei = dateiFrage_
                            ? dateiFrage_(vorschlag)
                            : QFileDialog::getSaveFileName(this, "PDF-Datei speichern", vorschlag,
                                                           "PDF-Dateien (*.pdf)", nullptr,
                                                           QFileDialog::DontConfirmOverwrite);
        if (datei.isEmpty()) return {};
        if (QFileInfo(datei).suffix().isEmpty()) datei += ".pdf";
        if (!belegt(datei)) return datei;
        vorschlag = datei; // where the file choice starts again after "Nein"
        // A link is never written through unasked: the question names the file it leads to,
        // and "Ja" writes that file, by its own name.
        QString ziel = datei;
        std::string frage;
        if (QFileInfo(datei).isSymLink()) {
            const auto wohin = linkZiel(datei);
            if (!wohin) {
                platform::showMessageBox(this,
                                         QString::fromUtf8(kLinkOhneZiel)
                                             .arg(QDir::toNativeSeparators(datei))
                                             .toStdString(),
                                         store::kStyleWarning, "PDF-Datei speichern");
                continue;
            }
            ziel = *wohin;
            frage = QString::fromUtf8(QFileInfo::exists(ziel) ? kLinkFrage : kLinkNeuFrage)
                        .arg(QDir::toNativeSeparators(datei), QDir::toNativeSeparators(ziel))
                        .toStdString();
        } else {
            frage = QString::fromUtf8(kUeberschreibenFrage)
                        .arg(QDir::toNativeSeparators(datei))
                        .toStdString();
        }
        if (platform::showMessageBox(this, frage, store::kStyleQuestionNo, "PDF-Datei speichern") ==
            store::kYes)
            return ziel;
    }
}

} // namespace velorin::print::ui
