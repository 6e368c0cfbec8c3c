/*
 * Converts designer twips to pixels and back at a widget's logical dpi, and &HBBGGRR colour values
 * to QColor and back, then applies them to widget palettes. The placing functions read the
 * control's own logical dpi for each axis, so left and width use dpiX while top and height use
 * dpiY. A colour value with the system flag set is looked up in the application's current palette
 * through a fixed index table. The palette setters change one back role and, if given, one text
 * role.
 */
#include "platform/design_units.hpp"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace velorin::platform {

int twipsToPixels(double twips, double dpi) {
    // lround rounds halves away from zero; for example 100 twips at 96 dpi give 100 * 96 / 1440 =
    // 6.67, which rounds to 7 pixels.
    return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

double pixelsToTwips(double pixels, double dpi) {
    // The inverse, without rounding: 7 pixels at 96 dpi give 105 twips, so 100 twips come back as
    // 105 after a round trip.
    return pixels * kTwipsPerInch / dpi;
}

QRect rectFromTwips(double left, double top, double width, double height, double dpiX,
                    double dpiY) {
    // Each value is rounded on its own, so the right edge can miss the rounded sum: left 7.5 px
    // and width 7.5 px become 8 and 8, putting the right edge at 16 instead of 15.
    return QRect(twipsToPixels(left, dpiX), twipsToPixels(top, dpiY), twipsToPixels(width, dpiX),
                 twipsToPixels(height, dpiY));
}

void placeTwips(QWidget* control, double left, double top, double width, double height) {
    control->setGeometry(
        rectFromTwips(left, top, width, height, control->logicalDpiX(), control->logicalDpiY()));
}

void sizeWindowTwips(QWidget* window, double width, double height) {
    window->resize(twipsToPixels(width, window->logicalDpiX()),
                   twipsToPixels(height, window->logicalDpiY()));
}

QSizeF windowSizeTwips(const QWidget* window) {
    return {pixelsToTwips(window->width(), window->logicalDpiX()),
            pixelsToTwips(window->height(), window->logicalDpiY())};
}

namespace {

// The palette colours that stand for the system colour indexes in use.
struct SystemColor {
    std::uint32_t index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
// The index is the low byte of a system colour value; colorFromBgr strips the flag before the
// lookup.
constexpr SystemColor kSystemColors[] = {
    {0x05, QPalette::Active, QPalette::Base},            // window background
    {0x08, QPalette::Active, QPalette::Text},            // window text
    {0x0D, QPalette::Active, QPalette::Highlight},       // selection
    {0x0E, QPalette::Active, QPalette::HighlightedText}, // selected text
    {0x0F, QPalette::Active, QPalette::Button},          // button face
    {0x10, QPalette::Active, QPalette::Dark},            // button shadow
    {0x11, QPalette::Disabled, QPalette::Text},          // grey text
    {0x12, QPalette::Active, QPalette::ButtonText},      // button text
    {0x14, QPalette::Active, QPalette::Light},           // button highlight
    {0x17, QPalette::Active, QPalette::ToolTipText},     // tooltip text
    {0x18, QPalette::Active, QPalette::ToolTipBase},     // tooltip background
};

// The application palette is read at each call, so a palette change shows in the next conversion;
// an index missing from the table gives the Window colour.
QColor systemColor(std::uint32_t index) {
    const QPalette palette = QApplication::palette();
    for (const SystemColor& c : kSystemColors) {
        if (c.index == index) return palette.color(c.group, c.role);
    }
    return palette.color(QPalette::Window);
}

// The back colour in one role of a widget's palette, and the text colour, if given, in another.
void setColors(QWidget* w, QPalette::ColorRole backRole, std::uint32_t back,
               QPalette::ColorRole foreRole, std::optional<std::uint32_t> fore) {
    // The widget's current palette is copied, so every role except the one or two set here keeps
    // its colour.
    QPalette palette = w->palette();
    palette.setColor(backRole, colorFromBgr(back));
    if (fore) palette.setColor(foreRole, colorFromBgr(*fore));
    w->setPalette(palette);
}

} // namespace

QColor colorFromBgr(std::uint32_t bgr) {
    // The flag is tested first: 0x8000000F takes index 0x0F, the active Button colour, and bits 8
    // to 30 are ignored.
    if (bgr & kSystemColorFlag) return systemColor(bgr & 0xFFu);
    // Red is the low byte: 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF; the top byte is
    // ignored.
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                  static_cast<int>((bgr >> 16) & 0xFFu));
}

std::uint32_t bgrFromColor(const QColor& color) {
    // Alpha is dropped and the flag is never set, so a system colour comes back as its concrete
    // RGB value.
    const QColor rgb = color.toRgb();
    return static_cast<std::uint32_t>(rgb.red()) | (static_cast<std::uint32_t>(rgb.green()) << 8) |
           (static_cast<std::uint32_t>(rgb.blue()) << 16);
}

void setAreaColors(QWidget* w, std::uint32_t back, std::optional<std::uint32_t> fore) {
    setColors(w, QPalette::Window, back, QPalette::WindowText, fore);
}

void setFieldColors(QWidget* w, std::uint32_t back, std::optional<std::uint32_t> fore) {
    setColors(w, QPalette::Base, back, QPalette::Text, fore);
}

void setAreaAndFieldColors(QWidget* w, std::uint32_t back, std::optional<std::uint32_t> fore) {
    setAreaColors(w, back, fore);
    setFieldColors(w, back, fore);
}

} // namespace velorin::platform
