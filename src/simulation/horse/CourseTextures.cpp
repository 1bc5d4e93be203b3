#include "simulation/horse/CourseTextures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace hn::sim {

namespace {
QImage noisy(QSize size, QColor base, int spread, quint32 seed) {
    QImage img(size, QImage::Format_RGBA8888);
    QRandomGenerator rng(seed);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int d = static_cast<int>(rng.bounded(spread * 2 + 1)) - spread;
            img.setPixelColor(x, y,
                              QColor(std::clamp(base.red() + d, 0, 255), std::clamp(base.green() + d, 0, 255),
                                     std::clamp(base.blue() + d / 2, 0, 255)));
        }
    return img;
}

QImage board(QColor background, QColor text, const QString& words) {
    QImage img(256, 64, QImage::Format_RGBA8888);
    img.fill(background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Inter"));
    f.setPixelSize(38);
    f.setBold(true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(f);
    p.setPen(text);
    p.drawText(img.rect(), Qt::AlignCenter, words);
    return img;
}
} // namespace

QImage coursePicture(CoursePicture picture) {
    switch (picture) {
    case CoursePicture::Turf: {
        // Mown in bands across the course.
        QImage img = noisy({128, 128}, QColor(0x4f8a2b), 9, 7);
        QPainter p(&img);
        p.fillRect(QRect(0, 0, 128, 64), QColor(255, 255, 255, 22));
        return img;
    }
    case CoursePicture::AllWeather:
        return noisy({128, 128}, QColor(0x8d7259), 14, 11);
    case CoursePicture::Grass:
        return noisy({128, 128}, QColor(0x3f7424), 10, 13);
    case CoursePicture::Sky: {
        QImage img(64, 256, QImage::Format_RGBA8888);
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, 256);
        g.setColorAt(0.0, QColor(0x3d78c4));
        g.setColorAt(0.42, QColor(0x8fbde8));
        g.setColorAt(0.5, QColor(0xdde9f2));
        g.setColorAt(1.0, QColor(0xdde9f2));
        p.fillRect(img.rect(), g);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 120));
        for (int i = 0; i < 9; ++i)
            p.drawEllipse(QPointF((i * 23) % 64, 60 + (i * 13) % 50), 14, 4);
        return img;
    }
    case CoursePicture::BrandBoard:
        return board(QColor(0x47750f), Qt::white, QStringLiteral("QUORVEL"));
    case CoursePicture::BookmakerBoard:
        return board(QColor(0x1b1b1b), QColor(0xffd100), QStringLiteral("ZELKO"));
    case CoursePicture::ThirdBoard:
        return board(QColor(0xf4f4f0), QColor(0xc8102e), QStringLiteral("ZIV"));
    case CoursePicture::PostDisc: {
        QImage img(128, 128, QImage::Format_RGBA8888);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0xc8102e));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(64, 64), 30, 30);
        return img;
    }
    case CoursePicture::Furlong1:
    case CoursePicture::Furlong2: {
        QImage img(64, 64, QImage::Format_RGBA8888);
        img.fill(Qt::white);
        QPainter p(&img);
        QFont f(QStringLiteral("Inter"));
        f.setPixelSize(44);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0xc8102e));
        p.drawText(img.rect(), Qt::AlignCenter,
                   picture == CoursePicture::Furlong1 ? QStringLiteral("1") : QStringLiteral("2"));
        return img;
    }
    case CoursePicture::Birch:
        return noisy({64, 64}, QColor(0x6b5a3a), 22, 17);
    case CoursePicture::Gorse:
        return noisy({64, 64}, QColor(0x2f5a22), 24, 19);
    case CoursePicture::Shadow: {
        QImage img(64, 64, QImage::Format_RGBA8888);
        img.fill(Qt::transparent);
        QPainter p(&img);
        QRadialGradient g(QPointF(32, 32), 32);
        g.setColorAt(0, QColor(0, 0, 0, 255));
        g.setColorAt(0.6, QColor(0, 0, 0, 160));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(img.rect(), g);
        return img;
    }
    }
    return {};
}

} // namespace hn::sim
