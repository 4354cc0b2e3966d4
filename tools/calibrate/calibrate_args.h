// The command line of velloway-calibrate.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vw::calibrate {

struct CalibrateArgs {
    std::filesystem::path labels;  // the labels file; the shots lie beside it
    std::filesystem::path out;     // where the set goes; empty: the user template folder
    std::string look;              // recorded in the manifest
    bool check = false;            // verify only, write nothing
    bool restore = false;          // put the previous set back
    bool verbose = false;          // list every element checked, not only the failures
    bool version = false;          // print the version and do nothing else
};

inline constexpr const char* kUsage =
    "usage: velloway-calibrate [--out FOLDER] [--look NAME] [--check] [--verbose] LABELS_FILE\n"
    "       velloway-calibrate --restore [--out FOLDER]\n"
    "  Makes a template set for the game's artwork from the screenshots a labels file names\n"
    "  (they lie in the labels file's folder; the file's format is in the README), checks it\n"
    "  by reading every shot with it, and writes it to FOLDER (default: the program's user\n"
    "  template folder), keeping the set it replaces as FOLDER.previous.\n"
    "  --check     verify only, write nothing\n"
    "  --verbose   list every element checked, not only those that failed\n"
    "  --restore   put the previous set back in place\n"
    "  --version   print the version\n"
    "  Exit status: 0 written (or checked), 1 the set failed its checks and nothing was\n"
    "  written, 2 bad usage or input.\n";

// The parsed arguments, or nothing with the fault in *error (an empty error for --help).
std::optional<CalibrateArgs> ParseCalibrateArgs(const std::vector<std::string>& args,
                                                std::string* error);

}  // namespace vw::calibrate
