/*
 * Records and answers the program's modal message boxes. The constructor starts a zero-interval
 * timer, so poll runs each time the event loop turns, including inside a box's own modal loop.
 * Each poll looks at the active modal widget, copies a box not yet answered into boxes, and clicks
 * the chosen button. isQuitQuestion checks one recorded box.
 */
#include "support/ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace tintwright::test {

bool isQuitQuestion(const SeenBox &box)
{
    // QCOMPARE returns from the function it fails in, so the lambda lets a failed comparison end
    // only the lambda; the result then comes from currentTestFailed.
    [&] {
        QCOMPARE(box.title, QStringLiteral("Exit?"));
        QCOMPARE(box.text, QStringLiteral("Are you sure you want to quit?"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.defaultButton, QMessageBox::Yes);
    }();
    return !QTest::currentTestFailed();
}

ModalAnswer::ModalAnswer(QMessageBox::StandardButton answer)
    : m_answer(answer)
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswer::poll);
    m_timer.start();
}

void ModalAnswer::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // A clicked box may still be the active modal widget on the next poll. m_answered skips it, so
    // it is not recorded or clicked twice.
    if (!box || !box->isVisible() || box == m_answered)
        return;
    SeenBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.details = box->detailedText();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    if (QPushButton *byDefault = box->defaultButton())
        seen.defaultButton = box->standardButton(byDefault);
    if (const QWidget *owner = box->parentWidget())
        seen.over = owner->window()->objectName();
    seen.windowIcon = box->windowIcon();
    boxes << seen;
    m_answered = box;
    QAbstractButton *button = box->button(m_answer);
    if (!button) {
        // The box does not offer the requested answer: take its first button
        // so that the test does not hang, and let the check on `boxes` fail.
        button = box->buttons().value(0);
    }
    if (button)
        button->click();
}

} // namespace tintwright::test
