// The colour scheme's rows and the fixed field colours applied to one window: the rows of its
// object name, each to the window itself (no control named) or to its child of that name.
#pragma once

#include <cstdint>

class QWidget;

namespace velorin::gui {

// Applies the scheme (FARBSCHEMA_TCM and FARBSCHEMA_HOM set the same rows) to the window;
// labelRahmen is the option LABEL_RAHMEN that chooses the label style.
void farbschemaAnwenden(QWidget& fenster, std::int16_t labelRahmen);

// Applies the fixed field colours (FELDFARBEN_SETZEN) of the window's object name.
void feldfarbenAnwenden(QWidget& fenster);

} // namespace velorin::gui
