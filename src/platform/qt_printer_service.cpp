#include "platform/qt_printer_service.hpp"

#include "platform/rich_text_document.hpp"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <tuple>

#include <unistd.h>

namespace velorin::platform {

namespace {

constexpr double kMmPerInch = 25.4;

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Device pixels per millimetre of the device.
double pixelsPerMm(const QPaintDevice& device) {
    return device.logicalDpiY() / kMmPerInch;
}

// The PDF page: A4 portrait whose printable area lies 1/6 inch inside every edge, as on a
// typical office printer; positions start at the area's top-left corner. Its resolution is
// that of a high-resolution PDF printer.
constexpr int kPdfDpi = 1200;

QPageLayout pdfSeite() {
    const double rand = store::kPdfRand;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(rand, rand, rand, rand), QPageLayout::Millimeter);
}

void setUpPdf(QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(kPdfDpi);
    printer.setPageLayout(pdfSeite());
    printer.setFullPage(false);
}

// The top of the laid-out line holding the character at pos, in document pixels.
double lineTop(const QTextDocument& doc, int pos) {
    const QTextBlock block = doc.findBlock(pos);
    if (!block.isValid()) return doc.documentLayout()->documentSize().height();
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(pos - block.position());
    const double top = doc.documentLayout()->blockBoundingRect(block).top();
    return line.isValid() ? top + line.y() : top;
}

} // namespace

QFont printFont(const store::PrintFont& font) {
    QFont f(qs(font.name));
    f.setPointSizeF(font.size > 0 ? font.size : 10);
    f.setBold(font.bold);
    f.setUnderline(font.underline);
    return f;
}

std::unique_ptr<QTextDocument> richTextDocument(const store::RtfDocument& document,
                                                QPaintDevice* device, double width, double height) {
    auto doc = std::make_unique<QTextDocument>();
    doc->documentLayout()->setPaintDevice(device);
    doc->setDocumentMargin(0);
    doc->setUndoRedoEnabled(false);
    const double ppm = pixelsPerMm(*device);
    doc->setPageSize(QSizeF(std::max(1.0, width * ppm), std::max(1.0, height * ppm)));

    // Indents and spacing at their true size on the device.
    fillTextDocument(*doc, document, device->logicalDpiY());
    // Lays the text out now, so the pages are known.
    doc->documentLayout()->documentSize();
    return doc;
}

void showPrinterDialog(store::PrinterService& service, QWidget* parent) {
    QPrinter printer;
    const std::vector<store::PrinterInfo> printers = service.printers();
    const int current = service.currentPrinter();
    if (current >= 0 && current < static_cast<int>(printers.size()))
        printer.setPrinterName(QString::fromStdString(printers[current].device));
    QPrintDialog dialog(&printer, parent);
    dialog.exec();
}

QtPrinterService::QtPrinterService() : infos_(QPrinterInfo::availablePrinters()) {
    const QString standard = QPrinterInfo::defaultPrinterName();
    for (int i = 0; i < infos_.size(); ++i)
        if (infos_[i].printerName() == standard) current_ = i;
    if (current_ < 0 && !infos_.isEmpty()) current_ = 0;
}

QtPrinterService::~QtPrinterService() {
    abortDocument();
}

std::vector<store::PrinterInfo> QtPrinterService::printers() {
    std::vector<store::PrinterInfo> list;
    for (const QPrinterInfo& info : infos_)
        list.push_back({info.printerName().toStdString(), info.location().toStdString()});
    return list;
}

int QtPrinterService::currentPrinter() {
    return current_;
}

void QtPrinterService::setCurrentPrinter(int index) {
    const int next = index >= 0 && index < infos_.size() ? index : -1;
    if (next == current_) return;
    current_ = next;
    metrics_.reset();
    fm_.reset();
}

void QtPrinterService::setPdfOutput(bool pdf) {
    if (pdf == pdf_) return;
    pdf_ = pdf;
    metrics_.reset();
    fm_.reset();
}

QPrinter& QtPrinterService::metricsPrinter() {
    if (!metrics_) {
        if (current_ >= 0 && !pdf_) {
            metrics_ = std::make_unique<QPrinter>(infos_[current_], QPrinter::HighResolution);
        } else {
            metrics_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            setUpPdf(*metrics_);
        }
    }
    return *metrics_;
}

