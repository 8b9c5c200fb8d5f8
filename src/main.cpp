#include "app/App.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The arguments without Qt's own options, read as the system gives them.
    tintwright::app::start(QApplication::arguments());
    return QApplication::exec();
}
