#include "theme/ThemeTextReader.h"

#include "io/FileEncoding.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace tintwright::theme {
namespace {

// Keys and headers are ASCII, which every single-byte code page a theme file
// may be written in shares: lines are matched on their bytes, and only the
// values are decoded.
constexpr std::string_view headerStart = "# Theme Created With";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Each field's key up to and including its "=", for looking a line up by the
// text before its first "="; colours then need their "#".
const std::unordered_map<std::string_view, std::size_t> &fieldOfKey()
{
    static const std::unordered_map<std::string_view, std::size_t> keys = [] {
        std::unordered_map<std::string_view, std::size_t> map;
        const auto fields = ThemeCatalogue::fieldsInTextOrder();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string_view prefix = fields[i].keyPrefix;
            map.emplace(prefix.substr(0, prefix.find('=') + 1), i);
        }
        return map;
    }();
    return keys;
}

struct KeyLine
{
    std::size_t field;
    std::string_view value;
};

// The field and value of a line that starts with a key prefix.
std::optional<KeyLine> keyLine(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const auto &keys = fieldOfKey();
    const auto found = keys.find(line.substr(0, equals + 1));
    if (found == keys.end())
        return std::nullopt;
    std::string_view value = line.substr(equals + 1);
    if (ThemeCatalogue::fieldsInTextOrder()[found->second].isColour()) {
        if (value.empty() || value.front() != '#')
            return std::nullopt;
        value.remove_prefix(1);
    }
    return KeyLine{found->second, value};
}

bool isBlank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Calls visit(line, number, ended) for every line of `text`, numbered from
// `number`, until it returns false. `ended` is false for a last line without
// a line end.
template <class Visit> void forEachLine(std::string_view text, int number, Visit visit)
{
    // The next CR and the next LF, each found with memchr and kept until the
    // lines have passed it: two quick scans of the text in all.
    const auto next = [text](char mark, std::size_t from) {
        if (from >= text.size())
            return text.size();
        const void *found = std::memchr(text.data() + from, mark, text.size() - from);
        return found ? std::size_t(static_cast<const char *>(found) - text.data()) : text.size();
    };
    std::size_t cr = next('\r', 0);
    std::size_t lf = next('\n', 0);
    std::size_t start = 0;
    while (start < text.size()) {
        if (cr < start)
            cr = next('\r', start);
        if (lf < start)
            lf = next('\n', start);
        std::size_t end = std::min(cr, lf);
        const bool ended = end < text.size();
        if (!visit(text.substr(start, end - start), number, ended))
            return;
        if (ended)
            end += end == cr && lf == cr + 1 ? 2 : 1;
        start = end;
        ++number;
    }
}

// A list is named in the report's text only up to this length, so that it
// reads at a glance; a longer one goes into the details.
constexpr qsizetype namedInText = 5;
// Line numbers in the details, at most: a large file of stray lines would
// otherwise fill the box with megabytes of numbers.
constexpr qsizetype linesInDetails = 1000;

// "A", "A and B", "A, B and C".
QString andList(QStringList items)
{
    const QString last = items.takeLast();
    return items.isEmpty() ? last : items.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QStringList lineNumbers(const QList<int> &lines, qsizetype count)
{
    QStringList numbers;
    for (qsizetype i = 0; i < std::min(count, lines.size()); ++i)
        numbers << QString::number(lines[i]);
    return numbers;
}

} // namespace

int ThemeReading::valueCount() const
{
    return int(
        std::count_if(values.begin(), values.end(), [](const auto &value) { return value.has_value(); }));
}

namespace {

// Reads a theme file a piece at a time and keeps only the theme it is in:
// the themes before it are counted, not kept, so that a file that has grown
// by years of saving opens as quickly as its last theme allows.
class ThemeScanner
{
public:
    explicit ThemeScanner(std::size_t largestTheme)
        : m_largestTheme(largestTheme)
    {}

    void feed(std::string_view piece)
    {
        m_fed += qint64(piece.size());
        if (m_atStart) {
            m_atStart = false;
            m_marked = piece.starts_with(byteOrderMark);
            if (m_marked)
                piece.remove_prefix(byteOrderMark.size());
        }
        // A CR at the end of the last piece and an LF at the start of this
        // one are one line end.
        if (m_afterCr && piece.starts_with('\n'))
            piece.remove_prefix(1);
        m_afterCr = piece.ends_with('\r');
        const qint64 base = m_fed - qint64(piece.size());
        forEachLine(piece, 0, [&](std::string_view line, int, bool ended) {
            if (m_carryBytes == 0)
                m_lineStart = base + qint64(line.data() - piece.data());
            if (!ended) {
                carry(line);
            } else if (m_carryBytes == 0) {
                endLine(line);
            } else {
                carry(line);
                endLine(m_carry);
            }
            return true;
        });
    }

