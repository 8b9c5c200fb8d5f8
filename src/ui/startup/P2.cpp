/*
 * Builds an empty Startup Chooser window named P2, 398 by 660, with the program's icon, deleted
 * once closed.
 */
#include "ui/startup/P2.h"

#include "ui/common/WindowStyle.h"

namespace tintwright::ui {

P2::P2(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("P2"));
    setWindowTitle(QStringLiteral("Startup Chooser."));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(398, 660);
}

} // namespace tintwright::ui
