#pragma once

#include "Services.h"
#include "WaveOutput.h"

#include <QMessageBox>

// The desktop's own services, for the program.
class QtServices : public Services
{
public:
    QtServices();

    void showError(QWidget* parent, const QString& text) override;
    void showMessage(QWidget* parent, const QString& text) override;
    void beep() override;
    void playSound(int index, const QByteArray& waveImage) override;
    void openTextEditor(const QString& absolutePath) override;
    void openUrl(const QUrl& url) override;
    void previewChart(QWidget* owner, ChartView* chart) override;
    QDateTime now() const override;
    Separators separators() const override;

    // Once the program is ending with nobody to answer a box (a shut-down signal closed one),
    // what a box would show goes to standard error instead.
    void writeBoxesToStandardError() { m_boxesToStandardError = true; }

private:
    // Shows a box and waits for it, unless boxes go to standard error.
    void showBox(QMessageBox::Icon icon, QWidget* parent, const QString& text);

    bool m_boxesToStandardError = false;
    Separators m_separators;
    WaveOutput m_waveOutput;
};
