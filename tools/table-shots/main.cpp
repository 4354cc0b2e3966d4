// velloway-table-shots: plays the practice table to every moment calibration asks for and
// writes a labelled shot of each, in the table's look, for velloway-calibrate.
#include <iostream>
#include <string>
#include <vector>

#include "core/version.h"
#include "tools/table-shots/shots_options.h"
#include "tools/table-shots/table_shots.h"

// Exit status 2 means a bad command line or look, 1 that making or writing the shots failed, and 0
// success, help or version.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto command = vw::tableshots::ParseCommandLine(args, error);
    if (!command) {
        std::cerr << "velloway-table-shots: " << error << '\n' << vw::tableshots::Usage();
        return 2;
    }
    // Tested before the version, so help wins when both are given.
    if (command->help) {
        std::cout << vw::tableshots::Usage();
        return 0;
    }
    if (command->version) {
        std::cout << "velloway-table-shots " << vw::kVersion << '\n';
        return 0;
    }
    // Every shot is made in memory before the folder is used, so a kind that was not reached stops
    // the run before WriteTableShots.
    const auto shots = vw::tableshots::MakeTableShots(command->script, command->page, &error);
    if (!shots) {
        std::cerr << "velloway-table-shots: " << error << '\n';
        return 1;
    }
    if (!vw::tableshots::WriteTableShots(command->folder, *shots, &error)) {
        std::cerr << "velloway-table-shots: " << error << '\n';
        return 1;
    }
    // gameCorners runs parallel to shots: entry i is the corner for shot i.
    for (size_t i = 0; i < shots->shots.size(); ++i) {
        const vw::Point corner = shots->gameCorners[i];
        std::cout << shots->shots[i].label.file << ": game at " << corner.x << ", " << corner.y
                  << '\n';
    }
    // Notes, such as ranks no shot shows, do not change the exit status.
    for (const std::string& note : shots->notes)
        std::cout << "note: " << note << '\n';
    std::cout << shots->shots.size() << " shots of " << shots->hands << " hands written to "
              << command->folder.string() << '\n';
    return 0;
}
