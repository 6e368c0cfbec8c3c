// The hourglass of a print's output, over every window.
#pragma once

#include "platform/busy_cursor.hpp"
#include "print/print_run.hpp"

#include <optional>

namespace velorin::app::ui {

class Sanduhr : public print::BusyPointer {
  public:
    void setHourglass(bool on) override {
        if (on) {
            if (!guard_) guard_.emplace();
        } else {
            guard_.reset();
        }
    }

  private:
    std::optional<platform::BusyCursor> guard_;
};

} // namespace velorin::app::ui
