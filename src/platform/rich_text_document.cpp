/*
 * Converts between the store's RTF document and a QTextDocument in both directions.
 * fillTextDocument turns each RTF paragraph into a block and each run into formatted text.
 * rtfFromTextDocument reads the blocks and fragments back, building the font and colour tables as
 * it goes. Both directions use Laengen to convert twips to layout pixels and back. Hidden runs
 * travel as zero-size object characters whose format holds their text, so a load followed by a
 * read returns them unchanged.
 */
#include "platform/rich_text_document.hpp"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>
#include <QTextFragment>
#include <QTextObjectInterface>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace velorin::platform {

namespace {

// Twips are twentieths of a point, so an inch has 1440 of them.
constexpr double kTwipsPerInch = 1440;

// Hidden text sits in the document as one object character that takes no room and draws
// nothing; its format carries the hidden text, so that it is written back unchanged.
constexpr int kHiddenTextObject = QTextFormat::UserObject + 1;
// Key under which a hidden run's text is kept on its object character's format.
constexpr int kHiddenTextProperty = QTextFormat::UserProperty + 1;

// Layout handler for hidden text: zero size and an empty draw, so the object character neither
// takes room nor shows.
class HiddenTextHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
  public:
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return {0, 0}; }
    void drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&) override {}
};

void registerHiddenText(QTextDocument& doc) {
    // One static handler serves every document, so the pointer given to each layout stays valid
    // for the whole run of the program.
    static HiddenTextHandler handler;
    doc.documentLayout()->registerHandler(kHiddenTextObject, &handler);
}

QString qs(std::string_view s) {
    // Passes the length explicitly, so the view needs no terminating null.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Twips and the layout's pixels. The layout takes vertical lengths (spacing, line heights) and
// tab stops as pixels at the screen's 96 per inch and scales them to its device itself; the
// horizontal ones (indents) it takes as the device's own pixels, so those are converted at the
// device's resolution.
class Laengen {
  public:
    // A resolution of zero or less falls back to the screen's 96. At a 600 per inch printer a twip
    // is 600/1440 ≈ 0.417 pixels, so a 720-twip indent becomes 300 pixels.
    explicit Laengen(double pixelsPerInch)
        : waagrecht_((pixelsPerInch > 0 ? pixelsPerInch : kScreenPixelsPerInch) / kTwipsPerInch) {}
    double waagrecht(int twips) const { return twips * waagrecht_; }
    // Rounds to whole twips: 300 pixels at 600 per inch give 720 twips again.
    int twipsWaagrecht(double pixels) const { return rund(pixels / waagrecht_); }
    static double senkrecht(int twips) { return twips * kSenkrecht; }
    static int twipsSenkrecht(double pixels) { return rund(pixels / kSenkrecht); }

  private:
    // 96/1440 = 1/15 pixel per twip, so 720 twips give 48 pixels and 48 pixels read back as 720
    // twips.
    static constexpr double kSenkrecht = kScreenPixelsPerInch / kTwipsPerInch;
    static int rund(double v) { return static_cast<int>(std::lround(v)); }
    double waagrecht_;
};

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
    // Left alignment, and any value not listed above, lays out left-aligned.
    return Qt::AlignLeft;
}

store::RtfAlignment rtfAlignment(Qt::Alignment a) {
    // Centre is tested first. Trailing alignment counts as right.
    if (a & Qt::AlignHCenter) return store::RtfAlignment::Center;
    if (a & Qt::AlignJustify) return store::RtfAlignment::Justify;
    if (a & (Qt::AlignRight | Qt::AlignTrailing)) return store::RtfAlignment::Right;
    return store::RtfAlignment::Left;
}

// A font index outside the table gives Arial, and a size of zero or less gives 12 points. Sizes
// are half-points, so 24 is 12 points.
QTextCharFormat charFormat(const store::RtfDocument& doc, const store::RtfCharFormat& f) {
    QTextCharFormat cf;
    const bool hasFont = f.font >= 0 && std::size_t(f.font) < doc.fonts.size();
    cf.setFontFamilies({hasFont ? qs(doc.fonts[std::size_t(f.font)].name) : QString("Arial")});
    cf.setFontPointSize(f.size > 0 ? f.size / 2.0 : 12.0);
    cf.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    cf.setFontItalic(f.italic);
    cf.setFontUnderline(f.underline);
    cf.setFontStrikeOut(f.strike);
    cf.setFontCapitalization(f.caps        ? QFont::AllUppercase
                             : f.smallCaps ? QFont::SmallCaps
                                           : QFont::MixedCase);
    QColor colour(Qt::black);
    // Index 0, an index past the table and any automatic entry all leave the text black.
    if (f.color > 0 && std::size_t(f.color) < doc.colors.size()) {
        const store::RtfColor& c = doc.colors[std::size_t(f.color)];
        if (!c.automatic) colour = QColor(c.red, c.green, c.blue);
    }
    cf.setForeground(colour);
    return cf;
}

