#pragma once
// The horse and jockey as a hierarchy of smooth lofted parts, posed per frame by the clip that plays:
// a four-beat gallop, pushing, whipping and waving riders, jumps, a fall and the idles. The figure is
// built along +x (its nose), +y up; vertices carry position, normal and atlas coordinates.
#include "simulation/horse/SilkPainter.h"

#include <QMatrix4x4>
#include <QString>
#include <QVector3D>
#include <vector>

namespace hn::sim {

struct FigureVertex {
    float px, py, pz, nx, ny, nz, u, v;
};

// The motion a clip name stands for; style variants share their base motion.
enum class Motion {
    Gallop,
    Push,
    Whip,
    DoubleWhip,
    Wave,
    AllOut,
    Jump,
    Fall,
    Stand,
    HeadShake,
    FootLift,
    Goggles,
    Fidget,
    StartRace,
    Walk, // four-beat: left hind, left fore, right hind, right fore
    Idle  // standing at ease: the head drops, turns and comes up, a hind leg rests, the tail swishes
};
Motion motionOf(const QString& clip);

class RunnerFigure {
  public:
    RunnerFigure();

    // Poses the figure: `cycles` is how far the clip has played (whole numbers are cycles; a jump or a
    // fall plays once from 0 to 1).
    void pose(Motion motion, float cycles);
    const std::vector<FigureVertex>& vertices() const { return m_posed; }
    const std::vector<quint16>& indices() const { return m_indices; }
    // Where a hoof ends as posed; legs 0 and 1 are the left and right fore, 2 and 3 the hind.
    QVector3D hoofTip(int leg) const;
    // How far the walk carries the figure in one cycle, in its own units, with no hoof sliding.
    static constexpr float kWalkStride = 0.34f / 0.62f;
    // Likewise for the gallop, whose planted hooves move back at this many units a cycle.
    static constexpr float kGallopStride = 0.4f / 0.3f;
    QVector3D boundsMin() const { return {-0.9f, -0.05f, -0.5f}; }
    QVector3D boundsMax() const { return {0.9f, 1.7f, 0.5f}; }

  private:
    struct Part {
        int first, count; // vertex range of the rest shape
    };
    int addLoft(const std::vector<QVector4D>& stations, Region region, int ring = 10, float flatten = 1.0f);
    int addQuad(QVector3D a, QVector3D b, QVector3D c, QVector3D d, Region region, bool flip);
    void place(int part, const QMatrix4x4& m);

    std::vector<Part> m_parts;
    std::vector<FigureVertex> m_rest, m_posed;
    std::vector<quint16> m_indices;
    struct Ids {
        int body, saddle, clothL, clothR, neck, mane, head, earL, earR, tail;
        int legUpper[4], legLower[4], legFoot[4], hoof[4];
        int torso, jHead, capTop, capPeak, goggles;
        int armUpper[2], armLower[2], hand[2], thigh[2], shin[2], boot[2], whip;
    } m_id{};
};

} // namespace hn::sim
