#pragma once

#include <string>
#include <string_view>

#include <QColor>
#include <QPointF>
#include <QString>

#include "platform/runtime/Math.h"

// Between the game's values and Qt's. The game's screen coordinates have y up and turn counter-clockwise;
// Qt's have y down and turn clockwise. This is the only place that knows.
namespace tessivar {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQt(const QString& text) {
    return text.toStdString();
}

inline QColor ToQt(Color color) {
    return QColor::fromRgbF(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a));
}

inline Color FromQt(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

inline QPointF ToQt(Vec2 displacement) {
    return {displacement.x, -displacement.y};
}

inline Vec2 FromQt(QPointF displacement) {
    return {static_cast<float>(displacement.x()), static_cast<float>(-displacement.y())};
}

inline qreal AngleToQt(float degrees) {
    return -degrees;
}

inline float AngleFromQt(qreal degrees) {
    return static_cast<float>(-degrees);
}

} // namespace tessivar
