#include "app/App.h"
#include "platform/TextFile.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before anything writes: a file size limit must end in an error message
    // and a rolled-back file, not in a killed process.
    tintwright::platform::letOversizeWritesFail();
    // A logout during "Create Theme" leaves Theme.txt whole, not cut short.
    tintwright::platform::letTerminationWaitForWrites();
    QApplication application(argc, argv);
    // The arguments without Qt's own options, read as the system gives them.
    tintwright::app::start(QApplication::arguments());
    return QApplication::exec();
}
