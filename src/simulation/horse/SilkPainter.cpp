/*
 * Turns a runner's textual description into colours and known names, then paints these into fixed
 * rectangles of one square image. Lookup and painting are separate steps: lookOf settles missing,
 * "none" and unknown values, so paintAtlas can draw without checking the source data again. The
 * rectangle table is shared by the painter and by atlasRect, which gives the same places as
 * texture coordinates, so the two stay in step. Within a region the base colour goes down first
 * and patterns or marks are laid over it.
 */
#include "simulation/horse/SilkPainter.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace hn::sim {

namespace {
constexpr int kSize = 256;

struct Px {
    int x, y, w, h;
};
// Indexed by Region, so the rows must keep the enum's order: Leg0Lower has value 8 and takes the
// ninth row, {0, 128, 64, 32}. Rectangles are in pixels and must not overlap.
constexpr Px kRegions[] = {
    {0, 0, 128, 64},    {128, 0, 64, 64},   {192, 0, 64, 64},  {0, 64, 128, 64},   {128, 64, 64, 32},
    {192, 64, 64, 32},  {128, 96, 64, 32},  {192, 96, 64, 32}, {0, 128, 64, 32},   {64, 128, 64, 32},
    {128, 128, 64, 32}, {192, 128, 64, 32}, {0, 160, 64, 32},  {64, 160, 64, 32},  {128, 160, 64, 32},
    {192, 160, 64, 32}, {0, 192, 64, 32},   {64, 192, 64, 32}, {128, 192, 64, 32}, {192, 192, 64, 32},
    {0, 224, 64, 32},
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(std::size(kRegions) == static_cast<std::size_t>(Region::Count));

QRect px(Region r) {
    const Px& p = kRegions[static_cast<int>(r)];
    return {p.x, p.y, p.w, p.h};
}

struct Coat {
    const char* name;
    QRgb coat, points;
    bool dappled;
};
// The coats bundled with the app; bay and brown horses have black points.
constexpr Coat kCoats[] = {
    {"Bay", 0x8a4b25, 0x1a1412, false},   {"DarkBay", 0x552f1a, 0x16110f, false},
    {"Brown", 0x4a2e1e, 0x1a1412, false}, {"Chestnut", 0xa6542a, 0x8c4522, false},
    {"Grey", 0xb9b6b0, 0x8f8c88, true},   {"Black", 0x1f1b1a, 0x141111, false},
};
// A pattern name needs both an entry in these lists and a branch in pattern(); with only one of
// them nothing is drawn. Matching is exact, including case.
const char* const kBodyPatterns[] = {"stripes", "hoops", "chevrons", "quartered",
                                     "spots",   "sash",  "diamond",  "cross"};
const char* const kSleevePatterns[] = {"hoops", "stripes", "armlets", "stars"};
const char* const kCapPatterns[] = {"quartered", "hoops", "spots", "star"};
const char* const kHeadMarks[] = {"Star", "Blaze", "Stripe", "Snip"};

// Gives the name back only if it is in the list. Absent and unknown names both become empty, which
// the painting code takes as nothing to draw.
template <std::size_t N> QString bundled(const std::optional<QString>& name, const char* const (&names)[N]) {
    if (!name) return {};
    for (const char* n : names)
        if (*name == QLatin1String(n)) return *name;
    return {};
}

// An absent value gives false here, so callers must deal with it separately; silkColour turns it
// into white.
bool noneOrEmpty(const std::optional<QString>& v) {
    return v && (v->isEmpty() || *v == QLatin1String("none"));
}

// Ten corners 36 degrees apart, starting at the top because y grows downwards. Even corners lie at
// r and odd ones at 0.45 r, which makes five points. The caller sets pen and brush.
void star(QPainter& p, QPointF c, double r) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        const QPointF q(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        i ? path.lineTo(q) : path.moveTo(q);
    }
    path.closeSubpath();
    p.drawPath(path);
}

// Draws a named pattern over a region filled with its base colour. Across the region runs round the
// garment, down it runs along it.
void pattern(QPainter& p, const QRect& r, const QString& name, const QColor& colour) {
    if (name.isEmpty()) return;
    p.save();
    // Keeps shapes from spilling into neighbouring atlas regions: the last spot of the shifted row
    // is centred right on the region's edge.
    p.setClipRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const double w = r.width(), h = r.height();
    auto band = [&](double x0, double y0, double bw, double bh) {
        p.drawRect(QRectF(r.x() + x0, r.y() + y0, bw, bh));
    };
    if (name == QLatin1String("hoops")) {
        // Three bands with equal gaps: in a region 64 high they start at about 5.3, 26.7 and 48,
        // each about 10.7 high.
        for (int i = 0; i < 6; i += 2)
            band(0, h * (i + 0.5) / 6, w, h / 6);
    } else if (name == QLatin1String("stripes")) {
        for (int i = 0; i < 12; i += 2)
            band(w * i / 12, 0, w / 12, h);
    } else if (name == QLatin1String("armlets")) {
        band(0, h * 0.55, w, h * 0.14);
    } else if (name == QLatin1String("quartered")) {
        // Four columns by two rows, coloured alternately, so the colours also alternate where the
        // region's left and right edges meet round the garment.
        band(0, 0, w / 4, h / 2);
        band(w / 2, 0, w / 4, h / 2);
        band(w / 4, h / 2, w / 4, h / 2);
        band(3 * w / 4, h / 2, w / 4, h / 2);
    } else if (name == QLatin1String("spots")) {
        // The middle row is shifted by half a step: at width 128 the spots are 16 apart and that
        // row moves by 8.
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 3; ++j)
                p.drawEllipse(QPointF(r.x() + w * (i + 0.5 + 0.5 * (j % 2)) / 8, r.y() + h * (j + 0.5) / 3),
                              w / 40, w / 40);
    } else if (name == QLatin1String("stars")) {
        for (int i = 0; i < 4; ++i)
            star(p, QPointF(r.x() + w * (i + 0.5) / 4, r.y() + h * 0.55), w / 14);
    } else if (name == QLatin1String("star")) {
        // A quarter and three quarters of the way across lie on opposite sides of the garment; the
        // diamond and the cross use the same two centres.
        star(p, QPointF(r.x() + w * 0.25, r.y() + h * 0.45), w / 6);
        star(p, QPointF(r.x() + w * 0.75, r.y() + h * 0.45), w / 6);
    } else if (name == QLatin1String("sash")) {
        QPolygonF poly{QPointF(r.x(), r.y() + h * 0.1), QPointF(r.x() + w * 0.18, r.y()),
                       QPointF(r.x() + w * 0.5, r.y() + h), QPointF(r.x() + w * 0.32, r.y() + h)};
        p.drawPolygon(poly);
    } else if (name == QLatin1String("chevrons")) {
        // Each chevron spans half the width, so the two in a row join into one zigzag pointing
        // down. The lowest tip ends at 0.98 of the height, still inside the region.
        for (int i = 0; i < 3; ++i) {
            const double y = h * (0.2 + 0.28 * i);
            for (double cx : {w * 0.25, w * 0.75}) {
                QPolygonF v{QPointF(r.x() + cx - w * 0.25, r.y() + y),
                            QPointF(r.x() + cx, r.y() + y + h * 0.12),
                            QPointF(r.x() + cx + w * 0.25, r.y() + y),
                            QPointF(r.x() + cx + w * 0.25, r.y() + y + h * 0.1),
                            QPointF(r.x() + cx, r.y() + y + h * 0.22),
                            QPointF(r.x() + cx - w * 0.25, r.y() + y + h * 0.1)};
                p.drawPolygon(v);
            }
        }
    } else if (name == QLatin1String("diamond")) {
        for (double cx : {w * 0.25, w * 0.75}) {
            QPolygonF d{
                QPointF(r.x() + cx, r.y() + h * 0.15), QPointF(r.x() + cx + w * 0.12, r.y() + h * 0.5),
                QPointF(r.x() + cx, r.y() + h * 0.85), QPointF(r.x() + cx - w * 0.12, r.y() + h * 0.5)};
            p.drawPolygon(d);
        }
    } else if (name == QLatin1String("cross")) {
        for (double cx : {w * 0.25, w * 0.75}) {
            band(cx - w * 0.04, 0, w * 0.08, h);
        }
        band(0, h * 0.35, w, h * 0.16);
    }
    p.restore();
}
} // namespace

