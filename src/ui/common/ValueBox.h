// One-line boxes that hold a theme value: free text of any length that
// stays on one line, since each value is one line of a key=value file.
#pragma once

class QLineEdit;

namespace tintwright::ui {

// Makes `box` (a line edit, or the line edit of an editable list) a value
// box: every line break pasted, dropped, typed or set into it (CR LF, CR, LF,
// U+0085, U+2028 or U+2029) becomes one space, and its text has no length
// limit.
void makeValueBox(QLineEdit *box);

} // namespace tintwright::ui
