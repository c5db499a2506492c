#include "Marlune1.h"
#include "QtServices.h"
#include "ShutdownSignals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvale"));
    // SIGTERM, SIGHUP, SIGINT and the end of the desktop session close the program through its
    // normal shut-down, so the lists reach their files.
    ShutdownSignals shutdown;

    QtServices services;
    Form1 = new TForm1(services);
    Form1->show();
    const int result = shutdown.requested() ? 0 : QApplication::exec();
    delete Form1;
    Form1 = nullptr;
    return result;
}
