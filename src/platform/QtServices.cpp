#include "QtServices.h"

#include "ChartView.h"
#include "PlatformError.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

QtServices::QtServices() : m_separators(Separators::fromLocale(QLocale::system())) {}

void QtServices::showError(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quorvale"), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

void QtServices::showMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quorvale"), text, QMessageBox::Ok, parent);
    box.exec();
}

void QtServices::beep()
{
    QApplication::beep();
}

void QtServices::playSound(int, const QByteArray& waveImage)
{
    m_waveOutput.play(waveImage);
}

void QtServices::openTextEditor(const QString& absolutePath)
{
    // The desktop's default application for the file; a failure to start is not reported.
    QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath));
}

void QtServices::openUrl(const QUrl& url)
{
    if (!QDesktopServices::openUrl(url))
        throw PlatformError(QStringLiteral("Cannot open %1").arg(url.toString()));
}

void QtServices::previewChart(QWidget* owner, ChartView* chart)
{
    // Printer, page set-up, orientation and margins are chosen in Qt's own dialogs; with no
    // printer installed Qt offers PDF output.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&printer, owner);
    preview.setWindowTitle(QStringLiteral("Chart Print Preview"));
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, chart, [chart](QPrinter* target) {
            QPainter painter(target);
            chart->renderOnPage(painter, QRect(0, 0, target->width(), target->height()));
        });
    preview.exec();
    chart->update();
}

QDateTime QtServices::now() const
{
    return QDateTime::currentDateTime();
}

Separators QtServices::separators() const
{
    return m_separators;
}
