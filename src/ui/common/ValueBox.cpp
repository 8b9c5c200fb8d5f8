#include "ui/common/ValueBox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QValidator>

#include <algorithm>
#include <limits>
#include <utility>

namespace tintwright::ui {
namespace {

// QLineEdit's own margins around its text line.
constexpr int horizontalMargin = 2;
constexpr int verticalMargin = 1;
// Characters laid out at first around the view; doubled until they fill it,
// up to a limit that keeps a paint short even where characters take no room.
constexpr int firstSlice = 128;
constexpr int lastSlice = 1 << 16;
// Characters on either side of the cursor that input methods see.
constexpr int inputMethodReach = 256;

bool isLineBreak(QChar character)
{
    switch (character.unicode()) {
    case u'\r':
    case u'\n':
    case 0x0085: // next line
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
        return true;
    default:
        return false;
    }
}

// `text` with each line break replaced by one space; CR LF counts as one.
QString joinLines(const QString &text)
{
    if (std::none_of(text.cbegin(), text.cend(), isLineBreak))
        return text;
    QString joined;
    joined.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        if (!isLineBreak(character)) {
            joined.append(character);
            continue;
        }
        joined.append(QLatin1Char(' '));
        if (character == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
    }
    return joined;
}

// `position`, moved off the second half of a surrogate pair, so that a
// stretch of text never starts or ends inside a character.
int characterBoundary(const QString &text, int position)
{
    if (position > 0 && position < text.size() && text.at(position).isLowSurrogate() &&
        text.at(position - 1).isHighSurrogate())
        return position - 1;
    return position;
}

// What a key typed into the box inserts, if anything: printable text, as
// QLineEdit takes it.
bool isTypedText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    if (first.category() == QChar::Other_Format)
        return true;
    // Ctrl and Ctrl+Shift are commands; AltGr (Ctrl+Alt) types characters.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// Whether an arrow key leaves a selection from the cursor, as QLineEdit does
// under the Windows key scheme, or from the selection's edge, as under the
// others. Of the schemes on the systems the program runs on, only the
// Windows one binds no key to Deselect.
bool arrowsLeaveSelectionFromCursor()
{
    return QKeySequence::keyBindings(QKeySequence::Deselect).isEmpty();
}

} // namespace

// Runs on every change of the box's text, whatever made it: typing, paste,
// drop, or setText() from another window, before QLineEdit lays the text out:
// the one place where the box can take over a long text in time.
class ValueBox::OneLineValidator : public QValidator
{
public:
    explicit OneLineValidator(ValueBox *box)
        : QValidator(box)
        , m_box(box)
    {}

