#include "platform/list_box.hpp"

#include "platform/cp1252_text.hpp"

#include <QAbstractListModel>
#include <QFontMetricsF>
#include <QPointer>
#include <QStyledItemDelegate>

#include <array>
#include <optional>

namespace velorin::platform {

namespace {

// Runs a list's own handling of a key (taste); true when it moved the marking to another
// entry, and the list is still there.
template <class Taste> bool markierungVersetzt(QAbstractItemView& liste, Taste taste) {
    const QPointer<QAbstractItemView> alive(&liste);
    const int vorher = liste.currentIndex().row();
    taste();
    return alive && liste.currentIndex().row() >= 0 && liste.currentIndex().row() != vorher;
}

} // namespace

ListBox::ListBox(QWidget* parent) : KeyControl<QListWidget>(parent) {
    connect(this, &QListWidget::itemClicked, this, &ListBox::click);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    if (markierungVersetzt(*this, [&] { KeyControl<QListWidget>::keyPressEvent(event); }))
        emit click(currentItem());
}

// The entries, each shown as the text of its row.
class LongListBox::Eintraege : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(liste.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount() ||
            (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return fromCp1252(liste[static_cast<std::size_t>(index.row())]);
    }

    void setzen(const std::vector<std::string>& eintraege) {
        beginResetModel();
        liste = eintraege;
        gemessen.reset();
        endResetModel();
    }

    // The row of the widest entry, by the advances of its characters in the font; measured once
    // for the entries and the font.
    int breitesteZeile(const QFont& font) const {
        if (!gemessen || gemessen->schrift != font) gemessen = Messung{font, messen(font)};
        return gemessen->zeile;
    }

    std::vector<std::string> liste;

  private:
    // Each byte of an entry is one character of its row, so the advances of the 256 bytes,
    // taken once, measure every entry.
    int messen(const QFont& font) const {
        static const std::array<QChar, 256> zeichen = [] {
            std::array<QChar, 256> z{};
            for (std::size_t b = 0; b < z.size(); ++b)
                z[b] = fromCp1252(std::string(1, static_cast<char>(b))).at(0);
            return z;
        }();
        const QFontMetricsF fm(font);
        std::array<qreal, 256> vorschub{};
        for (std::size_t b = 0; b < vorschub.size(); ++b)
            vorschub[b] = fm.horizontalAdvance(zeichen[b]);
        int breiteste = 0;
        qreal breite = -1;
        for (std::size_t row = 0; row < liste.size(); ++row) {
            qreal w = 0;
            for (const char c : liste[row])
                w += vorschub[static_cast<unsigned char>(c)];
            if (w > breite) {
                breite = w;
                breiteste = static_cast<int>(row);
            }
        }
        return breiteste;
    }

    struct Messung {
        QFont schrift;
        int zeile;
    };
    mutable std::optional<Messung> gemessen;
};

// Sizes every row as the row of the widest entry, by the style's own measure of that row. With
// uniform item sizes the view asks for one row's size per layout, and the width of the answer
// is how far it scrolls sideways.
class LongListBox::ZeileWieDieBreiteste : public QStyledItemDelegate {
  public:
    ZeileWieDieBreiteste(const Eintraege& eintraege, QObject* parent)
        : QStyledItemDelegate(parent), eintraege(eintraege) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(
            option, index.siblingAtRow(eintraege.breitesteZeile(option.font)));
    }

  private:
    const Eintraege& eintraege;
};

LongListBox::LongListBox(QWidget* parent)
    : KeyControl<QListView>(parent), eintraege_(new Eintraege(this)) {
    setModel(eintraege_);
    setUniformItemSizes(true);
    setItemDelegate(new ZeileWieDieBreiteste(*eintraege_, this));
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit click(index.row()); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit doubleClick(index.row()); });
}

void LongListBox::setEntries(const std::vector<std::string>& entries) {
    eintraege_->setzen(entries);
}

int LongListBox::count() const {
    return eintraege_->rowCount();
}

const std::string& LongListBox::entry(int row) const {
    return eintraege_->liste.at(static_cast<std::size_t>(row));
}

QString LongListBox::text(int row) const {
    return fromCp1252(entry(row));
}

int LongListBox::currentRow() const {
    return currentIndex().row();
}

void LongListBox::setCurrentRow(int row) {
    selectionModel()->setCurrentIndex(eintraege_->index(row), QItemSelectionModel::ClearAndSelect);
}

QRect LongListBox::rowRect(int row) const {
    return visualRect(eintraege_->index(row));
}

void LongListBox::keyPressEvent(QKeyEvent* event) {
    if (markierungVersetzt(*this, [&] { KeyControl<QListView>::keyPressEvent(event); }))
        emit click(currentRow());
}

} // namespace velorin::platform
