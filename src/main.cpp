#include "app/App.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    tintwright::app::start();
    return QApplication::exec();
}
