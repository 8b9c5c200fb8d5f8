/*
 * Saves what a picture box shows under the relative name splash.gif and tells the user the
 * outcome; it returns true only when the file was written.
 */
#include "ui/startup/PictureChoice.h"

#include "io/PictureWriter.h"
#include "io/TextAppend.h"
#include "ui/common/Message.h"
#include "ui/startup/PictureBox.h"

#include <QAction>
#include <QImage>

namespace tintwright::ui {

bool choosePicture(QWidget *page, const PictureBox *box)
{
    // The page goes away first, so it is hidden even when the save fails.
    page->hide();
    // Taken before the first message box, while the box surely exists.
    const QImage image = box->image();
    if (const auto failure = io::writeBitmap(QStringLiteral("splash.gif"), image)) {
        QString reason = io::describe(*failure);
        // The error number is appended only when it is nonzero, as in " (error 13)".
        if (failure->number != 0)
            reason += QStringLiteral(" (error %1)").arg(failure->number);
        showError(page, QStringLiteral("The image could not be saved as splash.gif in the same folder as "
                                       "this program.\r\n") +
                            reason);
        return false;
    }
    message(page, QStringLiteral("Saved"),
            QStringLiteral("Image Saved as splash.gif in the same folder as this program."));
    return true;
}

} // namespace tintwright::ui
