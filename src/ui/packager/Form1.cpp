/*
 * Builds an empty Form1 window, 463 by 296, with the program's icon, deleted as soon as it is
 * closed.
 */
#include "ui/packager/Form1.h"

#include "ui/common/WindowStyle.h"

namespace tintwright::ui {

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Complete Project."));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(463, 296);
}

} // namespace tintwright::ui
