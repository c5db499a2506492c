#include "WaveOutput.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtEndian>

namespace {

quint16 readU16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 readU32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

QByteArrayView idAt(const QByteArray& bytes, qsizetype at)
{
    return QByteArrayView(bytes).sliced(at, 4);
}

// Qt's first look for outputs warns on the console when there is no sound server. A desktop
// without sound is no fault of the program's, so that one warning is dropped.
bool hasAudioOutput()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (previous && !text.startsWith(u"PulseAudioService:"))
                previous(type, context, text);
        });
    const bool any = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(previous);
    return any;
}

} // namespace

std::optional<WaveData> parseWave(const QByteArray& image)
{
    if (image.size() < 12 || idAt(image, 0) != "RIFF" || idAt(image, 8) != "WAVE")
        return std::nullopt;
    const qint64 riffEnd = 8 + qint64(readU32(image, 4));
    if (riffEnd > image.size())
        return std::nullopt;

    std::optional<QAudioFormat> format;
    int frameBytes = 0;
    std::optional<QByteArray> pcm;
    qint64 at = 12;
    while (at + 8 <= riffEnd) {
        const QByteArrayView id = idAt(image, at);
        const qint64 size = readU32(image, at + 4);
        const qint64 body = at + 8;
        if (size > riffEnd - body)
            return std::nullopt;

        if (id == "fmt " && !format) {
            if (size < 16)
                return std::nullopt;
            const quint16 tag = readU16(image, body);
            const quint16 channels = readU16(image, body + 2);
            const quint32 rate = readU32(image, body + 4);
            const quint16 blockAlign = readU16(image, body + 12);
            const quint16 bits = readU16(image, body + 14);
            if (tag != 1 || channels == 0 || rate == 0 || rate > 384000 ||
                (bits != 8 && bits != 16))
                return std::nullopt;
            frameBytes = channels * (bits / 8);
            if (blockAlign != frameBytes)
                return std::nullopt;
            QAudioFormat f;
            f.setSampleRate(int(rate));
            f.setChannelCount(channels);
            f.setSampleFormat(bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
            format = f;
        } else if (id == "data" && !pcm) {
            pcm = image.mid(body, size);
        }
        // A chunk of odd size is followed by one pad byte.
        at = body + size + (size & 1);
    }
    if (!format || !pcm)
        return std::nullopt;
    // A partial last frame cannot be played.
    pcm->truncate(pcm->size() - pcm->size() % frameBytes);
    return WaveData{*format, *pcm};
}

WaveOutput::WaveOutput(QObject* parent) : QObject(parent)
{
    m_release.setSingleShot(true);
    connect(&m_release, &QTimer::timeout, this, &WaveOutput::stop);
}

WaveOutput::~WaveOutput()
{
    stop();
}

void WaveOutput::play(const QByteArray& waveImage)
{
    const std::optional<WaveData> wave = parseWave(waveImage);
    if (!wave || wave->pcm.isEmpty())
        return;
    if (!hasAudioOutput())
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(wave->format))
        return;

    stop();
    auto* sink = new QAudioSink(device, wave->format, this);
    auto* buffer = new QBuffer(sink);
    buffer->setData(wave->pcm);
    buffer->open(QIODevice::ReadOnly);
    // The sink turns idle once it has handed the last bytes to the server, which is still
    // playing them then; stopping it there would cut off the end. Only a stop is acted on.
    connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
        if (state == QAudio::StoppedState)
            failed(sink);
    });
    m_sink = sink;
    const qint64 lengthMs = wave->format.durationForBytes(qint32(wave->pcm.size())) / 1000;
    m_release.start(int(lengthMs) + 1000);
    sink->start(buffer);
}

void WaveOutput::stop()
{
    m_release.stop();
    if (!m_sink)
        return;
    QAudioSink* sink = m_sink;
    m_sink = nullptr;
    sink->disconnect(this);
    sink->stop();
    delete sink;
}

void WaveOutput::failed(QAudioSink* sink)
{
    // Called from the sink's own signal, so it may not be deleted here.
    if (sink != m_sink)
        return;
    m_release.stop();
    m_sink = nullptr;
    sink->disconnect(this);
    sink->deleteLater();
}
