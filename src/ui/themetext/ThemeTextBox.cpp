#include "ui/themetext/ThemeTextBox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace tintwright::ui {
namespace {

// Qt's word wrapping measures a run of characters without a break to its end
// for every line it breaks off that run, so its cost grows with the square of
// the run's length, and wrapping anywhere only with the length (measured in
// bench/README.md). No word of a theme text comes near this length, so
// ordinary text keeps its word wrapping.
constexpr qsizetype longestWordWrapped = 256;

// Marks a block that goes on with the line of the block before it: the break
// between them is one of the box's own, not the user's.
constexpr int continuesLine = QTextFormat::UserProperty;

// Counts on a run of characters without a space through `text`; true once
// the run is longer than word wrapping takes.
bool addsLongRun(QStringView text, qsizetype &run)
{
    for (const QChar character : text) {
        if (character.isSpace())
            run = 0;
        else if (++run > longestWordWrapped)
            return true;
    }
    return false;
}

bool holdsLongRun(QStringView text)
{
    qsizetype run = 0;
    return addsLongRun(text, run);
}

bool continues(const QTextBlock &block)
{
    return block.isValid() && block.blockFormat().boolProperty(continuesLine);
}

int textLength(const QTextBlock &block)
{
    return block.length() - 1; // without the break after it
}

// Whether a block is too long, or a piece short enough to join the one
// before it.
bool untidy(const QTextBlock &block)
{
    if (!block.isValid())
        return false;
    return textLength(block) > ThemeTextBox::LongestPiece ||
           (continues(block) &&
            textLength(block.previous()) + textLength(block) <= ThemeTextBox::LongestPiece);
}

// Where the pieces of a block's text end: at most ThemeTextBox::LongestPiece
// long, and where it can be after a space, so that words wrap as before.
std::vector<int> pieceEnds(QStringView text)
{
    std::vector<int> ends;
    qsizetype start = 0;
    while (text.size() - start > ThemeTextBox::LongestPiece) {
        qsizetype end = start + ThemeTextBox::LongestPiece;
        for (qsizetype at = end; at > end - longestWordWrapped; --at) {
            if (text.at(at - 1).isSpace()) {
                end = at;
                break;
            }
        }
        ends.push_back(int(end));
        start = end;
    }
    return ends;
}

void setContinues(QTextCursor &cursor, bool on)
{
    QTextBlockFormat format = cursor.blockFormat();
    if (format.boolProperty(continuesLine) == on)
        return;
    if (on)
        format.setProperty(continuesLine, true);
    else
        format.clearProperty(continuesLine);
    cursor.setBlockFormat(format);
}

// The text from `from` to `to`, with `lineBreak` between its lines and
// nothing between the pieces of a line.
QString joinedText(const QTextDocument *document, int from, int to, QStringView lineBreak)
{
    const QTextBlock first = document->findBlock(from);
    const QTextBlock last = document->findBlock(to);
    QString text;
    text.reserve(to - from);
    for (QTextBlock block = first;; block = block.next()) {
        if (block != first && !continues(block))
            text += lineBreak;
        const int start = std::max(from - block.position(), 0);
        const int end = std::min(to - block.position(), textLength(block));
        text += block.text().mid(start, end - start);
        if (block == last)
            return text;
    }
}

const QString lineEnd = QStringLiteral("\r\n");

} // namespace

ThemeTextBox::ThemeTextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(document(), &QTextDocument::contentsChange, this, &ThemeTextBox::followContentsChange);
}

QString ThemeTextBox::fileText() const
{
    // The raw text: toPlainText() would also turn U+00A0 into a space.
    QString text = joinedText(document(), 0, document()->characterCount() - 1, lineEnd);
    text.replace(QChar(QChar::LineSeparator), lineEnd);
    return text;
}

void ThemeTextBox::setText(const QString &text)
{
    setPlainText(text);
    // Cut into pieces before the text is first laid out, and not as a step
    // that Undo would take back.
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    tidyPieces(cursor, document()->begin(), document()->characterCount());
    cursor.endEditBlock();
    document()->setUndoRedoEnabled(true);
}

void ThemeTextBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        // Backspace and Delete take the character before or after the
        // cursor, never only a break between two pieces.
        const int before = cursor.position();
        if (key == Qt::Key_Backspace) {
            while (cursor.atBlockStart() && continues(cursor.block()))
                cursor.movePosition(QTextCursor::PreviousCharacter);
        } else if (key == Qt::Key_Delete) {
            while (cursor.atBlockEnd() && continues(cursor.block().next()))
                cursor.movePosition(QTextCursor::NextCharacter);
        }
        if (cursor.position() != before)
            setTextCursor(cursor);
    }

    m_edited = false;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const Qt::KeyboardModifiers held = event->modifiers();
    if (enter && (held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // Qt's box leaves these to its window; here they start a new line, as
        // Enter alone does.
        QKeyEvent plain(event->type(), key, held & Qt::KeypadModifier, event->text(), event->isAutoRepeat(),
                        quint16(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
    } else {
        QPlainTextEdit::keyPressEvent(event);
    }
    // Used or not, a key typed here stays here: the window's own Enter
    // handling, which rebuilds the whole text, is for keys the window itself
    // receives.
    event->accept();

    cursor = textCursor();
    const QTextBlock block = cursor.block();
    // A new line starts with the user's break, whatever block format Qt
    // copied into it.
    const bool newLine = enter && continues(block);
    if (m_edited && !event->matches(QKeySequence::Undo) && !event->matches(QKeySequence::Redo) &&
        (newLine || untidy(block.previous()) || untidy(block) || untidy(block.next()))) {
        // Undo and Redo bring back pieces as they were; any other edit is
        // tidied within its own step, so that one Undo takes back both.
        cursor.joinPreviousEditBlock();
        if (newLine)
            setContinues(cursor, false);
        tidyPieces(cursor, block.previous().isValid() ? block.previous() : block,
                   block.next().isValid() ? block.next().position() : block.position());
        cursor.endEditBlock();
        cursor = textCursor();
    }
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && cursor.atBlockEnd() &&
        continues(cursor.block().next())) {
        // The end of a piece and the start of the next are one place in the
        // line: a step goes past both.
        const auto mode = cursor.hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
        cursor.movePosition(key == Qt::Key_Left ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter,
                            mode);
        setTextCursor(cursor);
    }
}

void ThemeTextBox::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source->hasText())
        return;
    const QString text = source->text();
    // Decided before the text goes in: switched from the change notification
    // instead, the box would lay out a long line pasted as its only line
    // twice.
    if (!wrapsAnywhere() && holdsLongRun(text))
        setWrapAnywhere(true);
    // As Qt's box pastes plain text, in one step that also cuts long lines
    // into pieces before they are laid out.
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    const int start = cursor.selectionStart();
    cursor.insertText(text);
    QTextCursor walk(document());
    walk.setPosition(start);
    // The lines the text brought start with the user's breaks, whatever block
    // format Qt copied into them.
    while (walk.block() != cursor.block()) {
        walk.movePosition(QTextCursor::NextBlock);
        setContinues(walk, false);
    }
    tidyPieces(walk, document()->findBlock(start), cursor.position());
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData *ThemeTextBox::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    bool pieces = false;
    for (QTextBlock block = first; block != last && !pieces; block = block.next())
        pieces = continues(block.next());
    if (!pieces)
        return QPlainTextEdit::createMimeDataFromSelection();
    // As Qt copies plain text, without the breaks between pieces.
    QString text = joinedText(document(), cursor.selectionStart(), cursor.selectionEnd(), u"\n");
    text.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}

void ThemeTextBox::tidyPieces(QTextCursor &cursor, QTextBlock first, int to)
{
    QTextCursor end(document());
    end.setPosition(std::min(to, document()->characterCount() - 1));
    QTextBlock block = first;
    while (block.isValid()) {
        // A piece that has become short joins the one before it; the joined
        // block keeps the place of the one before in its line.
        const QTextBlock previous = block.previous();
        if (continues(block) && textLength(previous) + textLength(block) <= LongestPiece) {
            const bool previousContinues = continues(previous);
            cursor.setPosition(block.position());
            cursor.deletePreviousChar();
            setContinues(cursor, previousContinues);
            block = cursor.block();
        }
        // Cut from the last piece back, so that the earlier ends stay put.
        const std::vector<int> ends = pieceEnds(block.text());
        if (!ends.empty()) {
            QTextBlockFormat piece = block.blockFormat();
            piece.setProperty(continuesLine, true);
            const int start = block.position();
            for (auto at = ends.rbegin(); at != ends.rend(); ++at) {
                cursor.setPosition(start + *at);
                cursor.insertBlock(piece, cursor.charFormat());
            }
            block = document()->findBlock(start + ends.back() + int(ends.size()));
        }
        if (block.position() >= end.block().position())
            break;
        block = block.next();
    }
}

void ThemeTextBox::followContentsChange(int position, int removed, int added)
{
    m_edited = true;
    if (!wrapsAnywhere()) {
        // Only the lines that the change touched can have gained a long run.
        if (holdsLongRunFrom(document()->findBlock(position), document()->findBlock(position + added)))
            setWrapAnywhere(true);
        return;
    }
    // Characters added without a space or break among them, a typed key
    // above all, only lengthen runs: no need to look through the whole text.
    if (removed == 0) {
        QTextCursor change(document());
        change.setPosition(position);
        change.setPosition(position + added, QTextCursor::KeepAnchor);
        const QString text = change.selectedText();
        if (std::none_of(text.cbegin(), text.cend(), [](QChar character) { return character.isSpace(); }))
            return;
    }
    // Back to word wrapping once no long run is left anywhere.
    if (!holdsLongRunFrom(document()->begin(), document()->lastBlock()))
        setWrapAnywhere(false);
}

bool ThemeTextBox::holdsLongRunFrom(QTextBlock block, const QTextBlock &last) const
{
    // From the start of the line that `block` is in to the end of the one
    // that `last` is in; a run goes on across the breaks between pieces.
    while (continues(block))
        block = block.previous();
    const int lastPosition = last.position();
    qsizetype run = 0;
    for (; block.isValid(); block = block.next()) {
        if (!continues(block)) {
            if (block.position() > lastPosition)
                break;
            run = 0;
        }
        if (addsLongRun(block.text(), run))
            return true;
    }
    return false;
}

bool ThemeTextBox::wrapsAnywhere() const
{
    return wordWrapMode() == QTextOption::WrapAnywhere;
}

void ThemeTextBox::setWrapAnywhere(bool anywhere)
{
    setWordWrapMode(anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

} // namespace tintwright::ui
