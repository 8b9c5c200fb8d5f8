#include "ui/common/ValueBox.h"

#include <QLineEdit>

#include <limits>

namespace tintwright::ui {

void makeValueBox(QLineEdit *box)
{
    // Qt's default of 32,767 characters would cut pasted values short
    // without a word.
    box->setMaxLength(std::numeric_limits<int>::max());
}

} // namespace tintwright::ui
