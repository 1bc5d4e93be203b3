#pragma once

#include <array>
#include <string_view>

namespace hn {

// The columns of one past performance in a runner list's "runnerPerformances", in the order that the
// runner list's index getter gives them and the rating model's Form view reads them.
inline constexpr std::array<std::string_view, 23> kPerformanceColumnsByIndex{"date",
                                                                             "courseShort",
                                                                             "distance_furlongs",
                                                                             "abbreviated_going",
                                                                             "class",
                                                                             "raceType",
                                                                             "pace",
                                                                             "tactics",
                                                                             "draw",
                                                                             "sp",
                                                                             "finished",
                                                                             "runners",
                                                                             "jockey_name",
                                                                             "weightCarriedStLbs",
                                                                             "OR",
                                                                             "rating",
                                                                             "rating_colour",
                                                                             "insight",
                                                                             "tacticsColourFlag",
                                                                             "spColourFlag",
                                                                             "goingColourFlag",
                                                                             "principalHeadGear",
                                                                             "distanceColourFlag"};

} // namespace hn
