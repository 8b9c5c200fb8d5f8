// Reading painted pixels back in tests, and the system colours they are
// expected in.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRectF>
#include <QWidget>

#include <algorithm>
#include <map>

#if defined(Q_OS_WIN)
// Without its min and max macros, which would break std::min and std::max
// in every test that reads pixels.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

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

// The colour that covers most of a widget as it paints itself.
inline QColor mostPainted(QWidget *widget)
{
    return commonestColour(widget->grab().toImage(), QRectF(widget->rect()));
}

// A system colour as the system itself gives it, not as the program passes it
// on: GetSysColor on Windows, the palette's role elsewhere.
inline QColor systemColour([[maybe_unused]] int windowsIndex, [[maybe_unused]] QPalette::ColorRole role)
{
#if defined(Q_OS_WIN)
    const DWORD value = GetSysColor(windowsIndex);
    return QColor(GetRValue(value), GetGValue(value), GetBValue(value));
#else
    return QApplication::palette().color(QPalette::Active, role);
#endif
}

} // namespace tintwright::test