QColor silkColour(const std::optional<QString>& text) {
    // Text after the sixth character is ignored. A leading # is not skipped: it spoils the first
    // pair and the result is white.
    if (!text || text->size() < 6) return Qt::white;
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // Reads one pair per channel, so 8a4b25 gives 138, 75 and 37. Trimming lets a pair such as
        // a space and 5 count as 5.
        channels[i] = text->mid(i * 2, 2).trimmed().toInt(&ok, 16);
        // toInt accepts a sign, so "-5" would parse and give a channel below zero; signed pairs
        // are turned down here.
        if (!ok || text->at(i * 2) == QLatin1Char('-') || text->at(i * 2) == QLatin1Char('+'))
            return Qt::white;
    }
    return QColor(channels[0], channels[1], channels[2]);
}

void putSilkColours(QVariantMap& row, const std::vector<RunnerInfo>& runners, int index) {
    QColor body = Qt::white, sleeves = Qt::white, cap = Qt::white;
    if (index >= 0 && static_cast<std::size_t>(index) < runners.size()) {
        const RunnerInfo& r = runners[static_cast<std::size_t>(index)];
        body = silkColour(r.bodyColour);
        sleeves = silkColour(r.sleevesColour);
        cap = silkColour(r.capColour);
    }
    // All three keys are written even for a bad index, so a reused row cannot keep an earlier
    // runner's colours.
    row[QStringLiteral("body")] = body;
    row[QStringLiteral("sleeves")] = sleeves;
    row[QStringLiteral("cap")] = cap;
}

