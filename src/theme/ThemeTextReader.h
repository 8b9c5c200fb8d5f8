// Reading a theme file back: the values of the last theme in it, field by
// field, and what could not be read. Plain data, no windows.
#pragma once

#include "io/FileReader.h"
#include "theme/ThemeCatalogue.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <variant>

namespace tintwright::theme {

struct ThemeReading
{
    // One entry per catalogue field, in text order: the rest of the field's
    // key line, exactly, or none when the theme has no such line.
    std::array<std::optional<QString>, ThemeCatalogue::fieldCount> values;
    // Themes in the file, the last of which was read. Each starts at its
    // "# Theme Created With" line; keys before the first such line make one
    // more, and a file without any is one theme.
    int themeCount = 1;
    // The line (from 1) where the theme read starts.
    int firstLine = 1;
    // Lines of the theme read that hold text but are neither keys nor
    // comments, by number.
    QList<int> ignoredLines;
    // When the file ends without a line end right after a key: that line and
    // its field, whose value may be cut short.
    int cutLine = 0;
    std::optional<std::size_t> cutField;
    // Whether an earlier theme holds keys; looked at only when the theme read
    // holds none.
    bool earlierThemeHasKeys = false;

    int valueCount() const;
};

// The last theme in the bytes of a theme file, read in the file's code page.
// A leading UTF-8 byte-order mark is skipped, and what follows it is read as
// UTF-8 when the values are valid UTF-8: an editor that writes the mark wrote
// the text so. CR LF, CR and LF all end a line. A key that repeats takes its
// last line's value.
ThemeReading readThemeText(const QByteArray &bytes);

// The last theme in the named file (matched case-blind), read as
// readThemeText() reads bytes but a piece at a time: only the last theme is
// kept, and only it may be at most `largestTheme` bytes. Or why the file
// cannot be read.
std::variant<ThemeReading, io::ReadFailure> readThemeFile(const QString &fileName,
                                                          qint64 largestTheme = io::maxOpenedFileBytes);

// What reading the file gave, in the user's words. The text says at a glance
// how many values were read and, where it matters, which theme was taken,
// which lines were ignored and which value may be cut short; it names at most
// five fields or lines, and lists too long for that go into the details.
struct ReadingReport
{
    QString text;
    QString details; // empty when the text says it all
};
ReadingReport describeReading(const ThemeReading &reading, const QString &fileName);

} // namespace tintwright::theme
