/*
 * Builds PPD as an empty frameless tool window titled Form1, 312 by 206, with the program's icon,
 * deleted once closed.
 */
#include "ui/startup/PPD.h"

#include "ui/common/WindowStyle.h"

namespace tintwright::ui {

PPD::PPD(QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("PPD"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(312, 206);
}

void PPD::loadSplash() {}

} // namespace tintwright::ui
