#include "io/FileNames.h"

#include <QChar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMultiHash>

#include <utility>

namespace tintwright::io {
namespace {

// Beyond this many spellings the folder is listed instead of asked about
// each spelling: asking stays within a few milliseconds however large the
// folder, where listing 100,000 entries takes a fifth of a second.
constexpr qsizetype MostSpellingsAsked = 1024;

bool present(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The code points that fold to each folded one, as QString's case-blind
// comparison folds them: 'k' gathers 'K' and the Kelvin sign. No cased
// letter lies beyond U+1FFFF.
const QMultiHash<char32_t, char32_t> &foldedFrom()
{
    static const QMultiHash<char32_t, char32_t> table = [] {
        QMultiHash<char32_t, char32_t> made;
        for (char32_t c = 0; c <= 0x1FFFF; ++c) {
            const char32_t folded = QChar::toCaseFolded(c);
            if (folded != c)
                made.insert(folded, c);
        }
        return made;
    }();
    return table;
}

// Every spelling of `name` that QString::compare(Qt::CaseInsensitive) takes
// for equal, or nothing when there are more than MostSpellingsAsked.
QStringList spellings(const QString &name)
{
    QList<QStringList> choices;
    qsizetype count = 1;
    for (const char32_t c : name.toUcs4()) {
        const char32_t folded = QChar::toCaseFolded(c);
        QStringList alike{QString::fromUcs4(&folded, 1)};
        for (const char32_t other : foldedFrom().values(folded))
            alike << QString::fromUcs4(&other, 1);
        count *= alike.size();
        if (count > MostSpellingsAsked)
            return {};
        choices << alike;
    }
    QStringList made{QString()};
    for (const QStringList &alike : std::as_const(choices)) {
        QStringList longer;
        longer.reserve(made.size() * alike.size());
        for (const QString &start : std::as_const(made))
            for (const QString &next : alike)
                longer << start + next;
        made = std::move(longer);
    }
    return made;
}

} // namespace

QString resolveCaseBlind(const QString &path)
{
    if (present(path))
        return path;
    const QFileInfo info(path);
    const QDir folder = info.dir();
    const QString name = info.fileName();
    QStringList candidates = spellings(name);
    if (candidates.isEmpty()) {
        candidates = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Unsorted);
    } else {
        candidates.removeIf(
            [&folder](const QString &spelling) { return !present(folder.filePath(spelling)); });
    }
    // Byte order of the names as the file system holds them: the same choice
    // whatever the locale or the order in which the folder lists them.
    QString match;
    QByteArray matchBytes;
    for (const QString &entry : std::as_const(candidates)) {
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
