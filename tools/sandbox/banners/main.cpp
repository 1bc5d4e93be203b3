// Draws the promotion banners that the sandbox serves, in the app's type and colours, and writes them
// as a C++ source that holds each PNG, so that the server needs no files at run time. The same source
// holds the app's type at the sizes the sandbox sets words in over its pictures, glyph by glyph.
//
//   hoofnote-banners FONT_DIR OUT.cpp

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kWidth = 1080, kHeight = 368; // the banner card's shape, at three times its points

struct Banner {
    const char* name;
    QColor top, bottom; // the background's diagonal
    const char* kicker; // small capitals over the title
    const char* title;
    const char* line;
    const char* action;   // the call to action on a pill
    const char* badgeTop; // the round badge on the right: a big figure over a small word
    const char* badgeBottom;
    QColor badgeText;
    const char* small = "18+ \u00b7 T&Cs apply"; // beside the pill; none on the edition without betting
};

QFont font(int pixels, int weight, double spacing = 0) {
    QFont f(QStringLiteral("Inter"));
    f.setPixelSize(pixels);
    f.setWeight(QFont::Weight(weight));
    f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QImage draw(const Banner& b) {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient ground(0, 0, kWidth, kHeight);
    ground.setColorAt(0, b.top);
    ground.setColorAt(1, b.bottom);
    p.fillRect(image.rect(), ground);

    // Racing lines sweeping behind the badge, like the rail on a bend.
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 5; ++k) {
        QPainterPath band;
        const double r = 420 + k * 70;
        band.addEllipse(QPointF(kWidth - 160, kHeight + 120), r, r);
        QPainterPath inner;
        inner.addEllipse(QPointF(kWidth - 160, kHeight + 120), r - 26, r - 26);
        p.setBrush(QColor(255, 255, 255, 14 + k * 3));
        p.drawPath(band.subtracted(inner));
    }

    // The badge.
    const QPointF centre(kWidth - 190, kHeight / 2.0);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(centre + QPointF(0, 8), 128, 128);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 128, 128);
    p.setPen(b.badgeText);
    int figure = 88; // the badge's figure shrinks until it sits inside the circle with room to spare
    while (figure > 48 &&
           QFontMetrics(font(figure, QFont::Bold, -2)).horizontalAdvance(QString::fromUtf8(b.badgeTop)) > 200)
        figure -= 4;
    p.setFont(font(figure, QFont::Bold, -2));
    p.drawText(QRectF(centre.x() - 128, centre.y() - 92, 256, 120), Qt::AlignHCenter | Qt::AlignBottom,
               QString::fromUtf8(b.badgeTop));
    p.setFont(font(26, QFont::Bold, 3));
    p.drawText(QRectF(centre.x() - 128, centre.y() + 34, 256, 40), Qt::AlignHCenter | Qt::AlignTop,
               QString::fromUtf8(b.badgeBottom));

    // The words, on the left, on the 16-point grid at three times.
    const int left = 48, textWidth = int(centre.x()) - 128 - left - 32;
    p.setPen(QColor(255, 255, 255, 200));
    p.setFont(font(28, QFont::Bold, 3));
    p.drawText(QRectF(left, 40, textWidth, 36), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(b.kicker));
    p.setPen(Qt::white);
    p.setFont(font(62, QFont::Bold, -1));
    p.drawText(QRectF(left, 80, textWidth, 80), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(b.title));
    p.setPen(QColor(255, 255, 255, 225));
    p.setFont(font(36, QFont::Medium));
    p.drawText(QRectF(left, 164, textWidth, 92), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QString::fromUtf8(b.line));

    const QFont pill = font(30, QFont::Bold);
    const int pillWidth = QFontMetrics(pill).horizontalAdvance(QString::fromUtf8(b.action)) + 64;
    const QRectF action(left, kHeight - 40 - 64, pillWidth, 64);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(action, 24, 24);
    p.setPen(b.badgeText);
    p.setFont(pill);
    p.drawText(action, Qt::AlignCenter, QString::fromUtf8(b.action));
    p.setPen(QColor(255, 255, 255, 170));
    p.setFont(font(26, QFont::Medium));
    p.drawText(QRectF(action.right() + 24, action.top(), textWidth, action.height()),
               Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(b.small));
    return image;
}

