/*
 * Saves text by appending it through appendTextLine, then confirms that the file exists, and
 * narrows each failure into the matching SaveFailure alternative.
 */
#include "io/TextFileSaver.h"

#include "io/FileNames.h"
#include "platform/TextFile.h"

namespace tintwright::io {

std::optional<SaveFailure> saveText(const QString &text, const QString &fileName)
{
    if (const auto failure = appendTextLine(fileName, text)) {
        if (const auto *error = std::get_if<platform::OsError>(&*failure))
            return *error;
        return std::get<Unencodable>(*failure);
    }
    // Existence is checked only after a successful append, so an append that reports no error but
    // leaves no file still ends in FileMissing.
    if (!fileExists(fileName))
        return FileMissing{};
    return std::nullopt;
}

bool fileExists(const QString &fileName)
{
    // A file exists here when the length of its case-blind match can be read.
    return platform::fileLength(nativePath(resolveCaseBlind(fileName))).has_value();
}

} // namespace tintwright::io
