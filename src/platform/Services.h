#pragma once

#include "Separators.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

class ChartView;
class QWidget;

// Everything the form asks of the desktop that a test must see or replace. The program passes
// QtServices; tests pass a recording one.
class Services
{
public:
    virtual ~Services() = default;

    // The application's error box: caption "Quorvale", stop icon, one OK button. The text is
    // shown as given (errorBoxText has already added its full stop).
    virtual void showError(QWidget* parent, const QString& text) = 0;
    // The plain message box: caption "Quorvale", no icon, one OK button.
    virtual void showMessage(QWidget* parent, const QString& text) = 0;
    // The short warning beep of an input box that refuses a key.
    virtual void beep() = 0;

    // Starts wave-list sound `index` (its RIFF image given) without waiting, cutting off any
    // sound still playing. Plays nothing when there is no audio output.
    virtual void playSound(int index, const QByteArray& waveImage) = 0;

    // Starts the desktop's text editor on a file, without waiting and without reporting.
    virtual void openTextEditor(const QString& absolutePath) = 0;
    // Opens a web address in the desktop's browser; throws PlatformError, naming the address,
    // when the desktop cannot.
    virtual void openUrl(const QUrl& url) = 0;

    // The chart's modal print preview, owned by `owner`; returns when the user closes it.
    virtual void previewChart(QWidget* owner, ChartView* chart) = 0;

    virtual QDateTime now() const = 0;
    // The locale's separators, read once when the form is created.
    virtual Separators separators() const = 0;
};
