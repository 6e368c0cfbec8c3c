// The names the window headers refer to without needing their definitions: the services of the
// windows around a window, the desktop's controls and the states the windows are given.
#pragma once

namespace velorin::gui {
class Fensterdienste;
}
namespace velorin::platform {
class BoundWidgets;
class DataNavigator;
class KeyPreview;
class Label;
class PictureBox;
class PopupMenu;
class ProportionalResize;
class QtHoverBubble;
class QtSpeechBubble;
class RichTextField;
class SSCommand;
class SSFrame;
class SSPanel;
class ThreeDControl;
} // namespace velorin::platform
namespace velorin::settings {
struct Options;
}
namespace velorin::store {
struct Common;
struct Database;
} // namespace velorin::store
namespace velorin::layout {
class Fensterlayout;
struct LayoutState;
} // namespace velorin::layout
namespace velorin::layout::ui {
class FensterAdapter;
}
namespace velorin::print {
class Druck;
}
namespace velorin::texts {
struct TexteZustand;
class EditorTexte;
} // namespace velorin::texts
namespace velorin::patients {
struct KarteiZustand;
}
namespace velorin::billing {
struct AbrechnungZustand;
}
