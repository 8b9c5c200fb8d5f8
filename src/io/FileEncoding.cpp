/*
 * Converts between QString and the 8-bit bytes of theme files through the byte table that
 * platform::fileCodePage() gives. Decoding indexes the table by each byte. Encoding looks each
 * UTF-16 unit up in a reverse map built once from the same table.
 */
#include "io/FileEncoding.h"

#include "platform/CodePage.h"

#include <QHash>

namespace tintwright::io {
namespace {

const QHash<char16_t, char> &byteOf()
{
    // Built on first use. If two bytes hold the same character, insert() keeps the later, higher
    // byte.
    static const QHash<char16_t, char> reverse = [] {
        QHash<char16_t, char> bytes;
        const platform::ByteTable &table = platform::fileCodePage();
        for (std::size_t i = 0; i < table.size(); ++i)
            bytes.insert(table[i], char(i));
        return bytes;
    }();
    return reverse;
}

} // namespace

std::variant<QByteArray, Unencodable> encodeFileText(const QString &text)
{
    const QHash<char16_t, char> &bytes = byteOf();
    QByteArray encoded;
    encoded.reserve(text.size());
    // Counts from 1, adding one for each newline already encoded.
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        const auto found = bytes.constFind(unit);
        if (found != bytes.constEnd()) {
            encoded.append(found.value());
            if (unit == u'\n')
                ++line;
            continue;
        }
        char32_t character = unit;
        // A high surrogate followed by a low one is reported as the code point they form: D83D
        // DE00 gives U+1F600. A lone surrogate is reported as itself.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            character = QChar::surrogateToUcs4(unit, text.at(i + 1).unicode());
        return Unencodable{character, line};
    }
    return encoded;
}

QString decodeFileText(const QByteArray &bytes)
{
    const platform::ByteTable &table = platform::fileCodePage();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(table[static_cast<unsigned char>(byte)]);
    return text;
}

QString describe(const Unencodable &failure)
{
    // Zero-padded to at least four hex digits, then upper-cased: 0xe9 gives U+00E9.
    const QString code =
        QStringLiteral("U+%1").arg(uint(failure.character), 4, 16, QLatin1Char('0')).toUpper();
    // A lone surrogate, a control or format character (a direction override
    // among them, which would turn the rest of the sentence around) and a
    // line or paragraph separator cannot be shown in the sentence; the
    // number says it all.
    const QChar::Category category = QChar::category(failure.character);
    const bool showable = QChar::isPrint(failure.character) && category != QChar::Separator_Line &&
                          category != QChar::Separator_Paragraph;
    const char32_t character[] = {failure.character};
    return QStringLiteral("Line %1 holds the character %2%3, which the 8-bit text of a theme file cannot "
                          "hold. Replace or remove it, then try again.")
        .arg(failure.line)
        .arg(code, showable ? QStringLiteral(" (") + QString::fromUcs4(character, 1) + QStringLiteral(")")
                            : QString());
}

} // namespace tintwright::io
