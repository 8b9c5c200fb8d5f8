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
#include <cstdlib>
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

// How many pixels of `area` are exactly `colour`.
inline int countPixels(const QImage &image, const QRect &area, QRgb colour)
{
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            found += image.pixel(x, y) == colour;
    return found;
}

// Pixels of text in a colour: smoothed glyphs of a small plain font have
// few pixels in the colour itself, so those close to it count too.
inline int countPixelsNear(const QImage &image, const QRect &area, QRgb colour)
{
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            found += std::abs(qRed(pixel) - qRed(colour)) + std::abs(qGreen(pixel) - qGreen(colour)) +
                         std::abs(qBlue(pixel) - qBlue(colour)) <=
                     24;
        }
    return found;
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
