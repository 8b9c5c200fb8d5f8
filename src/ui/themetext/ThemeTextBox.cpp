#include "ui/themetext/ThemeTextBox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

namespace tintwright::ui {
namespace {

// Qt's word wrapping measures a run of characters without a break to its end
// for every line it breaks off that run, so its cost grows with the square of
// the run's length, and wrapping anywhere only with the length (measured in
// bench/README.md). No word of a theme text comes near this length, so
// ordinary text keeps its word wrapping.
constexpr qsizetype longestWordWrapped = 256;

bool holdsLongRun(QStringView text)
{
    qsizetype run = 0;
    for (const QChar character : text) {
        if (character.isSpace())
            run = 0;
        else if (++run > longestWordWrapped)
            return true;
    }
    return false;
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
    QString text = document()->toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), lineEnd);
    text.replace(QChar(QChar::LineSeparator), lineEnd);
    return text;
}

void ThemeTextBox::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers held = event->modifiers();
    if (enter && (held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // Qt's box leaves these to its window; here they start a new line, as
        // Enter alone does.
        QKeyEvent plain(event->type(), event->key(), held & Qt::KeypadModifier, event->text(),
                        event->isAutoRepeat(), quint16(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
    } else {
        QPlainTextEdit::keyPressEvent(event);
    }
    // Used or not, a key typed here stays here: the window's own Enter
    // handling, which rebuilds the whole text, is for keys the window itself
    // receives.
    event->accept();
}

void ThemeTextBox::insertFromMimeData(const QMimeData *source)
{
    // Decided before the text goes in: switched from the change notification
    // instead, the box would lay out a long line pasted as its only line
    // twice.
    if (!wrapsAnywhere() && source->hasText() && holdsLongRun(source->text()))
        setWrapAnywhere(true);
    QPlainTextEdit::insertFromMimeData(source);
}

void ThemeTextBox::followContentsChange(int position, int /*removed*/, int added)
{
    if (!wrapsAnywhere()) {
        // Only the blocks that the change touched can have gained a long run.
        const QTextBlock last = document()->findBlock(position + added);
        for (QTextBlock block = document()->findBlock(position); block.isValid(); block = block.next()) {
            if (holdsLongRun(block.text())) {
                setWrapAnywhere(true);
                return;
            }
            if (block == last)
                break;
        }
        return;
    }
    // Back to word wrapping once no long run is left anywhere.
    if (!holdsLongRun(document()->toRawText()))
        setWrapAnywhere(false);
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
