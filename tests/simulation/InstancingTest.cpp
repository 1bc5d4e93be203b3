#include "simulation/horse/PositionInstancing.h"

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
