// The options that choose the practice table's look, shared by every program that shows the
// table: --style NAME, --deck NAME|FILE, --font FILE, and --layout-jitter N with
// --layout-seed S, which move every element of the game. A bad name or an unusable deck or
// font file is an error of the command line (status 2), found before anything else is done.
#pragma once

#include <memory>
#include <string>

#include "table/style.h"

namespace vw::table {

// One line per option, for the programs' usage texts.
inline constexpr const char* kStyleUsage =
    "  --style NAME    look of the table: classic (default), anglo or tango\n"
    "  --deck DECK     card deck: a name from /usr/share/aisleriot/cards (e.g. anglo) or an\n"
    "                  .svg/.svgz file; the font defaults to DejaVu Sans\n"
    "  --font FILE     TrueType font of the texts, with --deck or --style (default DejaVu Sans)\n"
    "  --layout-jitter N  move every element of the game by up to N pixels, 0..6 (default 0)\n"
    "  --layout-seed S    seed of those moves (default 0)\n";

// Whether `name` is one of the look options; each takes a value.
bool IsStyleOption(const std::string& name);
// Records an option's value in the request; false with a reason for an empty value or an
// option given twice.
bool TakeStyleOption(const std::string& name, const std::string& value,
                     table::StyleRequest* request, std::string* error);
// The look asked for, rendered (classic when nothing was asked); null with a reason.
std::shared_ptr<const table::TableStyle> LoadStyle(const table::StyleRequest& request,
                                                   std::string* error);

}  // namespace vw::table