QRectF atlasRect(Region region) {
    const QRect r = px(region);
    // Insets by two pixels on each side: SilkBody, 128 wide at x 0, starts at 2/256 and is 124/256
    // wide.
    return QRectF((r.x() + 2.0) / kSize, (r.y() + 2.0) / kSize, (r.width() - 4.0) / kSize,
                  (r.height() - 4.0) / kSize);
}

RunnerLook lookOf(const RunnerInfo& runner) {
    RunnerLook look;
    look.body = silkColour(runner.bodyColour);
    auto patternColour = [](const std::optional<QString>& name, const std::optional<QString>& colour,
                            QColor& out) {
        // Without a pattern the colour stays unset, which does no harm because the pattern name is
        // then empty and pattern() returns before using it.
        if (!name || noneOrEmpty(name)) return;
        // A named pattern whose colour is missing, "none" or malformed is drawn in white.
        out = noneOrEmpty(colour) ? QColor(Qt::white) : silkColour(colour);
    };
    look.bodyPatternName = bundled(runner.bodyPattern, kBodyPatterns);
    look.sleevesPatternName = bundled(runner.sleevesPattern, kSleevePatterns);
    look.capPatternName = bundled(runner.capPattern, kCapPatterns);
    patternColour(runner.bodyPattern, runner.bodyPatternColour, look.bodyPattern);
    patternColour(runner.sleevesPattern, runner.sleevesPatternColour, look.sleevesPattern);
    patternColour(runner.capPattern, runner.capPatternColour, look.capPattern);
    look.sleeves = noneOrEmpty(runner.sleevesColour) ? QColor(Qt::white) : silkColour(runner.sleevesColour);
    look.cap = noneOrEmpty(runner.capColour) ? QColor(Qt::white) : silkColour(runner.capColour);

    look.coat = QColor(0xc8c2b8); // the blank coat
    look.points = QColor(0x9c968c);
    // The blank coat set above stays if the runner has no colour or one that matches no entry
    // exactly.
    for (const Coat& c : kCoats) {
        if (runner.colour && *runner.colour == QLatin1String(c.name)) {
            look.coat = QColor(c.coat);
            look.points = QColor(c.points);
            look.dappled = c.dappled;
        }
    }
    look.headMark = bundled(runner.headMarking, kHeadMarks);
    for (int leg = 0; leg < 4; ++leg) {
        const QString v = runner.legs[leg].value_or(QString());
        // Values other than these two, including a missing one, mean no sock.
        look.socks[static_cast<std::size_t>(leg)] = v == QLatin1String("short")  ? 1
                                                    : v == QLatin1String("long") ? 2
                                                                                 : 0;
    }
    look.number = runner.number.value_or(QString());
    return look;
}

