// Captions in the desktop's fonts, which run wider than the designed ones: a caption that does
// not fit its control in one line gets a smaller font, down to 6 points. The size the control
// was designed with is the largest; it is kept as the control's "designSchrift" property.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace velorin::platform {

class ThreeDControl;

// The font at the largest size from groesse down, in steps of a quarter point and not below 6
// points, at which text fits into platz pixels in one line (flags as QFontMetrics takes them:
// Qt::TextShowMnemonic for a caption whose "&" marks its access key). A text that fits keeps
// the designed size.
QFont passendeSchrift(QFont schrift, double groesse, const QString& text, int platz, int flags = 0);

// Takes the control's design font size: its font's size now.
void designSchriftMerken(QWidget* control);
void designSchriftMerken(QWidget* control, double groesse);

// Fits the caption into the control (a status line reaching past its window's edges counts
// only where the window shows it).
void einpassen(QWidget* control, const QString& caption);
void einpassen(ThreeDControl* control);

} // namespace velorin::platform
