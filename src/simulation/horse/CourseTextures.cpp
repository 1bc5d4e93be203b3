#include "simulation/horse/CourseTextures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>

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

// Grass as seen from a camera: blades in two greens at several sizes, so no tile shows.
QImage grass(QSize size, QColor base, quint32 seed) {
    QImage img = noisy(size, base, 6, seed);
    QPainter p(&img);
    QRandomGenerator rng(seed + 1);
    for (int i = 0; i < size.width() * size.height() / 10; ++i) {
        const int x = static_cast<int>(rng.bounded(size.width()));
        const int y = static_cast<int>(rng.bounded(size.height()));
        const int shade = static_cast<int>(rng.bounded(40)) - 20;
        p.setPen(QColor(std::clamp(base.red() + shade, 0, 255), std::clamp(base.green() + shade + 8, 0, 255),
                        std::clamp(base.blue() + shade / 2, 0, 255), 150));
        p.drawLine(x, y, x + static_cast<int>(rng.bounded(3)) - 1, y + 2);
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
        // Mown in bands across the course, light and dark, with the grass showing through.
        QImage img = grass({256, 256}, QColor(0x4f8a2b), 7);
        QPainter p(&img);
        p.fillRect(QRect(0, 0, 256, 128), QColor(255, 255, 240, 18));
        p.fillRect(QRect(0, 128, 256, 128), QColor(0, 20, 0, 14));
        return img;
    }
    case CoursePicture::AllWeather:
        return noisy({128, 128}, QColor(0x8d7259), 14, 11);
    case CoursePicture::Grass:
        return grass({256, 256}, QColor(0x467a2a), 13);
    case CoursePicture::Sky: {
        // Wraps once round the camera: sky and clouds above, the far hills and woods on the horizon
        // (the middle row), and a green haze below that meets the grass.
        constexpr int kW = 1024, kH = 512;
        QImage img(kW, kH, QImage::Format_RGBA8888);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, kH);
        g.setColorAt(0.0, QColor(0x2f6db8));
        g.setColorAt(0.3, QColor(0x5d97d6));
        g.setColorAt(0.47, QColor(0xbcd6ec));
        g.setColorAt(0.5, QColor(0xdfe9ef));
        g.setColorAt(0.505, QColor(0x6f8f5a));
        g.setColorAt(1.0, QColor(0x4d7a35));
        p.fillRect(img.rect(), g);
        QRandomGenerator rng(29);
        p.setPen(Qt::NoPen);
        // Fair-weather clouds, flat underneath, higher ones smaller.
        for (int i = 0; i < 26; ++i) {
            const double x = rng.bounded(kW);
            const double y = 40 + rng.bounded(190.0);
            const double w = 30 + rng.bounded(70.0) * (y / 230);
            for (int k = 0; k < 6; ++k) {
                const double dx = (k - 2.5) * w * 0.32;
                const double r = w * (0.28 + 0.1 * std::sin(k * 1.7 + i));
                for (double shift : {-static_cast<double>(kW), 0.0, static_cast<double>(kW)}) {
                    p.setBrush(QColor(255, 255, 255, 150));
                    p.drawEllipse(QPointF(x + dx + shift, y - r * 0.3), r, r * 0.55);
                    p.setBrush(QColor(220, 228, 238, 90));
                    p.drawRect(QRectF(x + dx + shift - r, y - r * 0.05, 2 * r, r * 0.25));
                }
            }
        }
        // Two ridges of hills, the far one blue with distance, then a line of woods; each repeats
        // seamlessly round the horizon.
        auto ridge = [&](double base, double height, QColor colour, double f1, double f2, double phase) {
            QPolygonF shape;
            shape << QPointF(0, kH / 2.0 + 2);
            for (int x = 0; x <= kW; x += 4) {
                const double t = 2 * M_PI * x / kW;
                const double h =
                    height * (0.55 + 0.3 * std::sin(f1 * t + phase) + 0.15 * std::sin(f2 * t + 2 * phase));
                shape << QPointF(x, base - h);
            }
            shape << QPointF(kW, kH / 2.0 + 2);
            p.setBrush(colour);
            p.drawPolygon(shape);
        };
        ridge(kH / 2.0, 26, QColor(0x93a9b8), 3, 7, 0.4);
        ridge(kH / 2.0, 15, QColor(0x7f9a86), 5, 11, 1.9);
        for (int x = 0; x < kW; x += 3) {
            const double h = 5 + rng.bounded(6.0);
            p.setBrush(QColor(0x4c6a3c).darker(100 + static_cast<int>(rng.bounded(25))));
            p.drawEllipse(QPointF(x, kH / 2.0 - h / 2), 3.5, h);
        }
        return img;
    }
    case CoursePicture::Crowd: {
        // Eight rows of people on the terrace, front row at the bottom: shirts, coats and hats in
        // a racegoer's colours over the dark of the steps.
        constexpr int kW = 256, kH = 128, kRows = 8;
        QImage img(kW, kH, QImage::Format_RGBA8888);
        img.fill(QColor(0x4a4640));
        QPainter p(&img);
        QRandomGenerator rng(41);
        const QColor clothes[] = {QColor(0x1f2a44), QColor(0x2c2c2c), QColor(0x6b4e2e), QColor(0x8a8a84),
                                  QColor(0xb23a33), QColor(0xe8e4da), QColor(0x3f5f8a), QColor(0x5a6b3a),
                                  QColor(0xc9a227), QColor(0x7a2f5a), QColor(0xd8cfc0), QColor(0x2f4f4f)};
        const QColor skin[] = {QColor(0xe8c4a0), QColor(0xd9a77e), QColor(0xa9744f), QColor(0x7a4e32)};
        for (int row = 0; row < kRows; ++row) {
            const int step = kH / kRows;
            const int top = kH - (row + 1) * step; // texture rows run bottom up on the terrace
            p.fillRect(QRect(0, top + step - 3, kW, 3), QColor(0x9a958a)); // the step's edge
            for (int x = static_cast<int>(rng.bounded(4)); x < kW - 2;
                 x += 4 + static_cast<int>(rng.bounded(3))) {
                if (rng.bounded(10) == 0) continue; // a gap in the crowd
                const QColor body = clothes[rng.bounded(static_cast<int>(std::size(clothes)))];
                const int h = 8 + static_cast<int>(rng.bounded(4));
                p.fillRect(QRect(x, top + step - 2 - h + 4, 4, h - 3), body);
                p.fillRect(QRect(x + 1, top + step - 2 - h, 3, 4), skin[rng.bounded(4)]);
                if (rng.bounded(6) == 0)
                    p.fillRect(QRect(x, top + step - 3 - h, 5, 2),
                               clothes[rng.bounded(static_cast<int>(std::size(clothes)))]);
            }
        }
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

QImage furlongBoard(int furlongs) {
    QImage img(64, 64, QImage::Format_RGBA8888);
    img.fill(Qt::white);
    QPainter p(&img);
    QFont f(QStringLiteral("Inter"));
    f.setPixelSize(furlongs > 9 ? 34 : 44);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xc8102e));
    p.drawText(img.rect(), Qt::AlignCenter, QString::number(furlongs));
    return img;
}

} // namespace hn::sim
