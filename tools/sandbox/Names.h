#pragma once
// Invented names for the racing world: courses, horses, people. None belongs to a real course or person.

#include <string>
#include <vector>

namespace sandbox::names {

struct CourseSeed {
    const char* name;
    const char* shortName;
    const char* topography;
    const char* nature;
    const char* direction;
    const char* surface;
    bool jumps;
};

const std::vector<CourseSeed>& courses();
const std::vector<std::string>& horseFirst();
const std::vector<std::string>& horseSecond();
const std::vector<std::string>& firstInitials();
const std::vector<std::string>& surnames();
const std::vector<std::string>& raceSponsors();
const std::vector<std::string>& raceKinds(bool jumps);
const std::vector<std::string>& comments();
const std::vector<std::string>& tipsters();

} // namespace sandbox::names
