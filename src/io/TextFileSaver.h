// The program's text file saver: appends a text to a named file and tells
// the user when that failed, and the check that the file is there.
#pragma once

#include <QString>

class QWidget;

namespace tintwright::io {

// Appends `text` + CR LF, in the system's 8-bit encoding, to the file
// (matched case-blind; created when missing). Returns true when the file was
// written and is there afterwards. On failure the file keeps its previous
// content, the user has been shown why (centred on `parent`), and the result
// is false.
bool saveTextFile(const QString &text, const QString &fileName, QWidget *parent = nullptr);

// True when the length of the named file (matched case-blind) can be read.
// Shows nothing.
bool fileExists(const QString &fileName);

} // namespace tintwright::io