    // The reading of the last theme; none when that theme is larger than
    // allowed, which lastThemeBytes() then tells.
    std::optional<ThemeReading> finish()
    {
        if (m_carryBytes > 0) {
            // The last line has no line end: a value on it may be cut short.
            m_lastLineEnded = false;
            endLine(m_carry);
        }
        if (m_themeTooLarge)
            return std::nullopt;

        ThemeReading reading;
        reading.firstLine = m_themeFirstLine;
        reading.themeCount = themeCount();
        std::array<std::optional<std::string_view>, ThemeCatalogue::fieldCount> raw;
        const std::string_view theme = m_theme;
        forEachLine(theme, m_themeFirstLine, [&](std::string_view line, int number, bool ended) {
            if (const std::optional<KeyLine> key = keyLine(line)) {
                raw[key->field] = key->value;
                if (!ended) {
                    reading.cutLine = number;
                    reading.cutField = key->field;
                }
            } else if (!isBlank(line) && !line.starts_with('#')) {
                reading.ignoredLines << number;
            }
            return true;
        });

        const auto bytesOf = [](std::string_view value) {
            return QByteArray(value.data(), qsizetype(value.size()));
        };
        for (std::size_t i = 0; i < raw.size(); ++i)
            if (raw[i])
                reading.values[i] = io::decodeFileText(bytesOf(*raw[i]));
        if (m_marked) {
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            decltype(reading.values) decoded;
            for (std::size_t i = 0; i < raw.size(); ++i)
                if (raw[i])
                    decoded[i] = QString(decoder.decode(bytesOf(*raw[i])));
            if (!decoder.hasError())
                reading.values = std::move(decoded);
        }
        if (reading.valueCount() == 0 && m_headers > 0)
            reading.earlierThemeHasKeys = m_keysBeforeTheme;
        return reading;
    }

    // The bytes of the last theme, line ends included.
    qint64 lastThemeBytes() const { return m_fed - m_themeStart; }
    int themeCount() const { return std::max(1, m_headers + (m_headers > 0 && m_keysBeforeFirstHeader)); }
    int lastThemeLine() const { return m_themeFirstLine; }

private:
    // Keeps the start of a line whose end has not come yet; of an overlong
    // one only as much as tells a header or a key.
    void carry(std::string_view part)
    {
        m_carryBytes += part.size();
        if (m_carryTooLong)
            return;
        m_carry.append(part);
        if (m_carry.size() > m_largestTheme) {
            m_carry.resize(std::min<std::size_t>(m_carry.size(), 4096));
            m_carryTooLong = true;
        }
    }

    // A whole line, without its end, which started at m_lineStart.
    void endLine(std::string_view line)
    {
        if (line.starts_with(headerStart)) {
            m_keysBeforeTheme = m_keysBeforeTheme || m_themeHasKeys;
            if (m_headers++ == 0)
                m_keysBeforeFirstHeader = m_themeHasKeys;
            m_theme.clear();
            m_themeTooLarge = false;
            m_themeHasKeys = false;
            m_themeFirstLine = m_number;
            m_themeStart = m_lineStart;
        }
        m_themeHasKeys = m_themeHasKeys || keyLine(line).has_value();
        if (m_carryTooLong)
            m_themeTooLarge = true;
        if (!m_themeTooLarge) {
            m_theme.append(line);
            if (m_lastLineEnded)
                m_theme.push_back('\n');
            if (m_theme.size() > m_largestTheme)
                m_themeTooLarge = true;
        }
        if (m_themeTooLarge)
            std::string().swap(m_theme);
        m_carry.clear();
        m_carryBytes = 0;
        m_carryTooLong = false;
        ++m_number;
    }

    std::size_t m_largestTheme;
    qint64 m_fed = 0;       // the bytes of the file so far
    qint64 m_lineStart = 0; // where the line under way started in the file
    bool m_atStart = true;
    bool m_marked = false;
    bool m_afterCr = false;
    bool m_lastLineEnded = true;
    std::string m_carry;
    std::size_t m_carryBytes = 0;
    bool m_carryTooLong = false;
    int m_number = 1; // the next line's number
    int m_headers = 0;
    bool m_keysBeforeFirstHeader = false;
    bool m_keysBeforeTheme = false; // keys in a theme before the current one
    // The current theme: its lines, each ended by LF but a last one without
    // a line end, from its header line on.
    std::string m_theme;
    int m_themeFirstLine = 1;
    bool m_themeHasKeys = false;
    bool m_themeTooLarge = false;
    qint64 m_themeStart = 0;
};

} // namespace

