// A reference given at construction passes; a pointer in a nested struct does not.
#pragma once

namespace velorin::search {

class SymptomLists {
  public:
    struct Fensterseite {
        MarkierteListenFenster* listen;
        SuchmaskenFenster& maske;
    };
    explicit SymptomLists(SuchmaskenFenster& screen) : screen(screen) {}

  private:
    SuchmaskenFenster& screen;
};

} // namespace velorin::search
