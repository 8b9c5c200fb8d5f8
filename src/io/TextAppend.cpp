#include "io/TextAppend.h"

#include "io/FileNames.h"
#include "io/NativeNames.h"
#include "platform/TextFile.h"

#include <QDir>

namespace tintwright::io {

std::string nativePath(const QString &path)
{
    // The platform layer takes UTF-8 on every system (Qt 6 assumes a UTF-8
    // locale for file names on Unix); names that are not UTF-8 keep their bytes.
    return toNativeName(QDir::toNativeSeparators(path));
}

QString describe(const platform::OsError &error)
{
    return QString::fromLocal8Bit(error.description.data(), qsizetype(error.description.size()));
}

QString describe(const AppendFailure &failure)
{
    return std::visit([](const auto &cause) { return describe(cause); }, failure);
}

std::optional<AppendFailure> appendTextLine(const QString &fileName, const QString &text)
{
    // Encoded whole before the file is touched: a text the file cannot hold
    // leaves no trace.
    auto encoded = encodeFileText(text);
    if (const auto *unencodable = std::get_if<Unencodable>(&encoded))
        return *unencodable;
    const QByteArray bytes = std::get<QByteArray>(encoded) + "\r\n";
    if (auto error = platform::appendToFile(nativePath(resolveCaseBlind(fileName)),
                                            std::string(bytes.constData(), std::size_t(bytes.size()))))
        return *error;
    return std::nullopt;
}

} // namespace tintwright::io
