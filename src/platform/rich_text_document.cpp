#include "platform/rich_text_document.hpp"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>

namespace velorin::platform {

namespace {

constexpr double kTwipsPerLayoutPixel = 15;

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

double layoutLength(int twips) {
    return twips / kTwipsPerLayoutPixel;
}

int twips(double layoutPixels) {
    return static_cast<int>(std::lround(layoutPixels * kTwipsPerLayoutPixel));
}

Qt::Alignment alignment(store::RtfAlignment a) {
    switch (a) {
    case store::RtfAlignment::Center:
        return Qt::AlignHCenter;
    case store::RtfAlignment::Right:
        return Qt::AlignRight;
    case store::RtfAlignment::Justify:
        return Qt::AlignJustify;
    case store::RtfAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

store::RtfAlignment rtfAlignment(Qt::Alignment a) {
    if (a & Qt::AlignHCenter) return store::RtfAlignment::Center;
    if (a & Qt::AlignJustify) return store::RtfAlignment::Justify;
    if (a & (Qt::AlignRight | Qt::AlignTrailing)) return store::RtfAlignment::Right;
    return store::RtfAlignment::Left;
}

QTextCharFormat charFormat(const store::RtfDocument& doc, const store::RtfCharFormat& f) {
    QTextCharFormat cf;
    const bool hasFont = f.font >= 0 && std::size_t(f.font) < doc.fonts.size();
    cf.setFontFamilies({hasFont ? qs(doc.fonts[std::size_t(f.font)].name) : QString("Arial")});
    cf.setFontPointSize(f.size > 0 ? f.size / 2.0 : 12.0);
    cf.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    cf.setFontItalic(f.italic);
    cf.setFontUnderline(f.underline);
    cf.setFontStrikeOut(f.strike);
    QColor colour(Qt::black);
    if (f.color > 0 && std::size_t(f.color) < doc.colors.size()) {
        const store::RtfColor& c = doc.colors[std::size_t(f.color)];
        if (!c.automatic) colour = QColor(c.red, c.green, c.blue);
    }
    cf.setForeground(colour);
    return cf;
}

QTextBlockFormat blockFormat(const store::RtfParagraph& p) {
    QTextBlockFormat bf;
    bf.setLeftMargin(layoutLength(p.leftIndent));
    bf.setRightMargin(layoutLength(p.rightIndent));
    bf.setTextIndent(layoutLength(p.firstIndent));
    bf.setAlignment(alignment(p.alignment));
    bf.setTopMargin(layoutLength(p.spaceBefore));
    bf.setBottomMargin(layoutLength(p.spaceAfter));
    // \sl: positive at least, negative exactly that distance between lines.
    if (p.lineSpacing > 0)
        bf.setLineHeight(layoutLength(p.lineSpacing), QTextBlockFormat::MinimumHeight);
    else if (p.lineSpacing < 0)
        bf.setLineHeight(layoutLength(-p.lineSpacing), QTextBlockFormat::FixedHeight);
    return bf;
}

store::RtfParagraph paragraph(const QTextBlockFormat& bf) {
    store::RtfParagraph p;
    p.leftIndent = twips(bf.leftMargin());
    p.rightIndent = twips(bf.rightMargin());
    p.firstIndent = twips(bf.textIndent());
    p.alignment = rtfAlignment(bf.alignment());
    p.spaceBefore = twips(bf.topMargin());
    p.spaceAfter = twips(bf.bottomMargin());
    if (bf.lineHeightType() == QTextBlockFormat::MinimumHeight)
        p.lineSpacing = twips(bf.lineHeight());
    else if (bf.lineHeightType() == QTextBlockFormat::FixedHeight)
        p.lineSpacing = -twips(bf.lineHeight());
    return p;
}

// Builds the font and colour tables while the runs are read.
class Tables {
  public:
    Tables(store::RtfDocument& doc, const std::vector<store::RtfFont>& known)
        : doc_(doc), known_(known) {
        doc_.colors.push_back({0, 0, 0, true});
    }

    store::RtfCharFormat format(const QTextCharFormat& cf, const QFont& standard) {
        store::RtfCharFormat f;
        const QStringList families = cf.fontFamilies().toStringList();
        f.font = font(families.isEmpty() ? standard.family() : families.front());
        const double points =
            cf.hasProperty(QTextFormat::FontPointSize) ? cf.fontPointSize() : standard.pointSizeF();
        f.size = points > 0 ? static_cast<int>(std::lround(points * 2)) : 24;
        const int weight =
            cf.hasProperty(QTextFormat::FontWeight) ? cf.fontWeight() : standard.weight();
        f.bold = weight >= QFont::DemiBold;
        f.italic = cf.hasProperty(QTextFormat::FontItalic) ? cf.fontItalic() : standard.italic();
        // Qt keeps underlining as an underline style.
        const bool unterstrichen = cf.hasProperty(QTextFormat::TextUnderlineStyle) ||
                                   cf.hasProperty(QTextFormat::FontUnderline);
        f.underline = unterstrichen ? cf.fontUnderline() : standard.underline();
        f.strike =
            cf.hasProperty(QTextFormat::FontStrikeOut) ? cf.fontStrikeOut() : standard.strikeOut();
        if (cf.foreground().style() != Qt::NoBrush) f.color = colour(cf.foreground().color());
        return f;
    }

  private:
    int font(const QString& family) {
        const std::string name = family.toStdString();
        for (std::size_t k = 0; k < doc_.fonts.size(); ++k)
            if (doc_.fonts[k].name == name) return static_cast<int>(k);
        store::RtfFont entry{name};
        for (const store::RtfFont& f : known_)
            if (f.name == name) entry = f;
        doc_.fonts.push_back(entry);
        return static_cast<int>(doc_.fonts.size() - 1);
    }

    int colour(const QColor& c) {
        if (c.red() == 0 && c.green() == 0 && c.blue() == 0) return 0;
        const store::RtfColor entry{c.red(), c.green(), c.blue(), false};
        for (std::size_t k = 1; k < doc_.colors.size(); ++k)
            if (doc_.colors[k] == entry) return static_cast<int>(k);
        doc_.colors.push_back(entry);
        return static_cast<int>(doc_.colors.size() - 1);
    }

    store::RtfDocument& doc_;
    const std::vector<store::RtfFont>& known_;
};

} // namespace

void fillTextDocument(QTextDocument& doc, const store::RtfDocument& document) {
    QTextCursor cursor(&doc);
    bool first = true;
    for (const store::RtfParagraph& p : document.paragraphs) {
        const QTextCharFormat blockChars =
            charFormat(document, p.runs.empty() ? store::RtfCharFormat{} : p.runs.front().format);
        if (first)
            cursor.setBlockFormat(blockFormat(p));
        else
            cursor.insertBlock(blockFormat(p), blockChars);
        cursor.setBlockCharFormat(blockChars);
        cursor.setCharFormat(blockChars);
        first = false;
        for (const store::RtfRun& run : p.runs) {
            QString text = qs(run.text);
            text.remove(QChar('\r'));
            text.replace(QChar('\n'), QChar::LineSeparator);
            cursor.insertText(text, charFormat(document, run.format));
        }
    }
}

store::RtfDocument rtfFromTextDocument(const QTextDocument& doc,
                                       const std::vector<store::RtfFont>& known) {
    store::RtfDocument out;
    Tables tables(out, known);
    const QFont standard = doc.defaultFont();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        store::RtfParagraph p = paragraph(block.blockFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            QString text = fragment.text();
            text.replace(QChar::LineSeparator, QChar('\n'));
            p.runs.push_back({tables.format(fragment.charFormat(), standard), text.toStdString()});
        }
        // An empty paragraph keeps the formatting of what is typed into it.
        if (p.runs.empty()) p.runs.push_back({tables.format(block.charFormat(), standard), {}});
        out.paragraphs.push_back(std::move(p));
    }
    return out;
}

} // namespace velorin::platform
