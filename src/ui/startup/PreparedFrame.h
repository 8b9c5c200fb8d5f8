// The chooser's pictures as the build prepares them: the first frame of each
// GIF as the pixels of a QImage::Format_RGB32 image behind a small header of
// width and height. Kept uncompressed in the resources, a page shows one
// straight from the program's memory, with no decoding and no copy; decoding
// the GIFs was most of what opening the first page cost. Header only, so that
// the build tool that writes the frames uses the same layout.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QtEndian>

namespace tintwright::ui::prepared {

constexpr qsizetype headerSize = 8;

inline QByteArray encode(const QImage &picture)
{
    const QImage frame = picture.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes(headerSize + qsizetype(frame.width()) * frame.height() * 4, Qt::Uninitialized);
    qToLittleEndian(quint32(frame.width()), bytes.data());
    qToLittleEndian(quint32(frame.height()), bytes.data() + 4);
    for (int y = 0; y < frame.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(frame.constScanLine(y));
        uchar *to = reinterpret_cast<uchar *>(bytes.data()) + headerSize + qsizetype(y) * frame.width() * 4;
        for (int x = 0; x < frame.width(); ++x)
            qToLittleEndian(row[x], to + x * 4);
    }
    return bytes;
}

// The frame in `data`, which must outlive the image; a null image when the
// data is no frame.
inline QImage decode(const uchar *data, qsizetype size)
{
    if (!data || size < headerSize)
        return {};
    const auto width = qFromLittleEndian<quint32>(data);
    const auto height = qFromLittleEndian<quint32>(data + 4);
    if (width == 0 || width > 1 << 14 || height > 1 << 14 ||
        size != headerSize + qsizetype(width) * height * 4)
        return {};
    const uchar *pixels = data + headerSize;
    const QImage shown(pixels, int(width), int(height), int(width) * 4, QImage::Format_RGB32);
    // QImage wants its rows aligned to 32 bits, and its pixels in the
    // machine's byte order; otherwise a copy.
    if (reinterpret_cast<quintptr>(pixels) % 4 != 0 || QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
        QImage copy(int(width), int(height), QImage::Format_RGB32);
        for (int y = 0; y < copy.height(); ++y) {
            auto *row = reinterpret_cast<quint32 *>(copy.scanLine(y));
            for (int x = 0; x < copy.width(); ++x)
                row[x] = qFromLittleEndian<quint32>(pixels + (qsizetype(y) * width + x) * 4);
        }
        return copy;
    }
    return shown;
}

} // namespace tintwright::ui::prepared
