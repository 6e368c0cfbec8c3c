// A maintenance window's file that chooses the database set through the program-wide state it
// is handed, instead of through its commands.
#include "gui/maintenance/convert_window.hpp"
#include "store/database.hpp"

namespace {
[[maybe_unused]] void probe(velorin::maintenance::ui::Form19::Zustand z) {
    z.db.TCM_OPTION = 0;
}
} // namespace
