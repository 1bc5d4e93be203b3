#pragma once
// Serves the pictures that presenters hold to views as "image://hoofnote/<key>", each decoded at
// the size the view asks for when only its body is kept.
#include "core/Pictures.h"

#include <QQuickImageProvider>

namespace hn {

class PictureProvider : public QQuickImageProvider {
  public:
    explicit PictureProvider(Pictures* pictures) : QQuickImageProvider(Image), m_pictures(pictures) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requested) override {
        const QImage picture = m_pictures->get(id.section(QLatin1Char('?'), 0, 0), requested);
        if (size) *size = picture.size();
        return picture;
    }

  private:
    Pictures* m_pictures;
};

} // namespace hn
