// Answers the program's modal message boxes from inside a test: while an
// instance lives, every message box that opens is recorded and answered with
// the chosen button. It polls the event loop for the box; it never waits a
// fixed time.
#pragma once

#include <QIcon>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace tintwright::test {

struct SeenBox
{
    QString title;
    QString text;
    // What "Show Details..." shows; empty for a box without it.
    QString details;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // The object name of the window the box is centred over; empty for none.
    QString over;
    // The box's window icon.
    QIcon windowIcon;
};

// Checks that `box` is the quit question of the main windows: "Exit?",
// "Are you sure you want to quit?", Yes and No with Yes the default, no icon.
// Use with QVERIFY: it returns false after a failed comparison.
bool isQuitQuestion(const SeenBox &box);

class ModalAnswer : public QObject
{
    Q_OBJECT

public:
    explicit ModalAnswer(QMessageBox::StandardButton answer = QMessageBox::Ok);

    // The boxes answered so far, oldest first.
    QList<SeenBox> boxes;

    // Answers with a different button from now on.
    void setAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }

private:
    void poll();

    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
    QPointer<QWidget> m_answered;
};

} // namespace tintwright::test
