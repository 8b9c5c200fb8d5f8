#include "io/TextFileSaver.h"

#include "app/Message.h"
#include "io/FileNames.h"
#include "io/TextAppend.h"
#include "platform/TextFile.h"

namespace tintwright::io {

bool saveTextFile(const QString &text, const QString &fileName, QWidget *parent)
{
    if (const auto failure = appendTextLine(fileName, text)) {
        app::showOsError(parent, failure->number, describe(*failure));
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
