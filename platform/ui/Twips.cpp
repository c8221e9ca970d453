/*
 * Converts between twips and pixels using the primary screen's logical resolution, read again on
 * every call, and falls back to 15 twips per pixel when there is no GUI application or screen.
 */
#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace twips {

namespace {

constexpr int kHeadlessTwipsPerPixel = 15;

int perPixel(bool horizontal) {
    // Only a QGuiApplication has screens, so under a plain core application, or with no
    // application at all, the cast gives null.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    if (!screen) return kHeadlessTwipsPerPixel;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    if (dpi <= 0) return kHeadlessTwipsPerPixel;
    // At 96 dpi, 1440/96 rounds to 15 twips per pixel, and at 144 dpi to 10; so 300 twips become
    // 20 pixels at 96 dpi.
    const int value = static_cast<int>(std::lround(1440.0 / dpi));
    return value > 0 ? value : kHeadlessTwipsPerPixel;
}

}  // namespace

int TwipsPerPixelX() { return perPixel(true); }
int TwipsPerPixelY() { return perPixel(false); }
int ToPixelsX(int t) { return static_cast<int>(std::lround(double(t) / TwipsPerPixelX())); }
int ToPixelsY(int t) { return static_cast<int>(std::lround(double(t) / TwipsPerPixelY())); }
int FromPixelsX(int p) { return p * TwipsPerPixelX(); }
int FromPixelsY(int p) { return p * TwipsPerPixelY(); }

}  // namespace twips