    State validate(QString &input, int &position) const override
    {
        // The box's own edits are one line already: no need to read
        // megabytes again.
        if (!m_box->m_applying && std::any_of(input.cbegin(), input.cend(), isLineBreak)) {
            position = int(joinLines(input.left(position)).size());
            input = joinLines(input);
        }
        m_box->showLong(input.size() > longValueLength);
        return Acceptable;
    }

private:
    ValueBox *m_box;
};

ValueBox::ValueBox(QWidget *parent)
    : ValueBox(QString(), parent)
{}

ValueBox::ValueBox(const QString &text, QWidget *parent)
    : QLineEdit(parent)
{
    // Qt's default of 32,767 characters would cut pasted values short
    // without a word.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new OneLineValidator(this));
    // First, so that the undo steps are right before anyone else hears of
    // the change.
    connect(this, &QLineEdit::textChanged, this, &ValueBox::noteTextChange);
    connect(this, &QLineEdit::cursorPositionChanged, this, &ValueBox::noteCursor);
    connect(this, &QLineEdit::selectionChanged, this, &ValueBox::noteCursor);
    // A new box is empty already: setting no text would only lay it out again.
    if (!text.isEmpty())
        setText(text);
}

void ValueBox::showLong(bool on)
{
    if (on == m_long)
        return;
    m_long = on;
    m_first = 0;
    m_shift = 0;
    m_preedit.clear();
    if (!on)
        m_spare = QString();
    // NoEcho would also tell input methods that this is a password.
    const Qt::InputMethodHints hints = inputMethodHints();
    setEchoMode(on ? NoEcho : Normal);
    setInputMethodHints(hints);
    if (on && hasFocus())
        restartBlink();
    else
        m_blink.stop();
}

void ValueBox::noteTextChange(const QString &now)
{
    if (!m_applying) {
        // setText() starts afresh, as QLineEdit's own undo does. An edit
        // that QLineEdit made of a long value (a middle-click paste, say) is
        // one step back to the text before it.
        const bool byUser = m_inEvent > 0 || isModified();
        if (byUser && m_long)
            m_undo.append({0, m_lastText, now, m_lastCursor, m_lastAnchor, EditKind::Other});
        else if (!byUser)
            m_undo.clear();
        m_redo.clear();
        m_mayMerge = false;
    }
    m_lastText = now;
}

void ValueBox::noteCursor()
{
    if (!m_applying && (cursorPosition() != m_lastCursor || anchor() != m_lastAnchor))
        m_mayMerge = false;
    m_lastCursor = cursorPosition();
    m_lastAnchor = anchor();
    if (m_long && hasFocus())
        restartBlink();
}

int ValueBox::anchor() const
{
    if (!hasSelectedText())
        return cursorPosition();
    return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
}

// Editing --------------------------------------------------------------------

void ValueBox::edit(int at, int length, const QString &inserted, EditKind kind)
{
    if (length == 0 && inserted.isEmpty())
        return;
    Edit step{at, text().mid(at, length), inserted, cursorPosition(), anchor(), kind};
    // Typing and deleting go back in runs, as in QLineEdit.
    Edit *last = m_undo.isEmpty() ? nullptr : &m_undo.last();
    const bool merge = m_mayMerge && last && last->kind == kind && m_redo.isEmpty();
    if (merge && kind == EditKind::Typing && step.removed.isEmpty() &&
        last->at + last->inserted.size() == at) {
        last->inserted += inserted;
    } else if (merge && kind == EditKind::Backspace && last->inserted.isEmpty() && at + length == last->at) {
        last->removed.prepend(step.removed);
        last->at = at;
    } else if (merge && kind == EditKind::Delete && last->inserted.isEmpty() && at == last->at) {
        last->removed.append(step.removed);
    } else {
        m_undo.append(std::move(step));
    }
    m_redo.clear();
    const int cursor = at + int(inserted.size());
    replaceText(at, length, inserted, cursor, cursor);
    m_mayMerge = kind != EditKind::Other;
}

void ValueBox::replaceText(int at, int length, const QString &inserted, int anchor, int cursor)
{
    QString old = text();
    QString next = takeBuffer(old.size() - length + inserted.size());
    next.append(QStringView(old).left(at))
        .append(QStringView(inserted))
        .append(QStringView(old).mid(at + length));
    m_applying = true;
    // Before QLineEdit has the text: a change of echo mode during its
    // validation makes it copy the whole text once more. A text that gets
    // short changes back there, once QLineEdit no longer holds the long one.
    if (next.size() > longValueLength)
        showLong(true);
    setText(next);
    setSelection(anchor, cursor - anchor);
    m_applying = false;
    next = QString();
    keepBuffer(std::move(old));
    noteCursor();
    Q_EMIT textEdited(text());
}

// Every edit needs a new buffer, since the theme shares the old one, and
// fresh memory for megabytes costs the system more than copying into memory
// in use: the box takes turns between two buffers, with room to grow.
QString ValueBox::takeBuffer(qsizetype size)
{
    QString buffer = std::exchange(m_spare, QString());
    if (buffer.capacity() < size) {
        constexpr qsizetype step = qsizetype(1) << 19;
        buffer = QString();
        buffer.reserve((size + step) / step * step);
    }
    buffer.truncate(0);
    return buffer;
}

void ValueBox::keepBuffer(QString &&old)
{
    if (!m_long) {
        m_spare = QString();
        return;
    }
    // The old text, once nobody else holds it, or else a buffer made ready
    // now, while the edit that made the value long takes its time anyway.
    if (old.isDetached() && old.capacity() >= text().size()) {
        m_spare = std::move(old);
    } else if (m_spare.capacity() < text().size()) {
        m_spare = QString();
        m_spare.resize(text().size() + (qsizetype(1) << 19), QLatin1Char(' '));
    }
}

void ValueBox::replaceSelection(const QString &inserted, EditKind kind)
{
    // Typing over a selection starts a run of typing that goes back as one.
    if (hasSelectedText())
        edit(selectionStart(), selectionEnd() - selectionStart(), inserted, kind);
    else
        edit(cursorPosition(), 0, inserted, kind);
}

void ValueBox::removeSelection()
{
    if (hasSelectedText())
        edit(selectionStart(), selectionEnd() - selectionStart(), QString(), EditKind::Other);
}

void ValueBox::moveTo(int position, bool mark)
{
    if (mark) {
        const int from = anchor();
        setSelection(from, position - from);
    } else {
        setCursorPosition(position);
        deselect();
    }
    m_mayMerge = false;
}

int ValueBox::stepFrom(int position, bool forward, bool words) const
{
    const QString &value = text();
    const QTextLayout::CursorMode mode = words ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    // A word may be as long as the value: widen the stretch until the step
    // ends inside it rather than at its edge, or else stop at the edge of a
    // stretch that is still quick to read, and go on from there next time.
    for (qsizetype reach = 64;; reach *= 4) {
        const int from = characterBoundary(value, int(std::max<qsizetype>(0, position - reach)));
        int to = int(std::min(value.size(), position + reach));
        if (to < value.size() && value.at(to).isLowSurrogate())
            ++to;
        QTextLayout layout(value.mid(from, to - from), font());
        const int local = position - from;
        const int step =
            forward ? layout.nextCursorPosition(local, mode) : layout.previousCursorPosition(local, mode);
        const bool atEdge = forward ? step >= to - from && to < value.size() : step <= 0 && from > 0;
        if (!atEdge || reach >= lastSlice)
            return from + step;
    }
}

// Keys -----------------------------------------------------------------------

void ValueBox::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Paste && !isReadOnly() && (m_long || pasteMakesLong())) {
        pasteValue(QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (!m_long) {
        // Undo steps of a long value stay below QLineEdit's own.
        if (event == QKeySequence::Undo && !isReadOnly() && !isUndoAvailable() && !m_undo.isEmpty()) {
            undoValue();
            event->accept();
            return;
        }
        if (event == QKeySequence::Redo && !isReadOnly() && !isRedoAvailable() && !m_redo.isEmpty()) {
            redoValue();
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (!handleLongKey(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    // As QLineEdit does after each key it knows: the selection, if any, is
    // what a middle click pastes.
    if (QGuiApplication::clipboard()->supportsSelection())
        copyValue(QClipboard::Selection);
}

bool ValueBox::handleLongKey(QKeyEvent *event)
{
    const bool readOnly = isReadOnly();
    const int cursor = cursorPosition();
    const int length = int(text().size());
    // Which way "next" goes on the screen.
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        return false;
    if (event == QKeySequence::Undo) {
        if (!readOnly)
            undoValue();
    } else if (event == QKeySequence::Redo) {
        if (!readOnly)
            redoValue();
    } else if (event == QKeySequence::SelectAll) {
        selectAll();
    } else if (event == QKeySequence::Copy) {
        copyValue(QClipboard::Clipboard);
    } else if (event == QKeySequence::Cut) {
        if (!readOnly && hasSelectedText()) {
            copyValue(QClipboard::Clipboard);
            removeSelection();
        }
    } else if (event == QKeySequence::DeleteEndOfLine) {
        if (!readOnly) {
            setSelection(cursor, length - cursor);
            copyValue(QClipboard::Clipboard);
            removeSelection();
        }
    } else if (event == QKeySequence::DeleteCompleteLine) {
        if (!readOnly) {
            selectAll();
            copyValue(QClipboard::Clipboard);
            removeSelection();
        }
    } else if (event == QKeySequence::MoveToStartOfLine || event == QKeySequence::MoveToStartOfBlock) {
        moveTo(0, false);
    } else if (event == QKeySequence::MoveToEndOfLine || event == QKeySequence::MoveToEndOfBlock) {
        moveTo(length, false);
    } else if (event == QKeySequence::SelectStartOfLine || event == QKeySequence::SelectStartOfBlock) {
        moveTo(0, true);
    } else if (event == QKeySequence::SelectEndOfLine || event == QKeySequence::SelectEndOfBlock) {
        moveTo(length, true);
    } else if (event == QKeySequence::MoveToNextChar || event == QKeySequence::MoveToPreviousChar) {
        const bool forward = (event == QKeySequence::MoveToNextChar) == leftToRight;
        if (hasSelectedText() && !arrowsLeaveSelectionFromCursor())
            moveTo(forward ? selectionEnd() : selectionStart(), false);
        else
            moveTo(stepFrom(cursor, forward, false), false);
    } else if (event == QKeySequence::SelectNextChar || event == QKeySequence::SelectPreviousChar) {
        moveTo(stepFrom(cursor, (event == QKeySequence::SelectNextChar) == leftToRight, false), true);
    } else if (event == QKeySequence::MoveToNextWord || event == QKeySequence::MoveToPreviousWord) {
        moveTo(stepFrom(cursor, (event == QKeySequence::MoveToNextWord) == leftToRight, true), false);
    } else if (event == QKeySequence::SelectNextWord || event == QKeySequence::SelectPreviousWord) {
        moveTo(stepFrom(cursor, (event == QKeySequence::SelectNextWord) == leftToRight, true), true);
    } else if (event == QKeySequence::Delete) {
        if (!readOnly && hasSelectedText())
            removeSelection();
        else if (!readOnly && cursor < length)
            edit(cursor, stepFrom(cursor, true, false) - cursor, QString(), EditKind::Delete);
    } else if (event == QKeySequence::DeleteEndOfWord || event == QKeySequence::DeleteStartOfWord) {
        if (!readOnly) {
            if (!hasSelectedText())
                moveTo(stepFrom(cursor, event == QKeySequence::DeleteEndOfWord, true), true);
            removeSelection();
        }
    } else {
        typeOrDelete(event);
        return event->isAccepted();
    }
    return true;
}

void ValueBox::typeOrDelete(QKeyEvent *event)
{
    event->ignore();
    if (isReadOnly())
        return;
    const int cursor = cursorPosition();
    if (event->key() == Qt::Key_Backspace) {
        if (event->modifiers() & Qt::ControlModifier) {
            moveTo(stepFrom(cursor, false, true), true);
            removeSelection();
        } else if (hasSelectedText()) {
            removeSelection();
        } else if (cursor > 0) {
            // One character back, both halves of a surrogate pair, as
            // QLineEdit does.
            const int from = characterBoundary(text(), cursor - 1);
            edit(from, cursor - from, QString(), EditKind::Backspace);
        }
        event->accept();
    } else if (isTypedText(event)) {
        replaceSelection(event->text(), EditKind::Typing);
        event->accept();
    }
}

// Clipboard and undo ---------------------------------------------------------

void ValueBox::pasteValue(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (!m_long && !pasteMakesLong() && mode == QClipboard::Clipboard) {
        paste();
        return;
    }
    if (!pasted.isEmpty() || hasSelectedText())
        replaceSelection(joinLines(pasted), EditKind::Other);
}

bool ValueBox::pasteMakesLong() const
{
    const qsizetype pasted = QGuiApplication::clipboard()->text().size();
    return text().size() - (selectionEnd() - selectionStart()) + pasted > longValueLength;
}

void ValueBox::copyValue(QClipboard::Mode mode) const
{
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText(), mode);
}

void ValueBox::undoValue()
{
    takeStep(true);
}

void ValueBox::redoValue()
{
    takeStep(false);
}

void ValueBox::takeStep(bool back)
{
    if (!m_long && (back ? isUndoAvailable() : isRedoAvailable())) {
        back ? undo() : redo();
        return;
    }
    QList<Edit> &from = back ? m_undo : m_redo;
    if (from.isEmpty())
        return;
    const Edit step = from.takeLast();
    if (back) {
        replaceText(step.at, int(step.inserted.size()), step.removed, step.anchorBefore, step.cursorBefore);
    } else {
        const int cursor = step.at + int(step.inserted.size());
        replaceText(step.at, int(step.removed.size()), step.inserted, cursor, cursor);
    }
    (back ? m_redo : m_undo).append(step);
    m_mayMerge = false;
}

// The view -------------------------------------------------------------------

QRect ValueBox::textArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
}

int ValueBox::lineWidth() const
{
    return textArea().width() - 2 * horizontalMargin;
}

void ValueBox::layOut(QTextLayout &layout, int from, int to, int preeditAt) const
{
    QString shown = text().mid(from, to - from);
    // As QLineEdit shows them: control characters as spaces, not as boxes.
    for (QChar &character : shown) {
        const char16_t code = character.unicode();
        if ((code < 0x20 && code != u'\t') || code == QChar::LineSeparator ||
            code == QChar::ParagraphSeparator || code == QChar::ObjectReplacementCharacter)
            character = QLatin1Char(' ');
    }
    layout.setText(shown);
    layout.setFont(font());
    QTextOption option = layout.textOption();
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    if (preeditAt >= 0) {
        layout.setPreeditArea(preeditAt, m_preedit);
        QTextLayout::FormatRange underlined;
        underlined.start = preeditAt;
        underlined.length = int(m_preedit.size());
        underlined.format.setFontUnderline(true);
        layout.setFormats({underlined});
    }
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

int ValueBox::widthBetween(int from, int to) const
{
    QTextLayout layout;
    layOut(layout, from, to);
    return qRound(layout.lineAt(0).naturalTextWidth());
}

// The end of a stretch from `from` that is at least `minimumWidth` wide, or
// the end of the text.
int ValueBox::sliceEnd(int from, int minimumWidth) const
{
    const int length = int(text().size());
    for (int count = firstSlice;; count *= 2) {
        const int to = characterBoundary(text(), int(std::min<qint64>(length, qint64(from) + count)));
        if (to >= length || count >= lastSlice || widthBetween(from, to) >= minimumWidth)
            return to;
    }
}

// The start of a stretch up to `to` that is at least `minimumWidth` wide, or
// the start of the text.
int ValueBox::sliceStart(int to, int minimumWidth) const
{
    for (int count = firstSlice;; count *= 2) {
        const int from = characterBoundary(text(), std::max(0, to - count));
        if (from <= 0 || count >= lastSlice || widthBetween(from, to) >= minimumWidth)
            return from;
    }
}

// Scrolls the view as QLineEdit does: only as far as it takes to show the
// cursor, and no further right than the end of the text.
void ValueBox::followCursor()
{
    const int length = int(text().size());
    const int width = lineWidth();
    const int cursor = std::clamp(cursorPosition(), 0, length);
    m_first = characterBoundary(text(), std::clamp(m_first, 0, length));
    if (cursor < m_first) {
        m_first = cursor;
        m_shift = 0;
    }
    const int to = sliceEnd(m_first, m_shift + width);
    QTextLayout layout;
    layOut(layout, m_first, to);
    const QTextLine line = layout.lineAt(0);
    if (cursor > to || qRound(line.cursorToX(cursor - m_first)) - m_shift >= width) {
        // Right of the view: the cursor at its right edge.
        m_first = sliceStart(cursor, width);
        m_shift = std::max(0, widthBetween(m_first, cursor) - width + 1);
    } else if (qRound(line.cursorToX(cursor - m_first)) < m_shift) {
        m_shift = qRound(line.cursorToX(cursor - m_first));
    } else if (to == length && qRound(line.naturalTextWidth()) + 1 - m_shift < width) {
        // The end of the text is inside the view: the text's end at its
        // right edge, or the whole text from the left if it fits.
        m_first = sliceStart(length, width);
        m_shift = std::max(0, widthBetween(m_first, length) + 1 - width);
    }
}

int ValueBox::positionAt(qreal x)
{
    followCursor();
    const qreal fromFirst = x - (textArea().x() + horizontalMargin) + m_shift;
    const int from = fromFirst < 0 ? sliceStart(m_first, int(-fromFirst) + 1) : m_first;
    const int to = sliceEnd(m_first, std::max(0, int(fromFirst)) + 1);
    QTextLayout layout;
    layOut(layout, from, to);
    const QTextLine line = layout.lineAt(0);
    return from + line.xToCursor(line.cursorToX(m_first - from) + fromFirst);
}

QRect ValueBox::cursorArea()
{
    followCursor();
    const QRect area = textArea();
    const int cursor = cursorPosition();
    const int x = area.x() + horizontalMargin - m_shift + widthBetween(m_first, cursor);
    return QRect(x - 1, area.y(), 4 + style()->pixelMetric(QStyle::PM_TextCursorWidth), area.height());
}

void ValueBox::restartBlink()
{
    m_cursorShown = true;
    const int flashTime = QApplication::cursorFlashTime();
    if (flashTime >= 2)
        m_blink.start(flashTime / 2, this);
    else
        m_blink.stop();
    update();
}

// Events ---------------------------------------------------------------------

bool ValueBox::event(QEvent *event)
{
    ++m_inEvent;
    const bool handled = QLineEdit::event(event);
    --m_inEvent;
    return handled;
}

void ValueBox::paintEvent(QPaintEvent *event)
{
    if (!m_long) {
        QLineEdit::paintEvent(event);
        return;
    }
    // QLineEdit's own painting, of the stretch of text in view.
    QPainter painter(this);
    const QPalette colours = palette();
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect area = textArea();
    painter.setClipRect(area);

    followCursor();
    const int cursor = cursorPosition();
    const int to = sliceEnd(m_first, m_shift + lineWidth());
    const bool preediting = !m_preedit.isEmpty() && cursor >= m_first && cursor <= to;
    QTextLayout layout;
    layOut(layout, m_first, to, preediting ? cursor - m_first : -1);
    const QTextLine line = layout.lineAt(0);
    const QFontMetrics metrics = fontMetrics();
    const int textHeight = std::max(
        metrics.boundingRect(text().mid(m_first, to - m_first) + m_preedit).height(), metrics.height());
    int top = area.y() + (area.height() - textHeight + 1) / 2;
    const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), alignment());
    if (aligned & Qt::AlignBottom)
        top = area.y() + area.height() - textHeight - verticalMargin;
    else if (aligned & Qt::AlignTop)
        top = area.y() + verticalMargin;
    const QPoint topLeft(area.x() + horizontalMargin - m_shift,
                         top - (qRound(line.ascent()) - metrics.ascent()));

    painter.setPen(colours.text().color());
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        const int start = std::max(selectionStart(), m_first) - m_first;
        const int end = std::min(selectionEnd(), to) - m_first;
        if (end > start) {
            QTextLayout::FormatRange selected;
            selected.start = start;
            selected.length = end - start;
            selected.format.setBackground(colours.brush(QPalette::Highlight));
            selected.format.setForeground(colours.brush(QPalette::HighlightedText));
            selections.append(selected);
        }
    }
    layout.draw(&painter, topLeft, selections, area);
    // As in QLineEdit, a selection shows the cursor where the style says so,
    // even without the focus.
    const bool showsCursor = hasSelectedText()
                                 ? style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected, &panel, this)
                                 : hasFocus();
    if (showsCursor && m_cursorShown && !isReadOnly() && cursor >= m_first && cursor <= to)
        layout.drawCursor(&painter, topLeft, cursor - m_first + (preediting ? m_preeditCursor : 0),
                          style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel));
}

void ValueBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (!m_long) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        if (!hasSelectedText() && event->replacementLength() > 0) {
            const int from = std::clamp(cursorPosition() + event->replacementStart(), 0, int(text().size()));
            setSelection(from, std::min(event->replacementLength(), int(text().size()) - from));
        }
        replaceSelection(joinLines(event->commitString()), EditKind::Other);
    }
    m_preedit = joinLines(event->preeditString());
    m_preeditCursor = int(m_preedit.size());
    for (const QInputMethodEvent::Attribute &attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::Cursor)
            m_preeditCursor = std::clamp(attribute.start, 0, int(m_preedit.size()));
    update();
    event->accept();
}

QVariant ValueBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (!m_long)
        return QLineEdit::inputMethodQuery(query);
    // A stretch around the cursor: an input method has no use for megabytes,
    // and some send what they get across a process boundary.
    const QString &value = text();
    const int cursor = std::clamp(cursorPosition(), 0, int(value.size()));
    const int from = characterBoundary(value, std::max(0, cursor - inputMethodReach));
    const int to =
        characterBoundary(value, int(std::min<qsizetype>(value.size(), cursor + inputMethodReach)));
    const auto local = [&](int position) { return std::clamp(position, from, to) - from; };
    switch (query) {
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
        return const_cast<ValueBox *>(this)->cursorArea();
    case Qt::ImSurroundingText:
        return value.mid(from, to - from);
    case Qt::ImCursorPosition:
        return local(cursor);
    case Qt::ImAnchorPosition:
        return local(anchor());
    case Qt::ImCurrentSelection: {
        const int start = local(selectionStart() < 0 ? cursor : selectionStart());
        const int end = local(selectionStart() < 0 ? cursor : selectionEnd());
        return value.mid(from + start, end - start);
    }
    case Qt::ImTextBeforeCursor:
        return value.mid(from, cursor - from);
    case Qt::ImTextAfterCursor:
        return value.mid(cursor, to - cursor);
    default:
        return QLineEdit::inputMethodQuery(query);
    }
}

