// Reading painted pixels back in tests.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

#include <algorithm>
#include <map>

namespace tintwright::test {

// The commonest colour of the image within `area` (in logical pixels).
inline QColor commonestColour(const QImage &image, const QRectF &area)
{
    const double scale = image.devicePixelRatio();
    const QRect pixels = QRectF(area.topLeft() * scale, area.bottomRight() * scale).toAlignedRect() &
                         image.rect().adjusted(0, 0, -1, -1);
    std::map<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[image.pixel(x, y)];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto &a, const auto &b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor::fromRgb(most->first);
}

} // namespace tintwright::test
