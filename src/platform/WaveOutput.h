#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <optional>

class QAudioSink;

// The playable part of a RIFF WAVE image: its PCM format and samples.
struct WaveData
{
    QAudioFormat format;
    QByteArray pcm;
};

// Reads a RIFF WAVE image holding plain PCM (format tag 1) of 8 or 16 bits. Chunks other than
// the format and data chunks are skipped. Returns nothing for an image that is not well formed.
std::optional<WaveData> parseWave(const QByteArray& image);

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

private:
    void failed(QAudioSink* sink);

    // Owns the buffer it reads, so the samples live exactly as long as the sink.
    QAudioSink* m_sink = nullptr;
    // Frees the sink once the sound has surely been heard to its end.
    QTimer m_release;
};
