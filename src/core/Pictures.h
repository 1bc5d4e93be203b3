#pragma once
// Downloaded pictures that views show by address ("image://hoofnote/<key>"), kept by key.
#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>

namespace hn {

class Pictures {
  public:
    // A body that does not decode gives the 8-by-8 picture that counts as failed.
    static QImage Decode(const QByteArray& body);
    static bool Failed(const QImage& picture) { return picture.width() == 8 && picture.height() == 8; }

    // Stores the picture and returns the address a view loads it from; a new version changes the
    // address, so views never show a stale copy.
    QString put(const QString& key, const QImage& picture);
    void remove(const QString& key) { m_pictures.remove(key); }
    QImage get(const QString& key) const { return m_pictures.value(key); }

  private:
    QMap<QString, QImage> m_pictures;
    int m_version = 0;
};

} // namespace hn
