#include "platform/insertion_filter.hpp"

#include "platform/cp1252_text.hpp"

#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace velorin::platform {

InsertionFilter::InsertionFilter(QLineEdit* box, Rule rule, std::function<void()> refused)
    : QValidator(box), box_(box), rule_(std::move(rule)), refused_(std::move(refused)),
      before_(box->text()) {
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
}

QValidator::State InsertionFilter::validate(QString& input, int& pos) const {
    // Qt checks the program's setText too, with the box's undo history just emptied; every
    // edit of the user has added to it before it is checked.
    if (!box_->isUndoAvailable()) return Acceptable;
    // What the edit brought in: the text between what it kept of the start and of the end of
    // the text before (none when it only removed characters).
    const qsizetype shorter = std::min(input.size(), before_.size());
    qsizetype from = 0;
    while (from < shorter && input[from] == before_[from])
        ++from;
    qsizetype kept = 0;
    while (kept < shorter - from &&
           input[input.size() - 1 - kept] == before_[before_.size() - 1 - kept])
        ++kept;
    const qsizetype to = input.size() - kept;
    if (to <= from) return Acceptable;

    const std::string inserted = toCp1252(input.mid(from, to - from));
    const std::string left = rule_(inserted);
    if (left.size() < inserted.size() && refused_) refused_();
    if (left == inserted) return Acceptable;
    const QString replacement = fromCp1252(left);
    input.replace(from, to - from, replacement);
    // The caret keeps its place behind the characters the edit brought in.
    if (pos >= to)
        pos += static_cast<int>(replacement.size() - (to - from));
    else if (pos > from)
        pos = static_cast<int>(std::min(pos - from, replacement.size()) + from);
    return Acceptable;
}

} // namespace velorin::platform
