#include "Avi.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {

quint32 word(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The players read the frame count and size from the header and each frame as bottom-up BGR rows:
// a frame written top down or as RGB plays upside down or in the wrong colours.
TEST(Avi, HeaderAndFramesAreWhatAPlayerReads) {
    QImage first(4, 2, QImage::Format_RGB32), second(4, 2, QImage::Format_RGB32);
    first.fill(QColor(0x10, 0x20, 0x30));
    first.setPixelColor(0, 1, QColor(0xC8, 0x10, 0x2E)); // bottom left
    second.fill(Qt::white);
    const QByteArray avi = hn::clips::avi({first, second}, 15);

    ASSERT_TRUE(avi.startsWith("RIFF"));
    EXPECT_EQ(word(avi, 4), quint32(avi.size() - 8));
    EXPECT_EQ(avi.mid(8, 4), "AVI ");
    const qsizetype avih = avi.indexOf("avih") + 8;
    EXPECT_EQ(word(avi, avih), 1000000u / 15);
    EXPECT_EQ(word(avi, avih + 16), 2u); // frames
    EXPECT_EQ(word(avi, avih + 32), 4u); // width
    EXPECT_EQ(word(avi, avih + 36), 2u); // height

    const qsizetype frame = avi.indexOf("00db");
    ASSERT_GT(frame, 0);
    EXPECT_EQ(word(avi, frame + 4), 4u * 2 * 3);
    EXPECT_EQ(avi.mid(frame + 8, 3), QByteArray("\x2E\x10\xC8", 3));      // the bottom row comes first
    EXPECT_EQ(avi.mid(frame + 8 + 12, 3), QByteArray("\x30\x20\x10", 3)); // then the top row
    EXPECT_EQ(avi.count("00db"), 4); // two frames and their two index entries
    EXPECT_TRUE(avi.contains("idx1"));
}

} // namespace
