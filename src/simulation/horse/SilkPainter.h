#pragma once
// Paints one runner's look into a small texture atlas: coat, points, head mark and socks for the horse,
// patterned body, sleeves and cap for the silks, and the numbered saddle cloth. Names in the runner
// list are looked up among the patterns and coats bundled here; an unknown name paints blank.
#include "simulation/SimulationData.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QVariantMap>
#include <array>
#include <vector>

namespace hn::sim {

// The colour rule of the 3D figures: six hex digits RRGGBB from the start of the text; white otherwise.
QColor silkColour(const std::optional<QString>& text);
// Sets a leader or bar row's "body", "sleeves" and "cap" colours from the runner at index; all white
// when the index names no runner.
void putSilkColours(QVariantMap& row, const std::vector<RunnerInfo>& runners, int index);

// Atlas regions, in texture coordinates of the 256-pixel square.
enum class Region {
    SilkBody,
    Sleeves,
    Cap,
    SaddleCloth,
    Coat,
    Points,
    Head,
    Hoof,
    Leg0Lower,
    Leg1Lower,
    Leg2Lower,
    Leg3Lower,
    Leg0Foot,
    Leg1Foot,
    Leg2Foot,
    Leg3Foot,
    Breeches,
    Boots,
    Skin,
    Dark,
    Saddle,
    Count
};
QRectF atlasRect(Region region); // in 0..1, inset so filtering stays inside

struct RunnerLook {
    QColor body, bodyPattern, sleeves, sleevesPattern, cap, capPattern;
    QString bodyPatternName, sleevesPatternName, capPatternName; // empty when none
    QColor coat, points;
    bool dappled = false;
    QString headMark;           // empty when none
    std::array<int, 4> socks{}; // 0 none, 1 short, 2 long
    QString number;
};

RunnerLook lookOf(const RunnerInfo& runner);
QImage paintAtlas(const RunnerLook& look);

} // namespace hn::sim
