#include "core/Pictures.h"

namespace hn {

QImage Pictures::Decode(const QByteArray& body) {
    QImage picture = QImage::fromData(body);
    if (picture.isNull()) {
        picture = QImage(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
    }
    return picture;
}

QString Pictures::put(const QString& key, const QImage& picture) {
    m_pictures.insert(key, picture);
    return QStringLiteral("image://hoofnote/%1?v=%2").arg(key).arg(++m_version);
}

} // namespace hn
