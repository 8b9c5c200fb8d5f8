/*
 * Builds the empty Hexform window: object name, title, the program's icon, deletion when closed,
 * and a 382 by 238 size.
 */
#include "ui/colourfinder/Hexform.h"

#include "ui/common/WindowStyle.h"

namespace tintwright::ui {

Hexform::Hexform(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Hexform"));
    setWindowTitle(QStringLiteral("Hex Color Table."));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    resize(382, 238);
}

} // namespace tintwright::ui
