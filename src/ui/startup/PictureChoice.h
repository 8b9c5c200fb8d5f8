// Choosing a startup picture, the same on both chooser pages.
#pragma once

class QWidget;

namespace tintwright::ui {

class PictureBox;

// Hides `page` and writes what `box` shows to "splash.gif" in the current
// folder. Only once the file is written does it say "Saved" and return true;
// a failed write is reported with the system's reason.
bool choosePicture(QWidget *page, const PictureBox *box);

} // namespace tintwright::ui
