#include "io/TextAppend.h"

#include "io/FileNames.h"
#include "io/NativeNames.h"
#include "platform/TextFile.h"

#include <QDir>

namespace tintwright::io {

std::string nativePath(const QString &path)
{
    // The platform layer takes UTF-8 on every system (Qt 6 assumes a UTF-8
    // locale for file names on Unix); names that are not UTF-8 keep their bytes.
    return toNativeName(QDir::toNativeSeparators(path));
}

QString describe(const platform::OsError &error)
{
    return QString::fromLocal8Bit(error.description.data(), qsizetype(error.description.size()));
}

std::optional<platform::OsError> appendTextLine(const QString &fileName, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit() + "\r\n";
    return platform::appendToFile(nativePath(resolveCaseBlind(fileName)),
                                  std::string(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace tintwright::io