QTextBlockFormat blockFormat(const store::RtfParagraph& p, const Laengen& l) {
    QTextBlockFormat bf;
    bf.setLeftMargin(l.waagrecht(p.leftIndent));
    bf.setRightMargin(l.waagrecht(p.rightIndent));
    bf.setTextIndent(l.waagrecht(p.firstIndent));
    bf.setAlignment(alignment(p.alignment));
    bf.setTopMargin(Laengen::senkrecht(p.spaceBefore));
    bf.setBottomMargin(Laengen::senkrecht(p.spaceAfter));
    // \sl: positive at least, negative exactly that distance between lines.
    if (p.lineSpacing > 0)
        bf.setLineHeight(Laengen::senkrecht(p.lineSpacing), QTextBlockFormat::MinimumHeight);
    else if (p.lineSpacing < 0)
        bf.setLineHeight(Laengen::senkrecht(-p.lineSpacing), QTextBlockFormat::FixedHeight);
    return bf;
}

// Other line-height types, such as proportional, leave lineSpacing at its default.
store::RtfParagraph paragraph(const QTextBlockFormat& bf, const Laengen& l) {
    store::RtfParagraph p;
    p.leftIndent = l.twipsWaagrecht(bf.leftMargin());
    p.rightIndent = l.twipsWaagrecht(bf.rightMargin());
    p.firstIndent = l.twipsWaagrecht(bf.textIndent());
    p.alignment = rtfAlignment(bf.alignment());
    p.spaceBefore = Laengen::twipsSenkrecht(bf.topMargin());
    p.spaceAfter = Laengen::twipsSenkrecht(bf.bottomMargin());
    if (bf.lineHeightType() == QTextBlockFormat::MinimumHeight)
        p.lineSpacing = Laengen::twipsSenkrecht(bf.lineHeight());
    else if (bf.lineHeightType() == QTextBlockFormat::FixedHeight)
        p.lineSpacing = -Laengen::twipsSenkrecht(bf.lineHeight());
    return p;
}

// Builds the font and colour tables while the runs are read.
class Tables {
  public:
    Tables(store::RtfDocument& doc, const std::vector<store::RtfFont>& known)
        : doc_(doc), known_(known) {
        // Entry 0 is the automatic colour, so colour() can answer 0 for black and search for other
        // colours from index 1.
        doc_.colors.push_back({0, 0, 0, true});
    }

    // Each property the fragment does not set is taken from the document's default font. For
    // example, 10.5 points become 21 half-points, and a size of zero or less becomes 24.
    store::RtfCharFormat format(const QTextCharFormat& cf, const QFont& standard) {
        store::RtfCharFormat f;
        const QStringList families = cf.fontFamilies().toStringList();
        f.font = font(families.isEmpty() ? standard.family() : families.front());
        const double points =
            cf.hasProperty(QTextFormat::FontPointSize) ? cf.fontPointSize() : standard.pointSizeF();
        f.size = points > 0 ? static_cast<int>(std::lround(points * 2)) : 24;
        const int weight =
            cf.hasProperty(QTextFormat::FontWeight) ? cf.fontWeight() : standard.weight();
        // Weights from DemiBold up count as bold.
        f.bold = weight >= QFont::DemiBold;
        f.italic = cf.hasProperty(QTextFormat::FontItalic) ? cf.fontItalic() : standard.italic();
        // Qt keeps underlining as an underline style.
        const bool unterstrichen = cf.hasProperty(QTextFormat::TextUnderlineStyle) ||
                                   cf.hasProperty(QTextFormat::FontUnderline);
        f.underline = unterstrichen ? cf.fontUnderline() : standard.underline();
        f.strike =
            cf.hasProperty(QTextFormat::FontStrikeOut) ? cf.fontStrikeOut() : standard.strikeOut();
        // Capitalisation has no fallback to the default font; only the fragment's own setting
        // counts.
        f.caps = cf.fontCapitalization() == QFont::AllUppercase;
        f.smallCaps = cf.fontCapitalization() == QFont::SmallCaps;
        // Without a foreground brush, f.color keeps its default.
        if (cf.foreground().style() != Qt::NoBrush) f.color = colour(cf.foreground().color());
        return f;
    }

