// The 8-bit text of theme files: every character the file's code page holds
// becomes one byte, and nothing is changed on the way.
#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

namespace tintwright::io {

// A character that the file's code page cannot hold, and the line (from 1)
// it stands on.
struct Unencodable
{
    char32_t character = 0;
    int line = 0;
};

// The bytes of `text` in the file's code page (platform::fileCodePage()), or
// the first character that has no byte there. A lone surrogate counts as
// such a character.
std::variant<QByteArray, Unencodable> encodeFileText(const QString &text);

// The text of bytes in the file's code page. Every byte has a character.
QString decodeFileText(const QByteArray &bytes);

// The user's words for a character the file cannot hold.
QString describe(const Unencodable &failure);

} // namespace tintwright::io
