// Feldkasten is allowed by name; another class reading a box is not, also when its
// declaration is broken over lines.
#pragma once

#include <string>

namespace velorin::cards {

class Feldkasten {
  public:
    virtual ~Feldkasten() = default;
    virtual std::string boxText(int box) const = 0;
};

class Seitenkasten {
  public:
    virtual ~Seitenkasten() = default;
    virtual std::string
    seite2Box(int box) const = 0;
};

} // namespace velorin::cards
