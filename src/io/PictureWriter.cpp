#include "io/PictureWriter.h"

#include "io/FileNames.h"
#include "io/TextAppend.h"
#include "platform/TextFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace tintwright::io {

std::optional<platform::OsError> writeBitmap(const QString &fileName, const QImage &image)
{
    // Encoded in memory first: Qt's own file writing keeps the system's
    // reason for a failure to itself.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    // Without alpha and palette the BMP encoder writes 24 bits per pixel.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return platform::OsError{0, writer.errorString().toLocal8Bit().toStdString()};
    return platform::replaceFile(nativePath(resolveCaseBlind(fileName)),
                                 std::string(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace tintwright::io
