// The units the windows are designed in: places and sizes in twips (1440 to the inch) and
// colours as &HBBGGRR values. Converted to pixels and QColor here, and nowhere else.
#pragma once

#include <QColor>
#include <QRect>
#include <QSizeF>

#include <cstdint>
#include <optional>

class QWidget;

namespace velorin::platform {

inline constexpr double kTwipsPerInch = 1440.0;

// Twips to pixels at the given dots per inch, rounded to the nearest pixel (15 twips to a
// pixel at 96 dpi, 12 at 120 dpi).
int twipsToPixels(double twips, double dpi);
double pixelsToTwips(double pixels, double dpi);

// A designer place and size in twips as a pixel rectangle; each value is rounded on its own.
QRect rectFromTwips(double left, double top, double width, double height, double dpiX, double dpiY);

// Puts a control at its designer place and size (twips, relative to its parent), at the
// logical dpi of the control's screen.
void placeTwips(QWidget* control, double left, double top, double width, double height);

// Sizes a top-level window from twips. The size is that of the window's inside: the frame of
// the window system comes on top, so the controls at their designer places always fit.
void sizeWindowTwips(QWidget* window, double width, double height);
// The inside size of a window in twips, as sizeWindowTwips takes it.
QSizeF windowSizeTwips(const QWidget* window);

// Flag of a system colour value (&H800000nn, nn the system colour's index).
inline constexpr std::uint32_t kSystemColorFlag = 0x80000000u;

// A colour value &HBBGGRR as QColor. System colour values take their colour from the
// application's palette (button face, button text, window, window text, ...).
QColor colorFromBgr(std::uint32_t bgr);
// The &HBBGGRR value of a colour.
std::uint32_t bgrFromColor(const QColor& color);
// Back and text colour (&HBBGGRR) of a control's area, and of the field of a list or text box;
// without a text colour the text keeps the one it has.
void setAreaColors(QWidget* w, std::uint32_t back, std::optional<std::uint32_t> fore = {});
void setFieldColors(QWidget* w, std::uint32_t back, std::optional<std::uint32_t> fore = {});
// Both at once, for a box whose area and field show the same colours.
void setAreaAndFieldColors(QWidget* w, std::uint32_t back, std::optional<std::uint32_t> fore = {});

} // namespace velorin::platform
