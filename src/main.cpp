#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/ProgramArguments.h"
#include "platform/TextFile.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before anything writes: a file size limit must end in an error message
    // and a rolled-back file, not in a killed process.
    tintwright::platform::letOversizeWritesFail();
    // A logout during "Create Theme" leaves Theme.txt whole, not cut short.
    tintwright::platform::letTerminationWaitForWrites();
    // Split and kept as bytes before Qt reads it: Qt would take a path after
    // "--" as its own option and turn bytes that are not UTF-8 into U+FFFD.
    tintwright::app::CommandLine commandLine(tintwright::platform::programArguments(argc, argv));
    QApplication application(commandLine.argc(), commandLine.argv());
    tintwright::app::start(commandLine.arguments());
    return tintwright::app::finish(QApplication::exec());
}
