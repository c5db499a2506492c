#include "QtServices.h"

#include "ChartView.h"
#include "PlatformError.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <cstdio>

namespace {

// Runs a modal dialog and gives the activation back to the window that had it. Without a
// window manager nobody does, and that window then takes typed keys but cannot move its focus:
// Tab does nothing and the next click counts as a return to the window.
void execModal(QDialog& dialog)
{
    const QPointer<QWidget> before = QApplication::activeWindow();
    dialog.exec();
    if (before && before->isVisible())
        before->activateWindow();
}

} // namespace

QtServices::QtServices() : m_separators(Separators::fromLocale(QLocale::system())) {}

void QtServices::showError(QWidget* parent, const QString& text)
{
    showBox(QMessageBox::Critical, parent, text);
}

void QtServices::showMessage(QWidget* parent, const QString& text)
{
    showBox(QMessageBox::NoIcon, parent, text);
}

void QtServices::showBox(QMessageBox::Icon icon, QWidget* parent, const QString& text)
{
    if (!m_boxesToStandardError) {
        QMessageBox box(icon, QStringLiteral("Quorvale"), text, QMessageBox::Ok, parent);
        execModal(box);
        // A box closed by the shut-down may not have been read.
        if (!m_boxesToStandardError)
            return;
    }
    std::fprintf(stderr, "Quorvale: %s\n", qUtf8Printable(text));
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
    execModal(preview);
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
