#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

class Services;

// The form's wave list: three RIFF WAVE images in a fixed order, played by index through the
// services. By default it holds the sounds stored in the resources.
class WaveList : public QObject
{
    Q_OBJECT
public:
    explicit WaveList(Services& services, QObject* parent = nullptr);
    WaveList(Services& services, QList<QByteArray> images, QObject* parent = nullptr);

    void setImages(QList<QByteArray> images);

    int count() const { return int(m_images.size()); }
    // The image of item `index`; empty when there is no such item.
    QByteArray image(int index) const;

    // Starts the sound of item `index` and returns at once. An item without an image, or an
    // index outside the list, plays nothing.
    void play(int index);

    static QList<QByteArray> storedImages();

private:
    Services& m_services;
    QList<QByteArray> m_images;
};
