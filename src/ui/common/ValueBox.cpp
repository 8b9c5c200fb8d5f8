#include "ui/common/ValueBox.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace tintwright::ui {
namespace {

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

// Runs on every change of the box's text, whatever made it: typing, paste,
// drop, or setText() from another window.
class OneLineValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override
    {
        if (std::any_of(input.cbegin(), input.cend(), isLineBreak)) {
            position = int(joinLines(input.left(position)).size());
            input = joinLines(input);
        }
        return Acceptable;
    }
};

} // namespace

void makeValueBox(QLineEdit *box)
{
    // Qt's default of 32,767 characters would cut pasted values short
    // without a word.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setValidator(new OneLineValidator(box));
}

} // namespace tintwright::ui
