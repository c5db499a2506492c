#pragma once

#include "Services.h"
#include "WaveOutput.h"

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

private:
    Separators m_separators;
    WaveOutput m_waveOutput;
};
