// The payment box is listed as what the user types; the balance is the card's record.
#pragma once

#include <string>

namespace velorin::billing {

class ZahlungsFelder {
  public:
    virtual ~ZahlungsFelder() = default;
    virtual std::string zahlung() const = 0;
    virtual std::string saldo() const = 0;
};

} // namespace velorin::billing
