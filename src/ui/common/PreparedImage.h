// Images as the build prepares them from the pictures in assets/: the pixels
// of a 32-bit QImage behind a small header of width, height and format. Kept
// uncompressed in the resources, an image is shown straight from the
// program's memory, with no decoding and no copy, which spares the chooser
// pages and the start-up the decoding (measured in bench/README.md). Header
// only, so that the build tool that writes the images uses the same layout.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QResource>
#include <QtEndian>

namespace tintwright::ui::prepared {

constexpr qsizetype headerSize = 12;

// The formats an image is prepared in: opaque, or with an alpha channel.
inline QImage::Format formatFor(const QImage &picture)
{
    return picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

inline QByteArray encode(const QImage &picture)
{
    const QImage image = picture.convertToFormat(formatFor(picture));
    QByteArray bytes(headerSize + qsizetype(image.width()) * image.height() * 4, Qt::Uninitialized);
    auto *to = reinterpret_cast<uchar *>(bytes.data());
    qToLittleEndian(quint32(image.width()), to);
    qToLittleEndian(quint32(image.height()), to + 4);
    qToLittleEndian(quint32(image.format()), to + 8);
    to += headerSize;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, to += 4)
            qToLittleEndian(row[x], to);
    }
    return bytes;
}

// The image in `data`, which must outlive it; a null image when the data is
// no prepared image.
inline QImage decode(const uchar *data, qsizetype size)
{
    if (!data || size < headerSize)
        return {};
    const auto width = qFromLittleEndian<quint32>(data);
    const auto height = qFromLittleEndian<quint32>(data + 4);
    const auto format = QImage::Format(qFromLittleEndian<quint32>(data + 8));
    if (width == 0 || width > 1 << 14 || height > 1 << 14 ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32) ||
        size != headerSize + qsizetype(width) * height * 4)
        return {};
    const uchar *pixels = data + headerSize;
    // QImage wants its rows aligned to 32 bits and its pixels in the
    // machine's byte order; otherwise a copy.
    if (reinterpret_cast<quintptr>(pixels) % 4 == 0 && QSysInfo::ByteOrder == QSysInfo::LittleEndian)
        return QImage(pixels, int(width), int(height), int(width) * 4, format);
    QImage copy(int(width), int(height), format);
    for (int y = 0; y < copy.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x)
            row[x] = qFromLittleEndian<quint32>(pixels + (qsizetype(y) * width + x) * 4);
    }
    return copy;
}

// The image prepared in the resource at `path` (":/icon.image"),
// without a copy; a null image when there is none.
inline QImage fromResource(const QString &path)
{
    const QResource resource(path);
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return decode(resource.data(), resource.size());
}

} // namespace tintwright::ui::prepared
