#pragma once
// Where the course furniture of a replay stands: rail posts, boards, the winning line and post, the
// furlong markers and the jumps. Positions are the data's (the course runs along z from the start).
#include "simulation/SimulationData.h"

#include <QVector3D>
#include <vector>

namespace hn::sim {

struct Jump {
    enum class Kind { Fence, SpruceFence, Hurdle };
    Kind kind;
    QVector3D position;
};

// A developer's marker at a track row, showing the row's distance.
struct StrideMark {
    QVector3D position;
    QString text;
};

struct CourseLayout {
    static constexpr float kPostStep = 26.575f;
    // A board's length along the rail, in units.
    static constexpr float kBoardLength = 4.4f;
    std::vector<QVector3D> posts;
    std::vector<QVector3D> boards; // board i shows board texture i % 3, the last one the brand's
    QVector3D finish, furlong1, furlong2;
    // A marker at each further furlong from the line, back to the start: furlongMarks[i] stands
    // i + 3 furlongs out.
    std::vector<QVector3D> furlongMarks;
    std::vector<Jump> jumps;
    std::vector<StrideMark> strideMarks;
    char surface = 'T';
    int sign = -1;

    // `postTemplate` and `boardTemplate` are where the scene's own post and board stand.
    static CourseLayout dress(const SimulationDocument& doc, char direction, char surface,
                              QVector3D postTemplate = {-0.6f, 0, 0},
                              QVector3D boardTemplate = {-4.5f, 0, 0});
};

} // namespace hn::sim
