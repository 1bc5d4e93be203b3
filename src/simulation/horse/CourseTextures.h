#pragma once
// The course's own pictures, drawn in code: turf and all-weather ground, grass, sky, the three
// boards, the winning post's disc and the furlong marker's board.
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
    Shadow
};
QImage coursePicture(CoursePicture picture);

} // namespace hn::sim
