// Choosing a startup picture, the same on both chooser pages.
#pragma once

class QWidget;

namespace tintwright::ui {

class PictureBox;

// Hides `page` and writes what `box` shows to "splash.gif" in the current
// folder. Only once the file is written does it say "Saved" and enable the
// theme text window's "Startup Pic Preview" (creating that window hidden
// when needed); a failed write is reported with the system's reason and
// changes nothing else.
void choosePicture(QWidget *page, const PictureBox *box);

} // namespace tintwright::ui
