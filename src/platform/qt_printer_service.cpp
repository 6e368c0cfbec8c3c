#include "platform/qt_printer_service.hpp"

#include "platform/rich_text_document.hpp"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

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
// typical office printer; positions start at the area's top-left corner.
void setUpPdf(QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    const double rand = store::kPdfRand;
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(rand, rand, rand, rand), QPageLayout::Millimeter));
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

// Renders the job on a printer whose painter starts at the printable area's top-left corner.
// started tells whether the output was opened.
bool render(QPrinter& printer, const store::PrintJob& job, bool& started) {
    QPainter painter;
    started = painter.begin(&printer);
    if (!started) return false;
    const double ppm = pixelsPerMm(printer);
    auto px = [ppm](double mm) { return mm * ppm; };
    // Rich-text blocks laid out once per document and rectangle size.
    std::map<std::tuple<const store::RtfDocument*, double, double>, std::unique_ptr<QTextDocument>>
        laidOut;

    for (std::size_t i = 0; i < job.pages.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        const store::PrintPage& page = job.pages[i];
        for (const store::PrintText& t : page.texts) {
            const QFont font = printFont(t.font);
            painter.setFont(font);
            painter.setPen(Qt::black);
            const QFontMetricsF fm(font, &printer);
            painter.drawText(QPointF(px(t.x), px(t.y) + fm.ascent()), qs(t.text));
        }
        for (const store::PrintLine& l : page.lines) {
            QPen pen(Qt::black);
            pen.setWidthF(px(l.width));
            painter.setPen(pen);
            painter.drawLine(QPointF(px(l.x1), px(l.y1)), QPointF(px(l.x2), px(l.y2)));
        }
        for (const store::PrintRichText& r : page.richTexts) {
            if (!r.document) continue;
            auto& doc = laidOut[{r.document.get(), r.rect.width(), r.rect.height()}];
            if (!doc)
                doc = richTextDocument(*r.document, &printer, r.rect.width(), r.rect.height());
            // This page's share: from the line of firstChar to the line of endChar, at most
            // one page high.
            const double top = lineTop(*doc, r.firstChar);
            const double height = doc->pageSize().height();
            double bottom = r.endChar < 0 ? top + height : lineTop(*doc, r.endChar);
            bottom = std::min(bottom, top + height);
            painter.save();
            painter.translate(px(r.rect.left), px(r.rect.top) - top);
            const QRectF clip(0, top, doc->pageSize().width(), bottom - top);
            painter.setClipRect(clip);
            QAbstractTextDocumentLayout::PaintContext context;
            // The layout draws a block touching the clip's edge; the lines of the pages
            // before and after must not go into the output, not even hidden by the clip.
            context.clip = clip.adjusted(0, 1, 0, -1);
            context.palette.setColor(QPalette::Text, Qt::black);
            doc->documentLayout()->draw(&painter, context);
            painter.restore();
        }
        if (printer.printerState() == QPrinter::Error) {
            painter.end();
            return false;
        }
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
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

QtPrinterService::QtPrinterService() : infos_(QPrinterInfo::availablePrinters()) {
    const QString standard = QPrinterInfo::defaultPrinterName();
    for (int i = 0; i < infos_.size(); ++i)
        if (infos_[i].printerName() == standard) current_ = i;
    if (current_ < 0 && !infos_.isEmpty()) current_ = 0;
}

QtPrinterService::~QtPrinterService() = default;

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
}

void QtPrinterService::setPdfOutput(bool pdf) {
    if (pdf == pdf_) return;
    pdf_ = pdf;
    metrics_.reset();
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

store::FontMetrics QtPrinterService::fontMetrics(const store::PrintFont& font) {
    QPrinter& printer = metricsPrinter();
    const QFontMetricsF fm(printFont(font), &printer);
    const double ppm = pixelsPerMm(printer);
    return {fm.lineSpacing() / ppm, fm.ascent() / ppm};
}

double QtPrinterService::textWidth(const store::PrintFont& font, std::string_view text) {
    QPrinter& printer = metricsPrinter();
    const QFontMetricsF fm(printFont(font), &printer);
    return fm.horizontalAdvance(qs(text)) / pixelsPerMm(printer);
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

bool QtPrinterService::print(const store::PrintJob& job) {
    if (current_ < 0) return false;
    QPrinter printer(infos_[current_], QPrinter::HighResolution);
    printer.setDocName("Velorin");
    bool started = false;
    return render(printer, job, started);
}

bool QtPrinterService::writePdf(const store::PrintJob& job, const std::string& path) {
    const QString file = QString::fromStdString(path);
    bool ok = false;
    bool started = false;
    {
        QPrinter printer(QPrinter::HighResolution);
        setUpPdf(printer);
        printer.setOutputFileName(file);
        printer.setDocName("Velorin");
        ok = render(printer, job, started);
    }
    // A partly written file is no document.
    if (!ok && started) QFile::remove(file);
    return ok;
}

} // namespace velorin::platform
