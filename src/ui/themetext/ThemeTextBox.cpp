#include "ui/themetext/ThemeTextBox.h"

#include <QKeyEvent>

namespace tintwright::ui {
namespace {

const QString lineEnd = QStringLiteral("\r\n");

} // namespace

ThemeTextBox::ThemeTextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{}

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

} // namespace tintwright::ui
