#pragma once
// Level files with exactly one problem each, one for every kind the level checker finds, and a clean one:
// the table that the checker's own tests and lvxtool check's tests go through.
#include "LevelBuilder.h"
#include "LevelCheck.h"

#include <ostream>
#include <string>
#include <vector>

namespace dov::test {

struct CheckFixture {
    std::string Name; // names the case in test output and its file
    LevelDesc Level;
    bool Clean = false; // no problem at all; the fields below say nothing then
    ProblemKind Kind = ProblemKind::FaceVertexPastList;
    dov::Severity Severity = Severity::Error;
    ProblemPlace Place;
    std::string Says;     // a part of the problem's sentence
    std::string Location; // what lvxtool check writes before the severity, after the file: "1:2:" or ""
};

// Test output names a fixture by its name.
inline void PrintTo(const CheckFixture& fixture, std::ostream* os) {
    *os << fixture.Name;
}

// A small level without any problem: two tiles, one room with a quad, a triangle and a sprite, a
// rectangle and a triangle extent, an animation range over both and one mesh.
LevelDesc CleanCheckLevel();

// The clean level, then one level for each problem kind (some kinds twice, in their two forms).
std::vector<CheckFixture> CheckFixtures();

} // namespace dov::test
