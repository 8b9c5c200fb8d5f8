#include "io/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tintwright::io {

QString resolveCaseBlind(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        return path;
    const QDir folder = info.dir();
    const QString name = info.fileName();
    // Byte order of the names as the file system holds them: the same choice
    // whatever the locale or the order in which the folder lists them.
    QString match;
    QByteArray matchBytes;
    const QStringList entries = folder.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const QByteArray bytes = QFile::encodeName(entry);
        if (match.isEmpty() || bytes < matchBytes) {
            match = entry;
            matchBytes = bytes;
        }
    }
    return match.isEmpty() ? path : folder.filePath(match);
}

} // namespace tintwright::io