QImage paintAtlas(const RunnerLook& look) {
    QImage image(kSize, kSize, QImage::Format_RGBA8888);
    // A new QImage has undefined contents, and the regions do not cover the bottom right of the
    // square, so it is filled first.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    auto fill = [&](Region r, const QColor& c) { p.fillRect(px(r), c); };

    fill(Region::SilkBody, look.body);
    pattern(p, px(Region::SilkBody), look.bodyPatternName, look.bodyPattern);
    fill(Region::Sleeves, look.sleeves);
    pattern(p, px(Region::Sleeves), look.sleevesPatternName, look.sleevesPattern);
    fill(Region::Cap, look.cap);
    pattern(p, px(Region::Cap), look.capPatternName, look.capPattern);
    // The peak of the cap sits at the top of the region.
    p.fillRect(QRect(192, 0, 64, 6), look.cap.darker(130));

    // Saddle cloth: white with the number in black, edged in the race's green.
    const QRect cloth = px(Region::SaddleCloth);
    p.fillRect(cloth, QColor(0xf4f4f0));
    // The cloth is 64 high, so taking 58 off leaves a 6 pixel edge at the top here and at the
    // bottom in the next line.
    p.fillRect(cloth.adjusted(0, 0, 0, -58), QColor(0x47750f));
    p.fillRect(cloth.adjusted(0, 58, 0, 0), QColor(0x47750f));
    p.setPen(QColor(0x111111));
    QFont font(QStringLiteral("Inter"));
    font.setPixelSize(40);
    font.setBold(true);
    p.setFont(font);
    p.drawText(cloth, Qt::AlignCenter, look.number);

    fill(Region::Coat, look.coat);
    if (look.dappled) {
        p.setPen(Qt::NoPen);
        p.setBrush(look.coat.lighter(118));
        const QRect c = px(Region::Coat);
        // The remainders scatter the dapples in a fixed way, so a grey looks the same each time it
        // is painted: in the 64 by 32 region i = 1 lands at (37, 23) and i = 2 at (10, 14).
        for (int i = 0; i < 14; ++i)
            p.drawEllipse(QPointF(c.x() + (i * 37) % c.width(), c.y() + (i * 23) % c.height()), 3.5, 3);
    }
    fill(Region::Points, look.points);
    fill(Region::Head, look.coat);
    if (!look.headMark.isEmpty()) {
        const QRect h = px(Region::Head);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf2efe8));
        // The face runs down the region; its front is the middle column.
        const double cx = h.x() + h.width() * 0.5;
        // The names tested here must match kHeadMarks. The star sits near the top of the face and
        // the snip near the bottom, while a blaze runs the full height and a stripe stops 4 pixels
        // short at both ends.
        if (look.headMark == QLatin1String("Star")) p.drawEllipse(QPointF(cx, h.y() + 8), 6, 5);
        if (look.headMark == QLatin1String("Blaze")) p.drawRect(QRectF(cx - 7, h.y(), 14, h.height()));
        if (look.headMark == QLatin1String("Stripe"))
            p.drawRect(QRectF(cx - 3, h.y() + 4, 6, h.height() - 8));
        if (look.headMark == QLatin1String("Snip")) p.drawEllipse(QPointF(cx, h.y() + h.height() - 6), 5, 4);
    }
    fill(Region::Hoof, QColor(0x2b2522));
    for (int leg = 0; leg < 4; ++leg) {
        const int sock = look.socks[static_cast<std::size_t>(leg)];
        // A long sock (2) whitens both lower leg and foot, a short one (1) only the foot;
        // otherwise both take the colour of the points.
        const QColor lower = sock == 2 ? QColor(0xf2efe8) : look.points;
        const QColor foot = sock >= 1 ? QColor(0xf2efe8) : look.points;
        // Adding leg to the first region works only while the four Lower and the four Foot values
        // stay consecutive in Region.
        fill(static_cast<Region>(static_cast<int>(Region::Leg0Lower) + leg), lower);
        fill(static_cast<Region>(static_cast<int>(Region::Leg0Foot) + leg), foot);
    }
    fill(Region::Breeches, QColor(0xf0efe9));
    fill(Region::Boots, QColor(0x161414));
    fill(Region::Skin, QColor(0xd9a883));
    fill(Region::Dark, QColor(0x202226));
    fill(Region::Saddle, QColor(0x3b2a1e));
    return image;
}

} // namespace hn::sim
