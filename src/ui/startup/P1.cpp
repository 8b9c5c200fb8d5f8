/*
 * Builds an empty Startup Chooser window named P1, 780 by 666, with the program's icon, deleted
 * once closed.
 */
#include "ui/startup/P1.h"

#include "ui/common/WindowStyle.h"

namespace tintwright::ui {

P1::P1(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("P1"));
    setWindowTitle(QStringLiteral("Startup Chooser."));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(780, 666);
}

} // namespace tintwright::ui
