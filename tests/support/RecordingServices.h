/*
 * Turns each desktop request into an entry or a count in public fields that a test reads
 * afterwards; nothing here clears them, so they add up over the object's life.
 */
#pragma once

#include "PlatformError.h"
#include "Services.h"

#include <QStringList>
#include <QVector>

// Records what the form asked of the desktop, and answers with fixed values.
class RecordingServices : public Services
{
public:
    void showError(QWidget*, const QString& text) override { errors << text; }
    void showMessage(QWidget*, const QString& text) override { messages << text; }
    void beep() override { ++beeps; }
    void playSound(int index, const QByteArray&) override { sounds << index; }
    void openTextEditor(const QString& absolutePath) override { editorFiles << absolutePath; }
    void openUrl(const QUrl& url) override
    {
        // Recorded before the throw, so a failed opening still leaves its address in the list.
        urls << url;
        if (!openUrlFailure.isEmpty())
            throw PlatformError(openUrlFailure);
    }
    void previewChart(QWidget* owner, ChartView* chart) override
    {
        ++previews;
        // Unlike the lists, these keep just the latest call's pointers, which this class does not
        // own.
        previewOwner = owner;
        previewedChart = chart;
    }
    QDateTime now() const override { return clock; }
    Separators separators() const override { return localeSeparators; }

    QStringList errors;
    QStringList messages;
    int beeps = 0;
    QVector<int> sounds;
    QStringList editorFiles;
    QList<QUrl> urls;
    QString openUrlFailure; // when set, opening an address fails with this message
    int previews = 0;
    QWidget* previewOwner = nullptr;
    ChartView* previewedChart = nullptr;

    // Time stands still: now() gives this same value until a test assigns another.
    QDateTime clock{QDate(2014, 3, 5), QTime(10, 30)};
    Separators localeSeparators; // "." decimal, "," thousands, "/" date
};
