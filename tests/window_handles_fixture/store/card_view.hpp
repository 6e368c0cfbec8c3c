// Wrong: a card view that reads the record's fields back from its boxes.
#pragma once

#include <string>

namespace velorin::store {

class CardView {
  public:
    virtual ~CardView() = default;
    virtual void showTitle(const std::string& text) = 0;
    virtual std::string form3Box(int k) const = 0;
    virtual const std::string& boxText(int k) const = 0;
    // Not text: passes.
    virtual int form3BoxCount() const = 0;
};

} // namespace velorin::store
