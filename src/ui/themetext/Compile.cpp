/*
 * Builds a fixed-size window with a hidden plain text box and a File menu whose one item, disabled
 * at first, shows the PPD window and has it load its splash. Building it also shows Form1.
 * themeText() reads the box.
 */
#include "ui/themetext/Compile.h"

#include "app/Windows.h"
#include "ui/common/WindowStyle.h"
#include "ui/packager/Form1.h"
#include "ui/startup/PPD.h"

#include <QMenuBar>
#include <QPlainTextEdit>

namespace tintwright::ui {

Compile::Compile(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Compile"));
    setWindowTitle(QStringLiteral("Compile Theme."));
    setFixedSingleBorder(this);
    auto *client = new QWidget(this);
    setCentralWidget(client);
    C = new QPlainTextEdit(client);
    C->setObjectName(QStringLiteral("C"));
    C->hide();
    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("File"));
    SPP = file->addAction(QStringLiteral("Startup Pic Preview"));
    SPP->setObjectName(QStringLiteral("SPP"));
    SPP->setEnabled(false);
    connect(SPP, &QAction::triggered, this, &Compile::SPP_Click);
    fixClientSize(this, QSize(450, 458));
    // Called last, once the box and menu exist, so that Form1 is shown only after this window is
    // fully built.
    Form_Load();
}

void Compile::Form_Load()
{
    app::show<Form1>();
}

QString Compile::themeText() const
{
    // The text box keeps bare line feeds; files get CR LF.
    QString text = C->toPlainText();
    // Each line feed becomes a pair, e.g. "a\nb" becomes "a\r\nb".
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void Compile::SPP_Click()
{
    app::show<PPD>()->loadSplash();
}

} // namespace tintwright::ui
