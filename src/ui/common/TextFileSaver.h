// The program's text file saver: appends a text to a named file and tells
// the user when that failed.
#pragma once

#include <QString>

class QWidget;

namespace tintwright::ui {

// Appends `text` + CR LF, in the theme files' 8-bit code page, to the file
// (matched case-blind; created when missing). Returns true when the file was
// written and is there afterwards. On failure (a character the code page
// cannot hold included) the file keeps its previous content, the user has
// been shown why (centred on `parent`), and the result is false.
bool saveTextFile(const QString &text, const QString &fileName, QWidget *parent = nullptr);

} // namespace tintwright::ui
