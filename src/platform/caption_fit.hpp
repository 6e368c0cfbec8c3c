// Captions in the desktop's fonts, which run wider than the designed ones: a caption that does
// not fit its control in one line gets a smaller font, down to 6 points. The size the control
// was designed with is the largest; it is kept as the control's "designSchrift" property.
#pragma once

#include <QString>

class QWidget;

namespace velorin::platform {

class ThreeDControl;

// Takes the control's design font size: its font's size now.
void designSchriftMerken(QWidget* control);
void designSchriftMerken(QWidget* control, double groesse);

// Fits the caption into the control (a status line reaching past its window's edges counts
// only where the window shows it).
void einpassen(QWidget* control, const QString& caption);
void einpassen(ThreeDControl* control);

} // namespace velorin::platform
