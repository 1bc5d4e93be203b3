#pragma once
// The course's own pictures, drawn in code: turf and all-weather ground, grass, sky, the far woods,
// the three boards, the winning post's disc, the furlong marker's board and the crowd on the terraces.
#include <QImage>

namespace hn::sim {

enum class CoursePicture {
    Turf,
    AllWeather,
    Grass,
    Sky,
    Woodline,
    BrandBoard,
    BookmakerBoard,
    ThirdBoard,
    PostDisc,
    Birch,
    Gorse,
    Shadow,
    Crowd
};
QImage coursePicture(CoursePicture picture);
// The board of the marker that many furlongs from the winning line.
QImage furlongBoard(int furlongs);

} // namespace hn::sim