  private:
    // Returns the index of a font already in the table. Otherwise it appends a new entry, copied
    // from a known font of the same name so that its other fields survive; failing that, the entry
    // holds only the name.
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
        // Pure black always maps to the automatic entry 0, so black is written back as automatic.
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

void fillTextDocument(QTextDocument& doc, const store::RtfDocument& document,
                      double pixelsPerInch) {
    const Laengen laengen(pixelsPerInch);
    // Registered before any text goes in, so hidden objects lay out at zero size from the start.
    registerHiddenText(doc);
    // The default tab stops every half inch.
    QTextOption option = doc.defaultTextOption();
    option.setTabStopDistance(Laengen::senkrecht(kDefaultTabTwips));
    doc.setDefaultTextOption(option);
    QTextCursor cursor(&doc);
    bool first = true;
    int davorDanach = 0; // the space after the paragraph before
    for (const store::RtfParagraph& p : document.paragraphs) {
        // The first run's format is used for the block, so a paragraph without runs still carries
        // its formatting to what is typed into it.
        const QTextCharFormat blockChars =
            charFormat(document, p.runs.empty() ? store::RtfCharFormat{} : p.runs.front().format);
        // Between two paragraphs the space after the first and the space before the second
        // add up; the layout keeps only the larger of the two, so the second takes both.
        QTextBlockFormat bf = blockFormat(p, laengen);
        // Example: 120 twips after the previous paragraph and 240 before this one give a top
        // margin of 360 twips, which is 24 pixels. rtfFromTextDocument subtracts the 120 again.
        bf.setTopMargin(Laengen::senkrecht(p.spaceBefore + davorDanach));
        davorDanach = p.spaceAfter;
        // The empty document already has one block, so the first paragraph formats that block
        // instead of inserting another.
        if (first)
            cursor.setBlockFormat(bf);
        else
            cursor.insertBlock(bf, blockChars);
        cursor.setBlockCharFormat(blockChars);
        // Sets both the block's character format, which is read back for empty paragraphs, and the
        // format of text typed at the cursor.
        cursor.setCharFormat(blockChars);
        first = false;
        for (const store::RtfRun& run : p.runs) {
            if (run.format.hidden) {
                QTextCharFormat cf = charFormat(document, run.format);
                cf.setObjectType(kHiddenTextObject);
                cf.setProperty(kHiddenTextProperty, qs(run.text));
                // Each hidden run becomes one object character, with its text carried in the
                // format.
                cursor.insertText(QString(QChar::ObjectReplacementCharacter), cf);
                continue;
            }
            QString text = qs(run.text);
            // A run's CR is dropped and its LF becomes a line separator, so a break inside a run
            // stays within the paragraph.
            text.remove(QChar('\r'));
            text.replace(QChar('\n'), QChar::LineSeparator);
            cursor.insertText(text, charFormat(document, run.format));
        }
    }
}

store::RtfDocument rtfFromTextDocument(const QTextDocument& doc,
                                       const std::vector<store::RtfFont>& known,
                                       double pixelsPerInch) {
    const Laengen laengen(pixelsPerInch);
    store::RtfDocument out;
    Tables tables(out, known);
    const QFont standard = doc.defaultFont();
    int davorDanach = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        store::RtfParagraph p = paragraph(block.blockFormat(), laengen);
        // The space before without the paragraph before's space after, which it carries too.
        p.spaceBefore = std::max(0, p.spaceBefore - davorDanach);
        davorDanach = p.spaceAfter;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat cf = fragment.charFormat();
            if (cf.objectType() == kHiddenTextObject) {
                store::RtfCharFormat f = tables.format(cf, standard);
                f.hidden = true;
                const std::string text = cf.property(kHiddenTextProperty).toString().toStdString();
                // Adjacent hidden characters with equal formats can share one fragment, so each
                // character yields its own hidden run.
                for (qsizetype k = 0; k < fragment.length(); ++k) p.runs.push_back({f, text});
                continue;
            }
            QString text = fragment.text();
            // Line separators return to "\n", the reverse of the load.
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

#include "rich_text_document.moc"
