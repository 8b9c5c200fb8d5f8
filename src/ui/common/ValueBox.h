// One-line boxes that hold a theme value: free text of any length.
#pragma once

class QLineEdit;

namespace tintwright::ui {

// Makes `box` (a line edit, or the line edit of an editable list) a value
// box: its text has no length limit.
void makeValueBox(QLineEdit *box);

} // namespace tintwright::ui
