// layout-check STATUS.json [--min-height PATH FRACTION]... PATH...: reads the status the game wrote
// with --status and --describe, and fails unless every PATH was found, is shown, has a rectangle
// on screen that lies inside the screen and overlaps none of the others' rectangles, and each
// --min-height PATH is at least FRACTION of the screen's height tall.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Half a pixel: rectangles that only touch, or rounding at the screen's edge, are fine.
constexpr double kSlack = 0.5;

// Position and size in the same units as the status's screen size; the path is kept for the
// messages.
struct Box {
    std::string path;
    double x, y, width, height;
};

// Measures the shared width and height, which are negative when there is a gap. Both must exceed
// the slack: boxes spanning 0 to 100 and 99.6 to 150 share only 0.4 across and don't count,
// however much height they share.
bool Overlap(const Box& a, const Box& b)
{
    const double across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const double up = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return across > kSlack && up > kSlack;
}

// Returns 1 so that a caller can either return it as the exit code or add it to a count of faults.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "layout-check: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> paths;
    std::vector<std::pair<std::string, double>> minimumHeights;
    // Starts at 2 because argv[1] is the status file. A --min-height takes the two arguments after
    // it, and the extra step of 2 keeps them from being read as paths.
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--min-height" && i + 2 < argc) {
            minimumHeights.emplace_back(argv[i + 1], std::atof(argv[i + 2]));
            i += 2;
        } else {
            paths.push_back(argument);
        }
    }
    // A --min-height alone is not enough, because its path is looked up among the boxes built from
    // the plain paths.
    if (argc < 3 || paths.empty()) {
        std::fputs("usage: layout-check STATUS.json [--min-height PATH FRACTION]... PATH...\n", stderr);
        return 2;
    }
    // An unreadable file, broken JSON and a missing key all end up in the catch as exceptions.
    // That includes a path the game was not asked to describe, since at() throws for an absent
    // key.
    try {
        std::ifstream file(argv[1], std::ios::binary);
        const nlohmann::json status = nlohmann::json::parse(file);
        const double screenWidth = status.at("status").at("screen").at(0).get<double>();
        const double screenHeight = status.at("status").at("screen").at(1).get<double>();
        std::vector<Box> boxes;
        for (const std::string& path : paths) {
            const nlohmann::json& object = status.at("objects").at(path);
            // Null is tested first because value() throws on anything that isn't an object. An
            // object without an "active" entry counts as not shown.
            if (object.is_null() || !object.value("active", false) || !object.contains("rect")) {
                return Fail(path + " is not shown on the " + std::to_string(static_cast<int>(screenWidth)) + " x " +
                            std::to_string(static_cast<int>(screenHeight)) + " screen");
            }
            const nlohmann::json& rect = object.at("rect");
            boxes.push_back(Box{path, rect.at(0).get<double>(), rect.at(1).get<double>(), rect.at(2).get<double>(),
                                rect.at(3).get<double>()});
        }
        // From here on faults are counted rather than returned, so one run reports all the
        // misplaced boxes.
        int faults = 0;
        for (const Box& box : boxes) {
            std::printf("%s: %.1f, %.1f, %.1f x %.1f\n", box.path.c_str(), box.x, box.y, box.width, box.height);
            // On a screen 540 wide, a box at 500 that is 40.4 wide ends at 540.4, within the
            // slack, and passes; one 41 wide ends at 541 and fails.
            if (box.x < -kSlack || box.y < -kSlack || box.x + box.width > screenWidth + kSlack ||
                box.y + box.height > screenHeight + kSlack) {
                faults += Fail(box.path + " reaches outside the screen");
            }
        }
        // Starting j after i compares each pair once and no entry with itself: three boxes give
        // 0-1, 0-2 and 1-2.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (Overlap(boxes[i], boxes[j])) {
                    faults += Fail(boxes[i].path + " and " + boxes[j].path + " overlap");
                }
            }
        }
        // The fraction is of the screen's height, with no slack: 0.1 on a screen 960 high asks for
        // at least 96. A path that has no box counts as a fault, so a mistyped name can't pass
        // unnoticed.
        for (const auto& [path, fraction] : minimumHeights) {
            const auto found = std::find_if(boxes.begin(), boxes.end(), [&path](const Box& box) { return box.path == path; });
            if (found == boxes.end()) {
                faults += Fail("--min-height names " + path + ", which is not checked");
            } else if (found->height < fraction * screenHeight) {
                faults += Fail(path + " is " + std::to_string(found->height / screenHeight) + " of the screen's height, less than " +
                               std::to_string(fraction));
            }
        }
        return faults == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        return Fail(std::string(argv[1]) + ": " + error.what());
    }
}