void ValueBox::mousePressEvent(QMouseEvent *event)
{
    if (!m_long) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::RightButton)
        return;
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_tripleClick.isActive() &&
        (at - m_tripleClickAt).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    moveTo(positionAt(event->position().x()), event->modifiers() & Qt::ShiftModifier);
}

void ValueBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_long) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    if (event->buttons() & Qt::LeftButton)
        moveTo(positionAt(event->position().x()), true);
}

void ValueBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_long) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    if (!QGuiApplication::clipboard()->supportsSelection())
        return;
    if (event->button() == Qt::LeftButton) {
        copyValue(QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton && !isReadOnly()) {
        deselect();
        pasteValue(QClipboard::Selection);
    }
}

void ValueBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_long) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // The word under the mouse, without the blanks after it.
    const int at = positionAt(event->position().x());
    const int start = stepFrom(std::min(at + 1, int(text().size())), false, true);
    int end = stepFrom(start, true, true);
    while (end > at && text().at(end - 1).isSpace())
        --end;
    setSelection(start, end - start);
    m_tripleClick.start(QApplication::doubleClickInterval(), this);
    m_tripleClickAt = event->position().toPoint();
}

void ValueBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (!m_long)
        QLineEdit::dragEnterEvent(event);
    else
        placeDrop(event);
}

void ValueBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (!m_long)
        QLineEdit::dragMoveEvent(event);
    else
        placeDrop(event);
}

void ValueBox::dropEvent(QDropEvent *event)
{
    if (!m_long)
        QLineEdit::dropEvent(event);
    else if (placeDrop(event))
        edit(cursorPosition(), 0, joinLines(event->mimeData()->text()), EditKind::Other);
}

bool ValueBox::placeDrop(QDropEvent *event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return false;
    }
    event->acceptProposedAction();
    moveTo(positionAt(event->position().x()), false);
    return true;
}

void ValueBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // QLineEdit's items, with the box's own behind those that reach a long
    // value or its undo steps. They are known by their captions, which
    // QLineEdit translates in its own context.
    const auto replace = [this, menu](const char *caption, bool enabled, auto act) {
        const QString wanted = QCoreApplication::translate("QLineEdit", caption);
        for (QAction *standard : menu->actions()) {
            if (standard->text().section(QLatin1Char('\t'), 0, 0) != wanted)
                continue;
            auto *own = new QAction(standard->icon(), standard->text(), menu);
            own->setEnabled(enabled);
            connect(own, &QAction::triggered, this, [this, act] {
                ++m_inEvent;
                act();
                --m_inEvent;
            });
            menu->insertAction(standard, own);
            menu->removeAction(standard);
            return;
        }
    };
    const bool editable = !isReadOnly();
    replace("&Undo", editable && ((!m_long && isUndoAvailable()) || !m_undo.isEmpty()),
            [this] { undoValue(); });
    replace("&Redo", editable && ((!m_long && isRedoAvailable()) || !m_redo.isEmpty()),
            [this] { redoValue(); });
    replace("&Paste", editable && !QGuiApplication::clipboard()->text().isEmpty(),
            [this] { pasteValue(QClipboard::Clipboard); });
    if (m_long) {
        replace("Cu&t", editable && hasSelectedText(), [this] {
            copyValue(QClipboard::Clipboard);
            removeSelection();
        });
        replace("&Copy", hasSelectedText(), [this] { copyValue(QClipboard::Clipboard); });
        replace("Delete", editable && hasSelectedText(), [this] { removeSelection(); });
    }
    menu->popup(event->globalPos());
}

void ValueBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (m_long)
        restartBlink();
}

void ValueBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    m_blink.stop();
    if (m_long)
        update();
}

void ValueBox::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blink.timerId()) {
        m_cursorShown = !m_cursorShown;
        update(cursorArea());
        return;
    }
    if (event->timerId() == m_tripleClick.timerId()) {
        m_tripleClick.stop();
        return;
    }
    QLineEdit::timerEvent(event);
}

} // namespace tintwright::ui