ThemeReading readThemeText(const QByteArray &bytes)
{
    ThemeScanner scanner(std::numeric_limits<std::size_t>::max());
    scanner.feed(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    return *scanner.finish();
}

std::variant<ThemeReading, io::ReadFailure> readThemeFile(const QString &fileName, qint64 largestTheme)
{
    ThemeScanner scanner(static_cast<std::size_t>(largestTheme));
    if (auto failure = io::readInPieces(fileName, [&scanner](std::string_view piece) {
            scanner.feed(piece);
            return true;
        }))
        return *failure;
    if (std::optional<ThemeReading> reading = scanner.finish())
        return *std::move(reading);
    if (scanner.themeCount() == 1)
        return io::tooLargeFailure(fileName, scanner.lastThemeBytes(), largestTheme);
    return io::lastThemeTooLargeFailure(fileName, scanner.lastThemeLine(), largestTheme);
}

ReadingReport describeReading(const ThemeReading &reading, const QString &fileName)
{
    const QString name = QLatin1Char('"') + fileName + QLatin1Char('"');
    const int count = reading.valueCount();
    const QString all = QString::number(ThemeCatalogue::fieldCount);
    if (count == 0) {
        if (reading.earlierThemeHasKeys)
            return {
                QStringLiteral("The last of the %1 themes in %2, from line %3 on, holds none of the %4 "
                               "theme keys. Nothing was changed.")
                    .arg(QString::number(reading.themeCount), name, QString::number(reading.firstLine), all),
                {}};
        return {QStringLiteral("%1 holds none of the %2 theme keys. Nothing was changed.").arg(name, all),
                {}};
    }

    const auto fields = ThemeCatalogue::fieldsInTextOrder();
    QStringList read;
    QStringList missing;
    for (std::size_t i = 0; i < fields.size(); ++i)
        (reading.values[i] ? read : missing) << QString::fromLatin1(fields[i].labelCaption);

    QStringList paragraphs;
    QStringList details;
    const QString readCount = QString::number(count);
    const QString otherCount = QString::number(missing.size());
    // Few values read are named, since they are what the user looks for; else
    // few values missing are.
    const bool readNamed = read.size() <= namedInText;
    const bool missingNamed = !readNamed && missing.size() <= namedInText;
    if (missing.isEmpty())
        paragraphs << QStringLiteral("Read all %1 values from %2.").arg(all, name);
    else if (readNamed)
        paragraphs << QStringLiteral("Read %1 of the %2 values from %3: %4. The other %5 keep their values.")
                          .arg(readCount, all, name, andList(read), otherCount);
    else if (missing.size() == 1)
        paragraphs << QStringLiteral("Read %1 of the %2 values from %3. The other one, %4, keeps its value.")
                          .arg(readCount, all, name, missing.front());
    else if (missingNamed)
        paragraphs << QStringLiteral("Read %1 of the %2 values from %3. The other %4 keep their values: %5.")
                          .arg(readCount, all, name, otherCount, andList(missing));
    else
        paragraphs << QStringLiteral("Read %1 of the %2 values from %3. The other %4 keep their values.")
                          .arg(readCount, all, name, otherCount);
    if (!missing.isEmpty() && !missingNamed)
        details << QStringLiteral("Not in the theme, so left as they were:\n") + missing.join(u'\n');

    if (reading.themeCount > 1)
        paragraphs << QStringLiteral("The file holds %1 themes; the last one, from line %2 on, was read.")
                          .arg(reading.themeCount)
                          .arg(reading.firstLine);

    const QList<int> &ignored = reading.ignoredLines;
    if (ignored.size() == 1) {
        paragraphs << QStringLiteral("Line %1 holds no key and was ignored.").arg(ignored.front());
    } else if (ignored.size() <= namedInText && !ignored.isEmpty()) {
        paragraphs << QStringLiteral("Lines %1 hold no key and were ignored.")
                          .arg(andList(lineNumbers(ignored, ignored.size())));
    } else if (!ignored.isEmpty()) {
        paragraphs << QStringLiteral("%1 lines hold no key and were ignored, the first of them line %2.")
                          .arg(ignored.size())
                          .arg(ignored.front());
        const QString list = ignored.size() <= linesInDetails
                                 ? andList(lineNumbers(ignored, linesInDetails))
                                 : lineNumbers(ignored, linesInDetails).join(QStringLiteral(", ")) +
                                       QStringLiteral(" and %1 more").arg(ignored.size() - linesInDetails);
        details << QStringLiteral("Lines that hold no key, ignored:\n") + list + QLatin1Char('.');
    }

    if (reading.cutField)
        paragraphs << QStringLiteral(
                          "The file ends in the middle of line %1: the value of \"%2\" may be cut short.")
                          .arg(reading.cutLine)
                          .arg(QString::fromLatin1(fields[*reading.cutField].labelCaption));
    return {paragraphs.join(QStringLiteral("\n\n")), details.join(QStringLiteral("\n\n"))};
}

} // namespace tintwright::theme