store::PageGeometry QtPrinterService::pageGeometry() {
    QPrinter& printer = metricsPrinter();
    const QPageLayout layout = printer.pageLayout();
    const QRectF sheet = layout.fullRect(QPageLayout::Millimeter);
    const QRectF area = printer.fullPage() ? sheet : layout.paintRect(QPageLayout::Millimeter);
    return {sheet.width(),
            sheet.height(),
            area.width(),
            area.height(),
            area.left() - sheet.left(),
            area.top() - sheet.top()};
}

const QFontMetricsF& QtPrinterService::metrics(const store::PrintFont& font) {
    QPrinter& printer = metricsPrinter();
    // A run prints line after line in one font: its metrics are made once.
    if (!fm_ || !(fmFont_ == font)) {
        fm_ = std::make_unique<QFontMetricsF>(printFont(font), &printer);
        fmFont_ = font;
    }
    return *fm_;
}

store::FontMetrics QtPrinterService::fontMetrics(const store::PrintFont& font) {
    const QFontMetricsF& fm = metrics(font);
    const double ppm = pixelsPerMm(metricsPrinter());
    return {fm.lineSpacing() / ppm, fm.ascent() / ppm};
}

double QtPrinterService::textWidth(const store::PrintFont& font, std::string_view text) {
    const QFontMetricsF& fm = metrics(font);
    return fm.horizontalAdvance(qs(text)) / pixelsPerMm(metricsPrinter());
}

std::vector<int> QtPrinterService::richTextPages(const store::RtfDocument& document, double width,
                                                 double height) {
    const auto doc = richTextDocument(document, &metricsPrinter(), width, height);
    const double pageHeight = doc->pageSize().height();
    std::vector<int> starts{0};
    int lastPage = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const double top = doc->documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // The layout moves a line that would cross a page's end to the next page's top,
            // rounded to its fixed-point grid: half a pixel of slack.
            const int page = int(std::floor((top + line.y() + 0.5) / pageHeight));
            if (page > lastPage) {
                const int pos = block.position() + line.textStart();
                if (pos > starts.back()) starts.push_back(pos);
                lastPage = page;
            }
        }
    }
    return starts;
}

// The document being rendered: its printer and painter, which start at the printable area's
// top-left corner, the rich-text blocks laid out for it and the font last set.
struct QtPrinterService::Dokument {
    struct Block {
        std::shared_ptr<const store::RtfDocument> quelle; // kept while the block is laid out
        std::unique_ptr<QTextDocument> doc;
    };

    std::unique_ptr<QPrinter> drucker; // on a printer
    // A PDF file is written under a temporary name beside it and takes its place only when
    // every byte is on disk: a failed write leaves the old document as it was.
    std::unique_ptr<QSaveFile> datei;
    std::unique_ptr<QPdfWriter> pdf; // into the file, without the printer system
    QPagedPaintDevice* printer = nullptr;
    QPainter painter;
    double ppm = 1;
    bool erste = true;
    // Rich-text blocks laid out once per document and rectangle size.
    std::map<std::tuple<const store::RtfDocument*, double, double>, Block> laidOut;
    std::optional<store::PrintFont> font;
    double ascent = 0; // of font, in device pixels
    QPen linie{Qt::black};

    double px(double mm) const { return mm * ppm; }
    void schrift(const store::PrintFont& f) {
        if (font && *font == f) return;
        const QFont qf = printFont(f);
        painter.setFont(qf);
        ascent = QFontMetricsF(qf, printer).ascent();
        font = f;
    }
    void zeichnen(const store::PrintPage& page);
};

bool QtPrinterService::endPainting(QPainter& painter) {
    return painter.end();
}

bool QtPrinterService::syncToDisk(int fileHandle) {
    return ::fsync(fileHandle) == 0;
}

bool QtPrinterService::abschliessen(Dokument& d) {
    if (!endPainting(d.painter)) return false;
    if (d.drucker) return d.drucker->printerState() != QPrinter::Error;
    return d.datei->flush() && d.datei->error() == QFileDevice::NoError &&
           syncToDisk(d.datei->handle()) && d.datei->commit();
}