// One face of the type as coverage masks, cropped to their ink, for the characters feed text uses.
QByteArray typeFace(const char* name, const QFont& f) {
    const QFontMetricsF metrics(f);
    const int ascent = qRound(metrics.ascent()), descent = qRound(metrics.descent());
    QString chars;
    for (char32_t c = 0x20; c < 0x7F; ++c)
        chars += QChar(c);
    chars += QStringLiteral("\u00a3\u00b7\u2019\u2013\u00e9\u2026");
    QByteArray alpha, glyphs;
    const int pad = 4, box = ascent + descent + 2 * pad;
    for (QChar c : chars) {
        const int advance = qRound(metrics.horizontalAdvance(c));
        QImage image(advance + box, box, QImage::Format_Alpha8);
        image.fill(0);
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPointF(pad, pad + ascent), QString(c));
        p.end();
        int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.constScanLine(y)[x]) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 < 0) x0 = y0 = pad, x1 = y1 = pad - 1; // a space: no ink, only its advance
        glyphs += "        {" + QByteArray::number(c.unicode()) + ", " + QByteArray::number(advance) + ", " +
                  QByteArray::number(x0 - pad) + ", " + QByteArray::number(y0 - pad - ascent) + ", " +
                  QByteArray::number(x1 - x0 + 1) + ", " + QByteArray::number(y1 - y0 + 1) + ", " +
                  QByteArray::number(alpha.size()) + "},\n";
        for (int y = y0; y <= y1; ++y)
            alpha.append(reinterpret_cast<const char*>(image.constScanLine(y)) + x0, x1 - x0 + 1);
    }
    QByteArray out = "static const unsigned char " + QByteArray(name) + "Alpha[] = {";
    for (int i = 0; i < alpha.size(); ++i)
        out += (i % 32 ? "" : "\n    ") + QByteArray::number(static_cast<unsigned char>(alpha[i])) + ',';
    out += "\n};\nstatic const Glyph " + QByteArray(name) + "Glyphs[] = {\n" + glyphs + "};\n";
    out += "static const Face " + QByteArray(name) + "Face{" + QByteArray::number(ascent) + ", " +
           QByteArray::number(descent) + ", " + QByteArray(name) + "Glyphs, sizeof " + name +
           "Glyphs / sizeof(Glyph), " + name + "Alpha};\n\n";
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: hoofnote-banners FONT_DIR OUT.cpp\n");
        return 2;
    }
    for (const char* face : {"Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf"})
        if (QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]) + QLatin1Char('/') +
                                              QLatin1String(face)) < 0) {
            std::fprintf(stderr, "hoofnote-banners: cannot load %s\n", face);
            return 1;
        }
    const QColor green("#47750f"), dark("#1a1a1a");
    const Banner banners[] = {
        {"1", QColor("#6aae22"), QColor("#2f5a0c"), "MONEY BACK", "Beaten into second?",
         "Your stake back as a free bet, up to \u00a310", "Bet now", "\u00a310", "FREE BET", green},
        {"2", QColor("#3f7414"), QColor("#1f3b08"), "COMING SOON", "Price boosts",
         "Bigger odds on the day's feature races", "Find out more", "+20%", "BOOSTED", green},
        {"3", QColor("#333333"), QColor("#121212"), "THE HOOFNOTE", "Follow the form",
         "Ratings, tips and every race in 3D", "See today's tips", "3D", "EVERY RACE", dark, ""},
    };
    QByteArray out = "// Made by hoofnote-banners; do not edit.\n#include \"Type.h\"\n\n#include <string>\n\n"
                     "namespace sandbox {\n\n";
    out += typeFace("kicker", font(20, QFont::Bold, 1.5));
    out += typeFace("line", font(22, QFont::Medium));
    out += typeFace("title", font(24, QFont::Bold));
    out +=
        "const Face& face(Type type) {\n    return type == Type::Kicker ? kickerFace : type == Type::Title ? "
        "titleFace : lineFace;\n}\n\n";
    out += "std::string promotionBanner(const std::string& name) {\n";
    for (const Banner& b : banners) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        draw(b).save(&buffer, "PNG");
        out += "    if (name == \"" + QByteArray(b.name) +
               "\") {\n        static const unsigned char bytes[] = {";
        for (int i = 0; i < png.size(); ++i)
            out += (i % 24 ? "" : "\n            ") + QByteArray::number(static_cast<unsigned char>(png[i])) +
                   ',';
        out += "\n        };\n        return std::string(reinterpret_cast<const char*>(bytes), sizeof "
               "bytes);\n    }\n";
    }
    out += "    return {};\n}\n\n} // namespace sandbox\n";
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) return 1;
    return 0;
}
