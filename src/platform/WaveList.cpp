/*
 * Holds wave images by index and hands the chosen one to the services to be played.
 */
#include "WaveList.h"

#include "Services.h"

#include <QFile>

WaveList::WaveList(Services& services, QObject* parent) : WaveList(services, storedImages(), parent)
{
}

WaveList::WaveList(Services& services, QList<QByteArray> images, QObject* parent)
    : QObject(parent), m_services(services), m_images(std::move(images))
{
}

void WaveList::setImages(QList<QByteArray> images)
{
    m_images = std::move(images);
}

// value() gives an empty array for an index outside the list, negatives included, so play() needs
// no range check.
QByteArray WaveList::image(int index) const
{
    return m_images.value(index);
}

void WaveList::play(int index)
{
    const QByteArray wave = image(index);
    if (wave.isEmpty())
        return;
    m_services.playSound(index, wave);
}

// Static, because the delegating constructor calls it before any member exists.
QList<QByteArray> WaveList::storedImages()
{
    QList<QByteArray> images;
    for (const char* name : {":/sounds/first.wav", ":/sounds/second.wav", ":/sounds/third.wav"}) {
        QFile file(QString::fromLatin1(name));
        // A resource that cannot be read leaves its item empty, and so silent.
        images << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return images;
}
