#include "simulation/horse/CourseTextures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <vector>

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

// Smooth random variation that repeats across a square picture: `cells` random values on a side,
// joined with a smooth step, so a tiled ground shows no seam.
class TiledNoise {
  public:
    TiledNoise(int cells, quint32 seed) : m_cells(cells), m_values(static_cast<std::size_t>(cells * cells)) {
        QRandomGenerator rng(seed);
        for (float& v : m_values)
            v = static_cast<float>(rng.generateDouble());
    }
    // At (u, v) in [0, 1), from 0 to 1.
    float at(float u, float v) const {
        const float x = u * static_cast<float>(m_cells), y = v * static_cast<float>(m_cells);
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
        const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
        auto value = [this](int i, int j) {
            i = ((i % m_cells) + m_cells) % m_cells;
            j = ((j % m_cells) + m_cells) % m_cells;
            return m_values[static_cast<std::size_t>(j * m_cells + i)];
        };
        const float top = value(x0, y0) + (value(x0 + 1, y0) - value(x0, y0)) * sx;
        const float bottom = value(x0, y0 + 1) + (value(x0 + 1, y0 + 1) - value(x0, y0 + 1)) * sx;
        return top + (bottom - top) * sy;
    }

  private:
    int m_cells;
    std::vector<float> m_values;
};

// Several octaves of tiled noise, from broad patches down to fine grain, centred on 0 (about ±0.5).
class Ground {
  public:
    explicit Ground(quint32 seed) {
        for (int i = 0; i < 5; ++i)
            m_octaves.emplace_back(4 << i, seed + static_cast<quint32>(i) * 101);
    }
    float at(float u, float v, float coarse, float fine) const {
        float sum = 0, weight = coarse;
        const float step = std::pow(fine / coarse, 1.0f / 4);
        for (const TiledNoise& n : m_octaves) {
            sum += (n.at(u, v) - 0.5f) * weight;
            weight *= step;
        }
        return sum;
    }

  private:
    std::vector<TiledNoise> m_octaves;
};

QRgb shaded(float r, float g, float b, float light) {
    auto channel = [light](float c) { return std::clamp(static_cast<int>(c * light + 0.5f), 0, 255); };
    return qRgba(channel(r), channel(g), channel(b), 255);
}

// Close-cut grass as a camera sees it: a fine grain of lighter and darker blades over broad patches
// of colour, all repeating without a seam. `bands` mown bands run across the picture (0 for none),
// light and dark by the way the mower laid the grass, each fading into the next.
QImage grass(int side, QColor light, QColor dark, int bands, quint32 seed) {
    QImage img(side, side, QImage::Format_ARGB32);
    const Ground patches(seed);
    QRandomGenerator rng(seed + 7);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(side);
        float mix = 0.5f;
        if (bands > 0) {
            const float wave = std::cos(2 * static_cast<float>(M_PI) * v * static_cast<float>(bands));
            mix = std::clamp(0.5f + wave * 1.6f, 0.0f, 1.0f);
        }
        const float r = static_cast<float>(dark.red() + (light.red() - dark.red()) * mix);
        const float g = static_cast<float>(dark.green() + (light.green() - dark.green()) * mix);
        const float b = static_cast<float>(dark.blue() + (light.blue() - dark.blue()) * mix);
        for (int x = 0; x < side; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(side);
            const float blade = static_cast<float>(rng.generateDouble()) - 0.5f;
            const float light = 1 + patches.at(u, v, 0.12f, 0.07f) + blade * 0.22f;
            // Greener where a blade catches the light, yellower where the grass is thin.
            const float tint = patches.at(v, u, 0.08f, 0.01f);
            line[x] = shaded(r * (1 + tint), g, b * (1 - tint), light);
        }
    }
    // A few longer blades in both directions break up the grain.
    QPainter p(&img);
    for (int i = 0; i < side * side / 24; ++i) {
        const int x = static_cast<int>(rng.bounded(side)), y = static_cast<int>(rng.bounded(side));
        const bool bright = rng.bounded(2) == 0;
        p.setPen(bright ? QColor(230, 245, 200, 26) : QColor(10, 30, 0, 34));
        p.drawLine(x, y, x + static_cast<int>(rng.bounded(3)) - 1, y + static_cast<int>(rng.bounded(3)) + 1);
    }
    return img;
}

