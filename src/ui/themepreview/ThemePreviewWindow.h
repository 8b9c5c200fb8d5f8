// The theme preview window: the sample painted with the theme's values,
// following every change, and "Save Picture..." to keep it as PNG.
#pragma once

#include "theme/ThemeModel.h"

#include <QWidget>

class QLabel;
class QTreeWidget;

namespace tintwright::ui {

class ThemeSample;

class ThemePreviewWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ThemePreviewWindow(const theme::ThemeModel &theme, QWidget *parent = nullptr);

    ThemeSample *sample() const { return m_sample; }
    // The line above the sample that says how to begin; shown only while no
    // colour of the theme is valid.
    QLabel *hint() const { return m_hint; }
    // Beside the sample: every text's contrast with its background, those
    // below 4.5:1 flagged with the field to change.
    QTreeWidget *readability() const { return m_readability; }

    // The window's size with the whole sample in view; it opens smaller on
    // a screen that has no room for that.
    QSize fullSize() const { return m_fullSize; }

    // "Save Picture...": asks for a file name, then writes the sample there.
    void savePicture();
    // Writes the sample as PNG; says why in a message when it cannot.
    bool savePictureAs(const QString &fileName);

private:
    // Many values can change in one turn of the event loop (a colour from
    // the finder, a list item chosen): they are read once, after the turn.
    void scheduleRefresh();
    void refresh();
    void showReadability();

    const theme::ThemeModel &m_theme;
    ThemeSample *m_sample = nullptr;
    QLabel *m_hint = nullptr;
    QTreeWidget *m_readability = nullptr;
    bool m_refreshPending = false;
    QSize m_fullSize;
};

} // namespace tintwright::ui
