/*
 * Builds a bare About window with its title and the program icon, sized 382 by 237 and deleted
 * when closed.
 */
#include "ui/about/About.h"

#include "ui/common/WindowStyle.h"

namespace tintwright::ui {

About::About(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About Tintwright."));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(382, 237);
}

} // namespace tintwright::ui
