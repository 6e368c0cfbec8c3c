// What the PDF tests share: the poppler tools that read the files back, the words of the pages
// with their places, and rich texts of numbered lines.
#pragma once

#include "store/rtf.hpp"

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

#include <string>

namespace velorin::test {

// Skips the test, with its reason, when a poppler tool it reads PDF files with is missing. A
// test checks this first: a tool that is there and fails fails the test (runTool).
#define VELORIN_PDF_WERKZEUG(tool)                                                                \
    do {                                                                                           \
        if (QStandardPaths::findExecutable(tool).isEmpty())                                        \
            QSKIP(tool " (poppler-utils) is not installed");                                      \
    } while (false)

// Runs a poppler tool and gives its output. A tool that is missing, does not finish or ends
// with an error fails the test running it, with the tool's message, and gives nothing.
inline QString runTool(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        QTest::qFail(qPrintable(tool + " " + args.join(' ') + " failed: " +
                                QString::fromUtf8(p.readAllStandardError()) + p.errorString()),
                     __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page of a PDF.
inline QStringList pdfPages(const QString& path) {
    QStringList pages = runTool("pdftotext", {"-layout", path, "-"}).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// A word of a PDF page: its text, the top-left corner of its box and its right edge, in
// millimetres from the page's top-left corner (the box's top is the font's ascent above the
// baseline).
struct PdfWord {
    QString text;
    double x = 0;
    double y = 0;
    double right = 0;
};

// The words of each page of a PDF, as pdftotext -bbox finds them.
inline QList<QList<PdfWord>> pdfWords(const QString& path) {
    const QString html = runTool("pdftotext", {"-bbox", path, "-"});
    static const QRegularExpression item(
        R"re(<page |<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)"[^>]*>([^<]*)</word>)re");
    constexpr double kMmPerPoint = 25.4 / 72;
    QList<QList<PdfWord>> pages;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(1).isEmpty()) {
            pages.append(QList<PdfWord>());
        } else if (!pages.isEmpty()) {
            QString text = m.captured(4);
            text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
            text.replace("&amp;", "&");
            pages.last().append({text, m.captured(1).toDouble() * kMmPerPoint,
                                 m.captured(2).toDouble() * kMmPerPoint,
                                 m.captured(3).toDouble() * kMmPerPoint});
        }
    }
    return pages;
}

// The fonts of a PDF as pdffonts lists them, and the rows of those it does not embed.
struct PdfFonts {
    QString listing;
    QStringList notEmbedded;
};
inline PdfFonts pdfFonts(const QString& path) {
    PdfFonts fonts{runTool("pdffonts", {path}), {}};
    for (const QString& line : fonts.listing.split('\n').mid(2, -1)) {
        if (line.trimmed().isEmpty()) continue;
        // name, type, encoding, emb, sub, uni, object, ID: "emb" is the fifth from the end
        const QStringList cols = line.split(' ', Qt::SkipEmptyParts);
        if (cols.size() < 7 || cols[cols.size() - 5] != "yes") fonts.notEmbedded.append(line);
    }
    return fonts;
}

// A rich text of count paragraphs "<word> 1", "<word> 2", ... in one font.
inline store::RtfDocument numberedLines(int count, const std::string& word, store::RtfFont font) {
    store::RtfDocument doc;
    doc.fonts.push_back(std::move(font));
    for (int i = 1; i <= count; ++i)
        doc.paragraphs.push_back({.runs = {{{}, word + " " + std::to_string(i)}}});
    return doc;
}

} // namespace velorin::test
