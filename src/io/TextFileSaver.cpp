#include "io/TextFileSaver.h"

#include "app/Message.h"
#include "io/FileNames.h"
#include "io/TextAppend.h"
#include "platform/TextFile.h"

namespace tintwright::io {

bool saveTextFile(const QString &text, const QString &fileName, QWidget *parent)
{
    if (const auto failure = appendTextLine(fileName, text)) {
        if (const auto *error = std::get_if<platform::OsError>(&*failure))
            app::showOsError(parent, error->number, describe(*error));
        else
            app::showError(parent, fileName + QStringLiteral(" was not changed.\r\n") + describe(*failure));
        return false;
    }
    if (!fileExists(fileName)) {
        app::message(parent, QStringLiteral("Sorry"),
                     QStringLiteral("Unexpectd error occured. File could not be saved"),
                     QMessageBox::Critical);
        return false;
    }
    return true;
}

bool fileExists(const QString &fileName)
{
    return platform::fileLength(nativePath(resolveCaseBlind(fileName))).has_value();
}

} // namespace tintwright::io
