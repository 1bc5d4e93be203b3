/*
 * Turns a race's data into the places of its course furniture, working along z from the start at
 * 0. The sign taken from the direction multiplies each distance, so one set of sums serves courses
 * running either way.
 */
#include "simulation/CourseLayout.h"

#include <cmath>

namespace hn::sim {

CourseLayout CourseLayout::dress(const SimulationDocument& doc, char direction, char surface,
                                 QVector3D postTemplate, QVector3D boardTemplate) {
    CourseLayout c;
    const float s = direction == 'L' ? 1.0f : -1.0f;
    c.sign = static_cast<int>(s);
    c.surface = surface == 'A' ? 'A' : 'T';
    const float d = doc.simulatorDistance();
    const float post = yardsConversion(d);

    c.posts.push_back(postTemplate);
    float z = 0;
    // The last post in this loop stands at or beyond the line, and one more follows it. For a line
    // at 100 units the posts fall at 26.575, 53.15, 79.725 and 106.3, then 132.875.
    while (std::fabs(z) < post) {
        z += s * kPostStep;
        c.posts.emplace_back(postTemplate.x(), postTemplate.y(), z);
    }
    z += s * kPostStep;
    c.posts.emplace_back(postTemplate.x(), postTemplate.y(), z);

    c.finish = QVector3D(0, 0, s * (post + 0.7f));
    float bz = boardTemplate.z();
    const float boardsTo = yardsConversion(0.75f * d);
    // The step comes before the placing, so no board stands at the template's own z and the last
    // may pass the three-quarter mark: from 0 to a mark of 120 they stand at 50, 100 and 150.
    while (s > 0 ? bz < boardsTo : bz > -boardsTo) {
        bz += s * 50;
        c.boards.emplace_back(boardTemplate.x(), boardTemplate.y(), bz);
    }
    // The brand's board ends at the winning line, so that the closing shot, which looks back at the
    // leaders from the line, shows it whole between the post and the runners.
    c.boards.emplace_back(boardTemplate.x(), boardTemplate.y(), s * (post + 0.7f - kBoardLength / 2 - 0.2f));

    c.furlong1 = QVector3D(0, 0, s * (post - yardsConversion(220)));
    c.furlong2 = QVector3D(0, 0, s * (post - yardsConversion(440)));
    for (int f = 3; yardsConversion(220.0f * f) <= post; ++f)
        c.furlongMarks.emplace_back(0, 0, s * (post - yardsConversion(220.0f * f)));

    const float r0 = doc.startDistance();
    for (const TrackRow& row : doc.track) {
        // Each row gets its stride mark before its type is looked at, since rows that are no jump
        // leave the loop by the `continue` below.
        c.strideMarks.push_back(
            {QVector3D(0, 0, yardsConversion(s * (row.tdd - r0))), QString::number(row.tdd)});
        Jump::Kind kind;
        if (row.tfl == QLatin1String("Fence"))
            kind = Jump::Kind::Fence;
        else if (row.tfl == QLatin1String("spruce-fence"))
            kind = Jump::Kind::SpruceFence;
        else if (row.tfl == QLatin1String("Hurdle"))
            kind = Jump::Kind::Hurdle;
        else
            continue;
        c.jumps.push_back({kind, QVector3D(0.4f, 0, yardsConversion(s * (row.tdd - r0)))});
    }
    return c;
}

} // namespace hn::sim
