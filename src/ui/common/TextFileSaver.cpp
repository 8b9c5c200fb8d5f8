/*
 * Saves a text through io::saveText and, on failure, shows the user why: an OS error with its
 * number, an unencodable character with the file's name, and anything else as a general error.
 */
#include "ui/common/TextFileSaver.h"

#include "io/TextFileSaver.h"
#include "ui/common/Message.h"

namespace tintwright::ui {

bool saveTextFile(const QString &text, const QString &fileName, QWidget *parent)
{
    const auto failure = io::saveText(text, fileName);
    // An empty result means the save succeeded.
    if (!failure)
        return true;
    if (const auto *error = std::get_if<platform::OsError>(&*failure))
        showOsError(parent, error->number, io::describe(*error));
    else if (const auto *unencodable = std::get_if<io::Unencodable>(&*failure))
        showError(parent, fileName + QStringLiteral(" was not changed.\r\n") + io::describe(*unencodable));
    else
        message(parent, QStringLiteral("Sorry"),
                QStringLiteral("Unexpectd error occured. File could not be saved"), QMessageBox::Critical);
    return false;
}

} // namespace tintwright::ui
