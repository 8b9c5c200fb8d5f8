// The theme text window's text box C: a plain multi-line box that keeps
// every key typed into it, gives the savers its text as the file gets it, and
// wraps lines of any length without stalling the window.
#pragma once

#include <QPlainTextEdit>

class QTextBlock;

namespace tintwright::ui {

class ThemeTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    // A line longer than this is held as pieces of at most this many
    // characters, one block each: Qt lays out a whole block again for every
    // key typed into it, which for a line of 1,000,000 characters takes a
    // fifth of a second (bench/README.md). The breaks between the pieces
    // are the box's own: no text holds them, and the user steps, deletes and
    // copies across them as across any two characters.
    static constexpr int LongestPiece = 4096;

    explicit ThemeTextBox(QWidget *parent = nullptr);

    // The text with every line break that the box shows (a new paragraph, or
    // the line separator that Shift+Enter inserts) as CR LF, and every other
    // character as it is.
    QString fileText() const;

    // Replaces the whole text, as setPlainText() does; nothing to undo.
    void setText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    void followContentsChange(int position, int removed, int added);
    void setWrapAnywhere(bool anywhere);
    bool wrapsAnywhere() const;
    bool holdsLongRunFrom(QTextBlock block, const QTextBlock &last) const;

    // Cuts every block from `first` to the one at `to` into pieces and joins
    // pieces that have become short, so that no block is longer than
    // LongestPiece. Part of the edit block that the caller has open.
    void tidyPieces(QTextCursor &cursor, QTextBlock first, int to);

    bool m_edited = false; // the text changed since the last key began
};

} // namespace tintwright::ui
