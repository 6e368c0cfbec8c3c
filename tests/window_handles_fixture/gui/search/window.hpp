// A window is no core: its pointers and setters are not read.
#pragma once

namespace velorin::search::ui {

class Form5 {
  public:
    void setKarte(TrefferkartenFenster* karte) { karte_ = karte; }
    virtual std::string form5Box(int k) const;

  private:
    TrefferkartenFenster* karte_ = nullptr;
};

} // namespace velorin::search::ui
