#pragma once

#include <QByteArray>
#include <QObject>

// Plays one RIFF WAVE image from memory at a time: a new sound cuts off the one playing.
class WaveOutput : public QObject
{
    Q_OBJECT
public:
    explicit WaveOutput(QObject* parent = nullptr);
    ~WaveOutput() override;

    // Starts the image and returns at once. Does nothing for an empty or unreadable image or
    // when the system has no audio output.
    void play(const QByteArray& waveImage);
    void stop();
};
