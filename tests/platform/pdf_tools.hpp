// What the PDF tests share: the poppler tools that read the files back, and rich texts of
// numbered lines.
#pragma once

#include "store/rtf.hpp"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <string>

namespace velorin::test {

// Runs a poppler tool; empty when it is missing or fails.
inline QString runTool(const QString& tool, const QStringList& args) {
    if (QStandardPaths::findExecutable(tool).isEmpty()) return {};
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page of a PDF.
inline QStringList pdfPages(const QString& path) {
    QStringList pages = runTool("pdftotext", {"-layout", path, "-"}).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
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
