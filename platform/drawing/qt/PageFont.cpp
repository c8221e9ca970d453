/*
 * Builds the font a page draws its texts in and measures texts in inches with it. Both measures
 * sample the font at pixel scales from 40 to 200 per inch, divide each pixel result by its scale
 * and keep the maximum, so the rounding of small type to whole pixels can only widen the answer.
 * Results are cached by their arguments in function-local maps, and without a QGuiApplication both
 * measures answer zero.
 */
#include "platform/drawing/qt/PageFont.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace drawing::qt {

QFont PageFont(double charSize, double pixelsPerInch) {
    QFont font(QStringLiteral("Sans Serif"));
    // Rounds to whole pixels and never goes below 1, e.g. 0.1 inch at 40 per inch gives 4 pixels.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(charSize * pixelsPerInch))));
    return font;
}

double TextWidth(const std::string& text, double charSize) {
    // Without a windowing program nothing is drawn, and there is no type to measure.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
    // The same names are measured again at every layout: each once.
    static std::map<std::pair<std::string, double>, double> measured;
    const auto key = std::make_pair(text, charSize);
    if (const auto it = measured.find(key); it != measured.end()) return it->second;
    const QString shown = QString::fromStdString(text);
    double widest = 0;
    // Twenty-one scales: 40, 48, and so on up to 200.
    for (double scale = 40; scale <= 200; scale += 8) {
        const QFontMetricsF metrics(PageFont(charSize, scale));
        widest = std::max(widest, metrics.horizontalAdvance(shown) / scale);
    }
    measured.emplace(key, widest);
    return widest;
}

WrappedText WrappedTextRoom(const std::string& text, double charSize, double wrapWidth) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    static std::map<std::tuple<std::string, double, double>, WrappedText> measured;
    const auto key = std::make_tuple(text, charSize, wrapWidth);
    if (const auto it = measured.find(key); it != measured.end()) return it->second;
    const QString shown = QString::fromStdString(text);
    WrappedText widest;
    for (double scale = 40; scale <= 200; scale += 8) {
        const QFontMetricsF metrics(PageFont(charSize, scale));
        // The room is wrapWidth wide in pixels and practically unbounded in height, so only the
        // width breaks the lines.
        const QRectF room(0, 0, wrapWidth * scale, 1e6);
        const QRectF taken = metrics.boundingRect(room, Qt::AlignHCenter | Qt::TextWordWrap, shown);
        widest.width = std::max(widest.width, taken.width() / scale);
        widest.height = std::max(widest.height, taken.height() / scale);
    }
    measured.emplace(key, widest);
    return widest;
}

}  // namespace drawing::qt
