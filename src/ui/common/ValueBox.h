// One-line boxes that hold a theme value: free text of any length that
// stays on one line, since each value is one line of a key=value file.
#pragma once

#include <QBasicTimer>
#include <QClipboard>
#include <QLineEdit>
#include <QList>

class QTextLayout;

namespace tintwright::ui {

// A line edit for a theme value: every line break pasted, dropped, typed or
// set into it (CR LF, CR, LF, U+0085, U+2028 or U+2029) becomes one space, and
// its text has no length limit.
//
// Up to longValueLength characters it is a plain QLineEdit. QLineEdit lays
// out and measures its whole text for every edit, paint and cursor blink, so
// a value of megabytes would freeze the window for seconds. Beyond that length
// the text stays in QLineEdit, where text(), setText() and textChanged() keep
// working on the whole value, but QLineEdit is told to show nothing (NoEcho),
// and the box itself lays out, paints and edits only the part around its view:
// keys, mouse, input methods, clipboard and its own undo steps (measured in
// bench/README.md).
class ValueBox : public QLineEdit
{
    Q_OBJECT

public:
    // Far above any colour, name or size, and short enough for QLineEdit to
    // lay out within a fraction of a frame.
    static constexpr int longValueLength = 10'000;

    explicit ValueBox(QWidget *parent = nullptr);
    explicit ValueBox(const QString &text, QWidget *parent = nullptr);

    // Whether the box edits and shows the value itself (above
    // longValueLength characters) rather than leaving it to QLineEdit.
    bool holdsLongValue() const { return m_long; }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    class OneLineValidator;

    enum class EditKind { Other, Typing, Backspace, Delete };
    // One undo step of a long value: `removed` at `at` became `inserted`.
    struct Edit
    {
        int at = 0;
        QString removed;
        QString inserted;
        int cursorBefore = 0;
        int anchorBefore = 0;
        EditKind kind = EditKind::Other;
    };

    void showLong(bool on);
    void noteTextChange(const QString &now);
    void noteCursor();

    // Editing a long value.
    void edit(int at, int length, const QString &inserted, EditKind kind);
    void replaceText(int at, int length, const QString &inserted, int anchor, int cursor);
    QString takeBuffer(qsizetype size);
    void keepBuffer(QString &&old);
    void replaceSelection(const QString &inserted, EditKind kind);
    void removeSelection();
    void moveTo(int position, bool mark);
    int anchor() const;
    bool handleLongKey(QKeyEvent *event);
    void typeOrDelete(QKeyEvent *event);

    // Both lengths: the clipboard and undo steps, which reach across the
    // change of length.
    bool pasteMakesLong() const;
    void pasteValue(QClipboard::Mode mode);
    void copyValue(QClipboard::Mode mode) const;
    void undoValue();
    void redoValue();
    // One undo step back, or one redone, of QLineEdit's or else the box's.
    void takeStep(bool back);

    // Where the cursor may go next: a character or a word on either side,
    // found in a stretch of text around `position`.
    int stepFrom(int position, bool forward, bool words) const;

    // The view over a long value: what is laid out and where.
    QRect textArea() const;
    int lineWidth() const;
    void layOut(QTextLayout &layout, int from, int to, int preeditAt = -1) const;
    int widthBetween(int from, int to) const;
    int sliceEnd(int from, int minimumWidth) const;
    int sliceStart(int to, int minimumWidth) const;
    void followCursor();
    int positionAt(qreal x);
    QRect cursorArea();
    // Puts the cursor where dragged text would go, if the box takes it.
    bool placeDrop(QDropEvent *event);
    void restartBlink();

    bool m_long = false;
    // True while the box puts in a text of its own, which is on one line
    // already and is an undo step of its own.
    bool m_applying = false;
    // Depth of events the box is handling: text changes within them are the
    // user's, others come from the program (setText()).
    int m_inEvent = 0;

    QString m_lastText;
    // Room for the next edit of a long value.
    QString m_spare;
    int m_lastCursor = 0;
    int m_lastAnchor = 0;
    QList<Edit> m_undo;
    QList<Edit> m_redo;
    bool m_mayMerge = false;

    // The view: the first character laid out, and how many pixels of the
    // text from it lie left of the view.
    int m_first = 0;
    int m_shift = 0;
    QString m_preedit;
    int m_preeditCursor = 0;
    bool m_cursorShown = true;
    QBasicTimer m_blink;
    QBasicTimer m_tripleClick;
    QPoint m_tripleClickAt;
};

} // namespace tintwright::ui
