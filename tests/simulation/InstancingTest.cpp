#include "simulation/horse/PositionInstancing.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

using namespace hn::sim;

namespace {

class Instances : public PositionInstancing {
  public:
    using InstanceEntry = QQuick3DInstancing::InstanceTableEntry;
    std::vector<InstanceEntry> entries() {
        int count = 0;
        const QByteArray buffer = getInstanceBuffer(&count);
        std::vector<InstanceEntry> out(static_cast<std::size_t>(count));
        std::memcpy(out.data(), buffer.constData(), out.size() * sizeof(InstanceEntry));
        return out;
    }
};

bool same(const Instances::InstanceEntry& a, const Instances::InstanceEntry& b) {
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

// The size and turn, leaving out where the copy stands.
bool shapedAlike(const Instances::InstanceEntry& a, const Instances::InstanceEntry& b) {
    return a.row0.toVector3D() == b.row0.toVector3D() && a.row1.toVector3D() == b.row1.toVector3D() &&
           a.row2.toVector3D() == b.row2.toVector3D();
}

} // namespace

// Woods are planted again around the camera as it runs on; a tree that stays keeps its size and
// turn, and trees are not all alike.
TEST(Instancing, AVariedCopyKeepsItsLookWhereverItStandsInTheList) {
    const QList<QVector3D> first{{-27, 0, 0}, {35, 0, 3.1f}, {-27, 0, 6.5f}, {35, 0, 9.6f}};
    QList<QVector3D> later = first.mid(2);
    later.append({{-27, 0, 13}, {35, 0, 16.1f}});
    Instances a, b;
    a.setVaried(true);
    b.setVaried(true);
    a.setPositions(first);
    b.setPositions(later);
    const auto before = a.entries(), after = b.entries();
    ASSERT_EQ(before.size(), 4u);
    EXPECT_TRUE(same(before[2], after[0]));
    EXPECT_TRUE(same(before[3], after[1]));
    EXPECT_FALSE(shapedAlike(before[0], before[2])) << "two trees of a row alike";
}

// The kinds of tree share one list of places: each place gets exactly one kind, and every kind some.
TEST(Instancing, KindsOfTreeShareThePlacesBetweenThem) {
    QList<QVector3D> places;
    for (int k = 0; k < 60; ++k)
        places.append({k % 2 ? -27.0f : 35.0f, 0, 6.5f * static_cast<float>(k)});
    const std::pair<float, float> shares[] = {{0, 0.62f}, {0.62f, 0.84f}, {0.84f, 1}};
    std::vector<QVector3D> planted;
    for (const auto& [from, to] : shares) {
        Instances kind;
        kind.setVaried(true);
        kind.setShareFrom(from);
        kind.setShareTo(to);
        kind.setPositions(places);
        const auto entries = kind.entries();
        EXPECT_FALSE(entries.empty()) << "no tree of the kind from " << from;
        for (const auto& e : entries)
            planted.emplace_back(e.row0.w(), e.row1.w(), e.row2.w());
    }
    ASSERT_EQ(planted.size(), static_cast<std::size_t>(places.size()));
    for (const QVector3D& p : places)
        EXPECT_EQ(std::count(planted.begin(), planted.end(), p), 1) << p.x() << "," << p.z();
}
