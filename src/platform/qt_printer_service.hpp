// The printer service on Qt's print support: the system's printers, metrics on the current
// printer or the PDF page, and print jobs rendered on that printer or into an A4 PDF file.
#pragma once

#include "store/print_job.hpp"

#include <QList>
#include <QPrinterInfo>

#include <memory>

class QFont;
class QFontMetricsF;
class QPainter;
class QPrinter;
class QTextDocument;
class QPaintDevice;
class QWidget;

namespace velorin::platform {

// The job's font as a QFont: the requested name, drawn by its substitute.
QFont printFont(const store::PrintFont& font);

// The rich text as a QTextDocument laid out on device in pages of width x height
// millimetres, without a document margin.
std::unique_ptr<QTextDocument> richTextDocument(const store::RtfDocument& document,
                                                QPaintDevice* device, double width, double height);

// The system's printer dialog over parent, on the current printer of service (the one the
// prints go to); what the user sets there is the system's, the program takes no result from it.
void showPrinterDialog(store::PrinterService& service, QWidget* parent);

class QtPrinterService : public store::PrinterService {
  public:
    QtPrinterService();
    ~QtPrinterService() override;

    std::vector<store::PrinterInfo> printers() override;
    int currentPrinter() override;
    void setCurrentPrinter(int index) override;
    void setPdfOutput(bool pdf) override;
    store::PageGeometry pageGeometry() override;
    store::FontMetrics fontMetrics(const store::PrintFont& font) override;
    double textWidth(const store::PrintFont& font, std::string_view text) override;
    std::vector<int> richTextPages(const store::RtfDocument& document, double width,
                                   double height) override;
    bool beginDocument(const std::string* pdfPath) override;
    bool addPage(const store::PrintPage& page) override;
    bool endDocument() override;
    void abortDocument() override;

  protected:
    // The two steps a PDF file's completion rests on, apart so that a test can make them fail:
    // the painter ended (false: the painting did not finish, the file is not whole) and the
    // file's bytes made durable on the disk (false: they may not all be there). Either failing
    // keeps the old document and fails the job.
    virtual bool endPainting(QPainter& painter);
    virtual bool syncToDisk(int fileHandle);

  private:
    // The printer the metrics come from: the current printer, or the PDF page while the output
    // goes into a PDF file or there is no printer.
    QPrinter& metricsPrinter();
    // The metrics of the font on that printer.
    const QFontMetricsF& metrics(const store::PrintFont& font);
    struct Dokument;
    // Ends the painting; a PDF file replaces its target only when all of it was written,
    // flushed and synced, else the temporary file goes and the target stays untouched.
    bool abschliessen(Dokument& d);

    QList<QPrinterInfo> infos_;
    int current_ = -1;
    bool pdf_ = false;
    std::unique_ptr<QPrinter> metrics_;
    std::unique_ptr<QFontMetricsF> fm_;
    store::PrintFont fmFont_;
    std::unique_ptr<Dokument> dokument_; // the document being rendered
};

} // namespace velorin::platform
