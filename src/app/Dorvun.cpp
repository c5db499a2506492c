#include "FolderLock.h"
#include "Marlune1.h"
#include "PlatformError.h"
#include "QtServices.h"
#include "ShutdownSignals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvale"));
    QtServices services;
    // SIGTERM, SIGHUP, SIGINT and the end of the desktop session close the program through its
    // normal shut-down, so the lists reach their files.
    ShutdownSignals shutdown;
    QObject::connect(&shutdown, &ShutdownSignals::closedModalBox,
                     [&services] { services.writeBoxesToStandardError(); });

    const FolderLock lock;
    if (lock.heldByAnotherCopy()) {
        services.showError(
            nullptr, errorBoxText(QStringLiteral("Quorvale is already running in this folder")));
        return 1;
    }

    Form1 = new TForm1(services);
    Form1->show();
    const int result = shutdown.requested() ? 0 : QApplication::exec();
    delete Form1;
    Form1 = nullptr;
    return result;
}
