#pragma once
// Downloaded pictures that views show by address ("image://hoofnote/<key>"), kept by key.
#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QSize>
#include <QString>

namespace hn {

class Pictures {
  public:
    // Every decoded picture has an alpha channel, opaque or not. A body that does not decode gives the
    // 8-by-8 picture that counts as failed.
    static QImage Decode(const QByteArray& body);
    static bool Failed(const QImage& picture) { return picture.width() == 8 && picture.height() == 8; }
    // Whether a downloaded body is a picture that shows: it decodes and is not 8 by 8. Reads only
    // the header.
    static bool Shows(const QByteArray& body);
    // The body decoded at no more than it takes to cover `size` (either side 0 or less: any), never
    // larger than the picture itself.
    static QImage DecodeToCover(const QByteArray& body, const QSize& size);

    // Stores the picture and returns the address a view loads it from; a new version changes the
    // address, so views never show a stale copy.
    QString put(const QString& key, const QImage& picture);
    // Stores a downloaded body as it came. Each view decodes it at the size it draws, so both
    // orientations share the one download while only the compressed bytes are kept.
    QString putEncoded(const QString& key, const QByteArray& body);
    void remove(const QString& key);
    QImage get(const QString& key) const { return get(key, QSize()); }
    // Views ask from the picture loading thread.
    QImage get(const QString& key, const QSize& size) const;

  private:
    QString address(const QString& key);

    mutable QMutex m_lock;
    QMap<QString, QImage> m_pictures;
    QMap<QString, QByteArray> m_encoded;
    int m_version = 0;
};

} // namespace hn
