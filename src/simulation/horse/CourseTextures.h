#pragma once
// The course's own pictures, drawn in code: turf and all-weather ground, grass, sky, the three
// boards, the winning post's disc, the furlong marker's board and the crowd on the terraces.
#include <QImage>

namespace hn::sim {

enum class CoursePicture {
    Turf,
    AllWeather,
    Grass,
    Sky,
    BrandBoard,
    BookmakerBoard,
    ThirdBoard,
    PostDisc,
    Furlong1,
    Furlong2,
    Birch,
    Gorse,
    Shadow,
    Crowd
};
QImage coursePicture(CoursePicture picture);

} // namespace hn::sim
