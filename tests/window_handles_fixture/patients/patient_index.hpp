// Wrong: a card window that hands the core the card's name and its list back as text. A
// reader that is not pure, or that returns no text, passes.
#pragma once

#include <string>
#include <vector>

namespace velorin::patients {

class KarteiFenster {
  public:
    virtual ~KarteiFenster() = default;
    virtual std::string name() const = 0;
    virtual std::vector<std::string> liste() const = 0;
    virtual int anzahl() const = 0;
    virtual std::string formatiert(int k) const;
};

} // namespace velorin::patients