void QtPrinterService::Dokument::zeichnen(const store::PrintPage& page) {
    // A block no page still holds is not needed again.
    std::erase_if(laidOut, [](const auto& e) { return e.second.quelle.use_count() == 1; });
    painter.setPen(Qt::black);
    QString text;
    for (const store::PrintText& t : page.texts) {
        schrift(t.font);
        text = QString::fromUtf8(t.text.data(), qsizetype(t.text.size()));
        painter.drawText(QPointF(px(t.x), px(t.y) + ascent), text);
    }
    for (const store::PrintLine& l : page.lines) {
        linie.setWidthF(px(l.width));
        painter.setPen(linie);
        painter.drawLine(QPointF(px(l.x1), px(l.y1)), QPointF(px(l.x2), px(l.y2)));
    }
    for (const store::PrintRichText& r : page.richTexts) {
        if (!r.document) continue;
        Block& block = laidOut[{r.document.get(), r.rect.width(), r.rect.height()}];
        if (!block.doc) {
            block.quelle = r.document;
            block.doc = richTextDocument(*r.document, printer, r.rect.width(), r.rect.height());
        }
        QTextDocument& doc = *block.doc;
        // This page's share: from the line of firstChar to the line of endChar, at most one
        // page high.
        const double top = lineTop(doc, r.firstChar);
        const double height = doc.pageSize().height();
        double bottom = r.endChar < 0 ? top + height : lineTop(doc, r.endChar);
        bottom = std::min(bottom, top + height);
        painter.save();
        painter.translate(px(r.rect.left), px(r.rect.top) - top);
        const QRectF clip(0, top, doc.pageSize().width(), bottom - top);
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        // The layout draws a block touching the clip's edge; the lines of the pages before
        // and after must not go into the output, not even hidden by the clip.
        context.clip = clip.adjusted(0, 1, 0, -1);
        context.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
        // The painter's font and pen are as restore() left them.
    }
}

bool QtPrinterService::beginDocument(const std::string* pdfPath) {
    abortDocument();
    auto d = std::make_unique<Dokument>();
    if (pdfPath) {
        // Never written through a link, which QSaveFile would follow: the file chosen is the
        // file written (the choice names the file a link leads to, and passes that). A link put
        // there since the choice fails the document; looked at before and after the opening,
        // which is where QSaveFile follows one.
        const auto verknuepft = [&] {
            struct stat st {};
            return ::lstat(pdfPath->c_str(), &st) == 0 && S_ISLNK(st.st_mode);
        };
        if (verknuepft()) return false;
        // The page of the PDF metrics printer.
        d->datei = std::make_unique<QSaveFile>(QString::fromStdString(*pdfPath));
        if (!d->datei->open(QIODevice::WriteOnly)) return false;
        if (verknuepft()) return false; // dropped uncommitted: its temporary file goes
        d->pdf = std::make_unique<QPdfWriter>(d->datei.get());
        d->pdf->setResolution(kPdfDpi);
        d->pdf->setPageLayout(pdfSeite());
        d->pdf->setTitle("Velorin");
        d->printer = d->pdf.get();
    } else {
        if (current_ < 0) return false;
        d->drucker = std::make_unique<QPrinter>(infos_[current_], QPrinter::HighResolution);
        d->drucker->setDocName("Velorin");
        d->printer = d->drucker.get();
    }
    if (!d->painter.begin(d->printer)) return false;
    d->ppm = pixelsPerMm(*d->printer);
    dokument_ = std::move(d);
    return true;
}

bool QtPrinterService::addPage(const store::PrintPage& page) {
    if (!dokument_) return false;
    Dokument& d = *dokument_;
    if (!d.erste && !d.printer->newPage()) {
        abortDocument();
        return false;
    }
    d.erste = false;
    d.zeichnen(page);
    if (d.drucker && d.drucker->printerState() == QPrinter::Error) {
        abortDocument();
        return false;
    }
    return true;
}

bool QtPrinterService::endDocument() {
    if (!dokument_) return false;
    std::unique_ptr<Dokument> d = std::move(dokument_);
    // Dropping the document without a commit removes the temporary file.
    return abschliessen(*d);
}

void QtPrinterService::abortDocument() {
    if (!dokument_) return;
    std::unique_ptr<Dokument> d = std::move(dokument_);
    if (d->drucker) d->drucker->abort();
    d->painter.end();
    // The PDF file's temporary file goes with it; the target was never touched.
}

} // namespace velorin::platform
