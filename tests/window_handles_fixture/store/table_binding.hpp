// Allowed by name: the bound controls of the data control subscribe themselves.
#pragma once

namespace velorin::store {

class BoundView;

class TableBinding {
  public:
    void setBoundView(BoundView* view) { view_ = view; }

  private:
    BoundView* view_ = nullptr;
};

} // namespace velorin::store
