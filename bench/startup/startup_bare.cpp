// The floor: a bare main window with one label, up to its first paint.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Hello"), &window));
    FirstPaint done(&window, [] { QCoreApplication::exit(0); });
    window.show();
    return QApplication::exec();
}
