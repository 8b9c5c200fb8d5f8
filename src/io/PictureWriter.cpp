#include "io/PictureWriter.h"

#include "io/FileNames.h"
#include "io/TextAppend.h"
#include "platform/TextFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace tintwright::io {
namespace {

// Encoded in memory first: Qt's own file writing keeps the system's reason
// for a failure to itself, and follows none of the program's file rules.
std::optional<platform::OsError> writeEncoded(const std::string &path, const QImage &image,
                                              const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return platform::OsError{0, writer.errorString().toLocal8Bit().toStdString()};
    return platform::replaceFile(path, std::string(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace

std::optional<platform::OsError> writeBitmap(const QString &fileName, const QImage &image)
{
    // Without alpha and palette the BMP encoder writes 24 bits per pixel.
    return writeEncoded(nativePath(resolveCaseBlind(fileName)), image.convertToFormat(QImage::Format_RGB32),
                        "bmp");
}

std::optional<platform::OsError> writePng(const QString &fileName, const QImage &image)
{
    // The exact name, not matched case-blind: the user chose it, and was
    // asked before replacing a file of that name, not of another.
    return writeEncoded(nativePath(fileName), image, "png");
}

} // namespace tintwright::io
