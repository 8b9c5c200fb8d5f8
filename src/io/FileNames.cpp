#include "io/FileNames.h"

#include <QDir>
#include <QFileInfo>

namespace tintwright::io {

QString resolveCaseBlind(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        return path;
    const QDir folder = info.dir();
    const QString name = info.fileName();
    QString match;
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!match.isEmpty())
            return path; // ambiguous: use the name as given
        match = entry;
    }
    return match.isEmpty() ? path : folder.filePath(match);
}

} // namespace tintwright::io
