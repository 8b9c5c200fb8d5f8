/*
 * Turns a file name into a read through the platform layer, and turns each way a file cannot be
 * opened into the text of an Error box. readInPieces resolves the name case-blind and converts it
 * to native bytes, and only a Read outcome counts as success. Every message starts with the same
 * "Cannot open" phrase, built from the name as the caller gave it.
 */
#include "io/FileReader.h"

#include "io/FileNames.h"
#include "io/TextAppend.h"
#include "platform/TextFile.h"

#include <QDir>

namespace tintwright::io {

namespace {

QString cannotOpen(const QString &fileName)
{
    return QStringLiteral("Cannot open \"%1\"").arg(QDir::toNativeSeparators(fileName));
}

// The failure of an outcome other than Read or TooLarge.
ReadFailure failureOf(const platform::FileContent &content, const QString &fileName)
{
    using Outcome = platform::FileContent::Outcome;
    const QString cannot = cannotOpen(fileName);
    if (content.outcome == Outcome::Folder)
        return ReadFailure{cannot + QStringLiteral(": it is a folder, not a file.")};
    if (content.outcome == Outcome::NotAFile)
        return ReadFailure{cannot + QStringLiteral(": it is a device or a pipe, not a file.")};
    // Any other outcome carries the system's error number and its description, each after a CR LF.
    return ReadFailure{cannot + QStringLiteral(".\r\nError ") + QString::number(content.error.number) +
                       QStringLiteral("\r\n") + describe(content.error)};
}

} // namespace

std::optional<ReadFailure> readInPieces(const QString &fileName,
                                        const std::function<bool(std::string_view)> &visit)
{
    const platform::FileContent content =
        platform::readFileInPieces(nativePath(resolveCaseBlind(fileName)), visit);
    if (content.outcome == platform::FileContent::Outcome::Read)
        return std::nullopt;
    // The message names fileName as given, not the spelling that resolveCaseBlind found on disk.
    return failureOf(content, fileName);
}

ReadFailure tooLargeFailure(const QString &fileName, qint64 bytes, qint64 maxBytes)
{
    // The limit is shown in whole MiB, truncated: 67,108,864 bytes show as 64.
    return ReadFailure{cannotOpen(fileName) +
                       QStringLiteral(": at %1 bytes it is larger than the %2 MiB a theme file may hold.")
                           .arg(bytes)
                           .arg(maxBytes / (1024 * 1024))};
}

ReadFailure lastThemeTooLargeFailure(const QString &fileName, int line, qint64 maxBytes)
{
    return ReadFailure{
        cannotOpen(fileName) +
        QStringLiteral(": its last theme, from line %1 on, is larger than the %2 MiB a theme may hold.")
            .arg(line)
            .arg(maxBytes / (1024 * 1024))};
}

} // namespace tintwright::io
