/*
 * Converts file names between the system's bytes and QString so that bytes which are not UTF-8
 * come back unchanged. fromNativeName decodes strict UTF-8 one sequence at a time with decodeOne,
 * and stores each byte that starts no valid sequence as U+DC00 plus the byte. toNativeName
 * re-encodes code points with appendUtf8 and turns those units back into their bytes. shownName
 * swaps the held units for U+FFFD for display only, so the name passed to the system keeps them.
 */
#include "io/NativeNames.h"

namespace tintwright::io {
namespace {

constexpr char16_t HeldByte = 0xDC00; // + the byte, 0x80 to 0xFF

bool isContinuation(unsigned char byte)
{
    // Continuation bytes have the form 10xxxxxx, that is 0x80 to 0xBF.
    return (byte & 0xC0) == 0x80;
}

// The code point of the valid UTF-8 sequence at `at` and its length, or a
// length of 0 when the bytes there are not one.
std::pair<char32_t, std::size_t> decodeOne(std::string_view bytes, std::size_t at)
{
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t point = 0;
    char32_t least = 0;
    if (lead < 0x80)
        return {lead, 1};
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so this range begins at 0xC2; leads
    // from 0xF5 up fall to the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
        least = 0x10000;
    } else {
        return {0, 0};
    }
    // A sequence cut off by the end of the bytes is invalid, so only its lead byte gets held.
    if (at + length > bytes.size())
        return {0, 0};
    for (std::size_t index = 1; index < length; ++index) {
        if (!isContinuation(byte(at + index)))
            return {0, 0};
        // Each continuation adds its low six bits: for E2 82 AC the point goes 0x2, then 0x82,
        // then 0x20AC.
        point = (point << 6) | (byte(at + index) & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and points past U+10FFFF are not
    // valid UTF-8.
    if (point < least || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
        return {0, 0};
    return {point, length};
}

void appendUtf8(std::string &out, char32_t point)
{
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

bool isHeldByte(char16_t unit)
{
    return unit >= HeldByte + 0x80 && unit <= HeldByte + 0xFF;
}

} // namespace

QString fromNativeName(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        // This first pass only measures the valid prefix; nothing is built unless a bad byte turns
        // up.
        const std::size_t length = decodeOne(bytes, at).second;
        if (length == 0)
            break;
        at += length;
    }
    // Valid UTF-8, as almost every name is.
    if (at == bytes.size())
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));

    // The prefix already checked is decoded in one call; from the first bad byte on, each position
    // is decoded on its own.
    QString name = QString::fromUtf8(bytes.data(), qsizetype(at));
    while (at < bytes.size()) {
        const auto [point, length] = decodeOne(bytes, at);
        if (length == 0) {
            // Only the offending byte is held, and decoding restarts at the next one: "C3 28"
            // gives U+DCC3 and then "(".
            name += QChar(char16_t(HeldByte + static_cast<unsigned char>(bytes[at])));
            ++at;
        } else {
            // fromUcs4 gives a surrogate pair for points above U+FFFF, so the name may grow by two
            // units.
            name += QStringView(QChar::fromUcs4(point));
            at += length;
        }
    }
    return name;
}

std::string toNativeName(const QString &name)
{
    std::string bytes;
    // One byte per unit is exact for ASCII names; longer encodings make the string grow.
    bytes.reserve(std::size_t(name.size()));
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t unit = name.at(at).unicode();
        // A high surrogate counts as a pair only when a low one follows, and the pair becomes one
        // four-byte sequence.
        if (QChar::isHighSurrogate(unit) && at + 1 < name.size() && name.at(at + 1).isLowSurrogate()) {
            appendUtf8(bytes, QChar::surrogateToUcs4(unit, name.at(at + 1).unicode()));
            ++at;
        } else if (isHeldByte(unit)) {
            // Held units are surrogates too, so they must be caught before the general surrogate
            // case: U+DCE9 gives back the byte 0xE9.
            bytes += static_cast<char>(unit - HeldByte);
        } else if (QChar::isSurrogate(unit)) {
            // Any other lone surrogate cannot be encoded in UTF-8 and is written as U+FFFD (EF BF
            // BD).
            appendUtf8(bytes, QChar::ReplacementCharacter);
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return bytes;
}

QString shownName(const QString &name)
{
    // A copy of the same text unless there is a byte to show.
    QString shown = name;
    for (qsizetype at = 0; at < shown.size(); ++at) {
        if (isHeldByte(shown.at(at).unicode()))
            shown[at] = QChar::ReplacementCharacter;
    }
    return shown;
}

} // namespace tintwright::io
