#include "io/FileReader.h"

#include "io/FileNames.h"
#include "io/TextAppend.h"
#include "platform/TextFile.h"

#include <QDir>

namespace tintwright::io {

std::variant<QByteArray, ReadFailure> readWholeFile(const QString &fileName, qint64 maxBytes)
{
    using Outcome = platform::FileContent::Outcome;
    const platform::FileContent content =
        platform::readWholeFile(nativePath(resolveCaseBlind(fileName)), maxBytes);
    const QString cannot = QStringLiteral("Cannot open \"%1\"").arg(QDir::toNativeSeparators(fileName));
    switch (content.outcome) {
    case Outcome::Read:
        return QByteArray(content.bytes.data(), qsizetype(content.bytes.size()));
    case Outcome::Failed:
        return ReadFailure{cannot + QStringLiteral(".\r\nError ") + QString::number(content.error.number) +
                           QStringLiteral("\r\n") + describe(content.error)};
    case Outcome::Folder:
        return ReadFailure{cannot + QStringLiteral(": it is a folder, not a file.")};
    case Outcome::NotAFile:
        return ReadFailure{cannot + QStringLiteral(": it is a device or a pipe, not a file.")};
    case Outcome::TooLarge:
        break;
    }
    return ReadFailure{cannot +
                       QStringLiteral(": at %1 bytes it is larger than the %2 MiB a theme file may hold.")
                           .arg(content.length)
                           .arg(maxBytes / (1024 * 1024))};
}

} // namespace tintwright::io