// A synthetic all-weather surface: a fine dark fibre and sand mix, harrowed into faint lines along
// the course and kicked up into paler patches.
QImage allWeather(int side, quint32 seed) {
    QImage img(side, side, QImage::Format_ARGB32);
    const Ground patches(seed);
    QRandomGenerator rng(seed + 3);
    const QColor base(0x7a5f48);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(side);
        for (int x = 0; x < side; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(side);
            const float grain = static_cast<float>(rng.generateDouble()) - 0.5f;
            const float harrow =
                0.05f * std::sin(u * 2 * static_cast<float>(M_PI) * 48 + 3 * patches.at(u, v, 0.3f, 0.1f));
            const float light = 1 + patches.at(u, v, 0.16f, 0.05f) + grain * 0.28f + harrow;
            line[x] = shaded(static_cast<float>(base.red()), static_cast<float>(base.green()),
                             static_cast<float>(base.blue()), light);
        }
    }
    return img;
}

// The far woods as seen across the course: a hazy line of hills' woods behind, then the nearer edge
// of woodland, oaks, firs and poplars against the sky, in shadow below. Transparent above, and it
// repeats seamlessly from side to side. The eye's level is about halfway down, the near treetops
// at it and the far woods above.
QImage woodline() {
    constexpr int kW = 2048, kH = 256;
    QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const TiledNoise hills(6, 51), edge(24, 53);
    auto wrapped = [&](auto draw, double x) {
        for (double shift : {-static_cast<double>(kW), 0.0, static_cast<double>(kW)})
            draw(x + shift);
    };
    // The far line, blue with distance.
    QRandomGenerator rng(57);
    for (int x = 0; x < kW; x += 5) {
        const double top = 22 + 40 * hills.at(static_cast<float>(x) / kW, 0.3f);
        const double r = 8 + rng.bounded(8.0);
        const QColor c = QColor(0x88a196).darker(100 + static_cast<int>(rng.bounded(6)));
        wrapped(
            [&](double at) {
                p.setBrush(c);
                p.drawEllipse(QPointF(at, top + r), r * 1.2, r);
                p.setBrush(QColor(0x829b90));
                p.drawRect(QRectF(at - r * 1.2, top + r * 1.6, r * 2.4, kH));
            },
            x);
    }
    // The near edge: crowns lit from above, a darker green for each step back.
    const QColor greens[] = {QColor(0x587a4c), QColor(0x5f8053), QColor(0x516f46), QColor(0x668656)};
    for (int x = 0; x < kW;) {
        const double base = 112 + 30 * edge.at(static_cast<float>(x) / kW, 0.6f);
        const int kind = static_cast<int>(rng.bounded(10));
        const QColor c = greens[rng.bounded(4)];
        if (kind == 0) { // a fir: a narrow spire
            const double w = 9 + rng.bounded(5.0), h = 30 + rng.bounded(16.0);
            wrapped(
                [&](double at) {
                    QLinearGradient g(0, base - h, 0, base);
                    g.setColorAt(0, QColor(0x4a684a));
                    g.setColorAt(1, QColor(0x3a553c));
                    p.setBrush(g);
                    p.drawPolygon(QPolygonF(
                        {QPointF(at, base - h), QPointF(at + w, base + 4), QPointF(at - w, base + 4)}));
                },
                x);
            x += static_cast<int>(w);
        } else if (kind == 1) { // a poplar: tall and slim
            const double w = 6 + rng.bounded(3.0), h = 38 + rng.bounded(14.0);
            wrapped(
                [&](double at) {
                    QLinearGradient g(0, base - h, 0, base);
                    g.setColorAt(0, c.lighter(115));
                    g.setColorAt(1, c.darker(130));
                    p.setBrush(g);
                    p.drawEllipse(QRectF(at - w, base - h, 2 * w, h + 8));
                },
                x);
            x += static_cast<int>(w);
        } else { // a broadleaf: a rounded crown of a few clumps
            const double r = 10 + rng.bounded(12.0);
            const int clumps = 3 + static_cast<int>(rng.bounded(3));
            std::vector<QRectF> parts;
            for (int k = 0; k < clumps; ++k) {
                const double dx = (k - (clumps - 1) / 2.0) * r * 0.6 + rng.bounded(4.0) - 2;
                const double rr = r * (0.55 + rng.bounded(0.35));
                const double dy = -r * 0.6 - (k % 2 ? rr * 0.5 : 0) - rng.bounded(r * 0.4);
                parts.emplace_back(dx - rr, dy - rr * 0.85, 2 * rr, 1.7 * rr);
            }
            wrapped(
                [&](double at) {
                    for (const QRectF& part : parts) {
                        const QRectF r2 = part.translated(at, base);
                        QLinearGradient g(0, r2.top(), 0, r2.bottom());
                        g.setColorAt(0, c.lighter(118));
                        g.setColorAt(1, c.darker(125));
                        p.setBrush(g);
                        p.drawEllipse(r2);
                    }
                },
                x);
            x += static_cast<int>(r * 0.9);
        }
        // The woods below the crowns, in shadow down to the ground.
        wrapped(
            [&](double at) {
                QLinearGradient g(0, base - 4, 0, kH);
                g.setColorAt(0, QColor(0x4a6740));
                g.setColorAt(0.5, QColor(0x34502f));
                g.setColorAt(1, QColor(0x2e4a2a));
                p.setBrush(g);
                p.drawRect(QRectF(at - 14, base - 4, 28, kH));
            },
            x);
    }
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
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
    case CoursePicture::Turf:
        // Mown in bands across the course, one light and one dark in each picture.
        return grass(512, QColor(0x79a04a), QColor(0x577f33), 1, 7);
    case CoursePicture::AllWeather:
        return allWeather(512, 11);
    case CoursePicture::Grass:
        // The grass beyond the rails, cut less often: no bands, darker and patchier.
        return grass(512, QColor(0x5c8536), QColor(0x5c8536), 0, 13);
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
    case CoursePicture::Woodline:
        return woodline();
    case CoursePicture::Crowd: {
        // Eight rows of people standing on the terrace's steps, front row at the bottom: heads and
        // shoulders in a racegoer's coats, shirts and hats, each row half hidden behind the one in
        // front, an arm up here and there. Drawn from the back row forwards.
        constexpr int kW = 512, kH = 256, kRows = 8, kStep = kH / kRows;
        QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(0x3e3a35));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        QRandomGenerator rng(41);
        const QColor clothes[] = {QColor(0x1f2a44), QColor(0x2c2c2c), QColor(0x6b4e2e), QColor(0x8a8a84),
                                  QColor(0xb23a33), QColor(0xe8e4da), QColor(0x3f5f8a), QColor(0x5a6b3a),
                                  QColor(0xc9a227), QColor(0x7a2f5a), QColor(0xd8cfc0), QColor(0x2f4f4f)};
        const QColor skin[] = {QColor(0xe8c4a0), QColor(0xd9a77e), QColor(0xa9744f), QColor(0x7a4e32)};
        const QColor hair[] = {QColor(0x2a211a), QColor(0x5a4330), QColor(0x8a8378), QColor(0xb89a62)};
        auto pick = [&rng](const auto& list) { return list[rng.bounded(static_cast<int>(std::size(list)))]; };
        for (int row = kRows - 1; row >= 0; --row) {
            const int foot = kH - row * kStep; // texture rows run bottom up on the terrace
            p.fillRect(QRect(0, foot - kStep, kW, 4), QColor(0x8f8a80)); // the step's edge
            for (int x = static_cast<int>(rng.bounded(6)); x < kW;
                 x += 9 + static_cast<int>(rng.bounded(4))) {
                if (rng.bounded(12) == 0) continue; // a gap in the crowd
                const QColor coat = pick(clothes), face = pick(skin), head = pick(hair), hat = pick(clothes);
                const double w = 9 + rng.bounded(3.0), h = 26 + rng.bounded(8.0);
                const bool cheering = rng.bounded(9) == 0, hatted = rng.bounded(7) == 0;
                const double top = foot - h;
                for (double shift : {-static_cast<double>(kW), 0.0, static_cast<double>(kW)}) {
                    const double cx = x + shift;
                    QLinearGradient g(0, top + 7, 0, foot);
                    g.setColorAt(0, coat.lighter(115));
                    g.setColorAt(1, coat.darker(140));
                    p.setBrush(g);
                    p.drawRoundedRect(QRectF(cx - w / 2, top + 8, w, h), 3.5, 3.5);
                    if (cheering) { // an arm raised to the finish
                        p.setBrush(coat);
                        p.drawRoundedRect(QRectF(cx + w / 2 - 3, top - 4, 3, 14), 1.5, 1.5);
                    }
                    p.setBrush(face);
                    p.drawEllipse(QRectF(cx - 4, top - 1, 8, 10));
                    if (hatted) { // a hat with a brim
                        p.setBrush(hat);
                        p.drawRect(QRectF(cx - 5.5, top, 11, 2));
                        p.drawRect(QRectF(cx - 4, top - 3.5, 8, 4));
                    } else {
                        p.setBrush(head);
                        p.drawChord(QRectF(cx - 4.1, top - 1.3, 8.2, 5.5), 0, 180 * 16);
                    }
                }
            }
        }
        p.end();
        return img.convertToFormat(QImage::Format_ARGB32);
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
