// A line edit's typing rule for the text the user puts in at once (a paste, a drop), which no
// key handler sees: the characters an edit brings in go through the box's rule as each typed
// key goes through its key handler, and the box beeps when the rule refused any of them. What
// the program sets (setText, which Qt checks too) shows as given, and the characters the box
// already held stay as they are: a stored value shows and stays as stored, even where the rule
// would not take it.
#pragma once

#include <QString>
#include <QValidator>

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;

namespace velorin::platform {

class InsertionFilter : public QValidator {
  public:
    // What stays of the characters an edit brings in (Windows-1252), in order: each kept or
    // replaced by one character, or dropped when refused.
    using Rule = std::function<std::string(std::string_view inserted)>;

    // The box's validator (box->setValidator), owned by the box; refused (none: no sound) runs
    // when the rule dropped a character. The box's maximum length has cut a longer paste
    // before the rule sees it.
    InsertionFilter(QLineEdit* box, Rule rule, std::function<void()> refused = {});

    State validate(QString& input, int& pos) const override;

  private:
    QLineEdit* box_;
    Rule rule_;
    std::function<void()> refused_;
    // The box's text before the edit: while it is checked the box holds the new one.
    QString before_;
};

} // namespace velorin::platform
