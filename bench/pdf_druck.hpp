// What the print benchmarks share: the Qt application the fonts, the PDF writer and the list
// widgets need, a PDF file written as the printer service writes one, and a printer choice that
// confirms at once, so the output goes where the printer was told.
#pragma once

#include "print/print_run.hpp"
#include "store/print_job.hpp"
#include "store/services.hpp"

#include <QApplication>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QString>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace velorin::bench {

// The Qt application of the benchmarks that need one. main (bench_main.cpp) ends it after the
// last benchmark: left to the end of the process, it was destroyed after Qt's own storage of its
// thread, which crashed on a real X server.
inline std::unique_ptr<QApplication>& qtAnwendungHalter() {
    static std::unique_ptr<QApplication> app;
    return app;
}

// Made at the first call; offscreen unless a platform is set.
inline void qtAnwendung() {
    std::unique_ptr<QApplication>& app = qtAnwendungHalter();
    if (app) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "velorin_bench";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
}

// The PDF page of the printer service: A4, 1/6 inch inside every edge, 1200 dpi.
inline void pdfSeite(QPdfWriter& writer) {
    writer.setResolution(1200);
    const double rand = store::kPdfRand;
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(rand, rand, rand, rand), QPageLayout::Millimeter));
}

// Sets the font of 10 points in black on the painter, once for the whole run.
inline QFont schrift(QPainter& painter, const char* name) {
    QFont font(name);
    font.setPointSizeF(10);
    painter.setFont(font);
    painter.setPen(Qt::black);
    return font;
}

// A PDF file written as the printer service writes one: under a temporary name beside it, its
// bytes flushed and synced to the disk, then renamed over the file (the folder not flushed).
// The page set up as pdfSeite sets it.
class PdfDatei {
  public:
    explicit PdfDatei(const QString& pfad) : datei_(pfad) {
        if (!datei_.open(QIODevice::WriteOnly)) throw std::runtime_error("the PDF file");
        writer_ = std::make_unique<QPdfWriter>(&datei_);
        pdfSeite(*writer_);
    }
    QPdfWriter& writer() { return *writer_; }
    // The painting ended, the file flushed, synced and put in its place.
    bool abschliessen(QPainter& painter) {
        return painter.end() && datei_.flush() && ::fsync(datei_.handle()) == 0 && datei_.commit();
    }

  private:
    QSaveFile datei_;
    std::unique_ptr<QPdfWriter> writer_; // last: it writes into datei_
};

class Bestaetigen : public print::PrinterChoice, public store::BusyPointer {
  public:
    print::ChoiceAnswer choose(const std::string&, const std::vector<std::string>&,
                               const std::string&) override {
        return {true, -1};
    }
    void setBusy(bool) override {}
};

} // namespace velorin::bench
