// The floor: a bare main window with one label, up to its first paint.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define PART_DONE(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define PART_DONE(name)
#endif

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Hello"), &window));
    FirstPaint done(&window, [] {
        PART_DONE("bare window up to its first paint");
        QCoreApplication::exit(0);
    });
    window.show();
    return QApplication::exec();
}
