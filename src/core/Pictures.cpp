#include "core/Pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QMutexLocker>
#include <algorithm>

namespace hn {

namespace {
// A photo decodes without an alpha channel, and the scene graph then draws it in its opaque pass
// with a pipeline of its own; given one, it shares the pipeline that icons and other pictures with
// transparency draw with. Its pixels stay the same; a colour photo converts in place, and a grey or
// paletted one takes four bytes a pixel, as its texture does already.
QImage withAlpha(QImage picture) {
    if (!picture.isNull() && !picture.hasAlphaChannel())
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    return picture;
}
} // namespace

QImage Pictures::Decode(const QByteArray& body) {
    QImage picture = withAlpha(QImage::fromData(body));
    if (picture.isNull()) {
        picture = QImage(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
    }
    return picture;
}

bool Pictures::Shows(const QByteArray& body) {
    QBuffer buffer;
    buffer.setData(body);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    return reader.canRead() && size.isValid() && !size.isEmpty() && size != QSize(8, 8);
}

QImage Pictures::DecodeToCover(const QByteArray& body, const QSize& size) {
    QBuffer buffer;
    buffer.setData(body);
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    if (full.isValid() && !full.isEmpty() && (size.width() > 0 || size.height() > 0)) {
        const qreal across = size.width() > 0 ? qreal(size.width()) / full.width() : 0;
        const qreal down = size.height() > 0 ? qreal(size.height()) / full.height() : 0;
        const qreal factor = std::max(across, down);
        if (factor < 1)
            reader.setScaledSize(QSize(std::max(1, qRound(full.width() * factor)),
                                       std::max(1, qRound(full.height() * factor))));
    }
    return withAlpha(reader.read());
}

QString Pictures::address(const QString& key) {
    return QStringLiteral("image://hoofnote/%1?v=%2").arg(key).arg(++m_version);
}

QString Pictures::put(const QString& key, const QImage& picture) {
    QMutexLocker locked(&m_lock);
    m_encoded.remove(key);
    m_pictures.insert(key, picture);
    return address(key);
}

QString Pictures::putEncoded(const QString& key, const QByteArray& body) {
    QMutexLocker locked(&m_lock);
    m_pictures.remove(key);
    m_encoded.insert(key, body);
    return address(key);
}

void Pictures::remove(const QString& key) {
    QMutexLocker locked(&m_lock);
    m_pictures.remove(key);
    m_encoded.remove(key);
}

QImage Pictures::get(const QString& key, const QSize& size) const {
    QByteArray body;
    {
        QMutexLocker locked(&m_lock);
        const auto picture = m_pictures.constFind(key);
        if (picture != m_pictures.constEnd()) return *picture;
        body = m_encoded.value(key);
    }
    return body.isEmpty() ? QImage() : DecodeToCover(body, size);
}

} // namespace hn
