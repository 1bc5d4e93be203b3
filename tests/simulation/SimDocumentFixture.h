/*
 * Writes the JSON text that the simulation and runner-list readers take, from one list of runners.
 * Both builders keep the order of that list, so a runner's index is its place in either document
 * and also its lane. Numbers are written as text in quotes, since the reader refuses a bare
 * number.
 */
#pragma once
// Builds small simulation documents and runner lists: each runner covers its stride length in 0.5 s.
#include <QByteArray>
#include <QString>
#include <vector>

namespace hn::sim::test {

struct FixtureRunner {
    QString id, name;
    float strideYards; // yards per stride
    // Seconds added to every stride's time: with 0.3 the strides begin at 0.3, 0.8, 1.3 and so on,
    // so the runner sets off late.
    float firstRct = 0;
};

// Ids and names go in unescaped, so they must hold no quotes or backslashes; numbers count from 1.
inline QByteArray runnerList(const std::vector<FixtureRunner>& runners) {
    QByteArray out = "{\"runners\":[";
    for (std::size_t i = 0; i < runners.size(); ++i) {
        if (i) out += ',';
        out +=
            QStringLiteral("{\"runner_id\":\"%1\",\"number\":\"%2\",\"horse_name\":\"%3\",\"colour\":\"Bay\","
                           "\"body_colour\":\"C8102E\",\"body_pattern\":\"hoops\",\"body_pattern_colour\":"
                           "\"FFFFFF\"}")
                .arg(runners[i].id)
                .arg(i + 1)
                .arg(runners[i].name)
                .toUtf8();
    }
    return out + "]}";
}

// `yards` long course from a start mark of 100; strides run until each runner is past the post.
inline QByteArray simulation(const std::vector<FixtureRunner>& runners, float yards, int strides = 0,
                             const QByteArray& jumpRow = {}) {
    QByteArray track;
    // One row every 8 yards, the last held at the course's end: 220 yards gives rows 0 to 28, with
    // row 27 at 216 and row 28 at 220 instead of 224.
    const int rows = static_cast<int>(yards / 8) + 1;
    for (int r = 0; r <= rows; ++r) {
        const float tdd = 100 + std::min(yards, r * 8.0f);
        if (r) track += ',';
        // A jumpRow lands inside row 3, straight after the tdd value, so it must start with its
        // own comma.
        track += QStringLiteral("{\"tdd\":\"%1\"%2}")
                     .arg(tdd, 0, 'f', 2)
                     .arg(r == 3 && !jumpRow.isEmpty() ? QString::fromUtf8(jumpRow) : QString())
                     .toUtf8();
    }
    QByteArray horses;
    for (std::size_t i = 0; i < runners.size(); ++i) {
        // The 2 makes up for rounding down and for stride 0 standing at distance 0: 220 yards at
        // 8.2 gives 28 strides, the last at 27 * 8.2 = 221.4, past the post.
        const int n = strides ? strides : static_cast<int>(yards / runners[i].strideYards) + 2;
        QByteArray data;
        for (int s = 0; s < n; ++s) {
            if (s) data += ',';
            // A stride takes 0.5 s, so rs, twice the stride length, is yards per second.
            data += QStringLiteral(
                        "{\"rct\":\"%1\",\"distance\":\"%2\",\"rl\":\"%3\",\"rja\":\"%4\",\"rs\":\"%5\"}")
                        .arg(runners[i].firstRct + s * 0.5f, 0, 'f', 3)
                        .arg(s * runners[i].strideYards, 0, 'f', 3)
                        .arg(i)
                        .arg(s > n / 2 ? "pushing" : "ridden")
                        .arg(runners[i].strideYards * 2, 0, 'f', 2)
                        .toUtf8();
        }
        if (i) horses += ',';
        horses += "{\"runnerData\":[" + data + "]}";
    }
    return "{\"race\":{\"isummary\":\"Fast<br />pace\",\"track_data\":[" + track + "],\"horses\":[" + horses +
           "],\"sounds\":[{\"sound\":\"off\",\"start\":\"0\",\"end\":\"10\"}]}}";
}

} // namespace hn::sim::test
