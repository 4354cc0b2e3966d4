/*
 * Converts field colour tables to and from text and overlays a user's file on the fixed colours.
 * Loading starts from the fixed table, reads the file under a size limit and parses it line by
 * line, each line split into words and then into key=value pairs. The first fault rejects the
 * whole text, so a half-read file never reaches the loaded table. Formatting writes the same
 * grammar the parser accepts.
 */
#include "recognition/field_colours_file.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <system_error>
#include <vector>

#include "core/words.h"
#include "recognition/glyph_sets.h"
#include "recognition/user_file.h"

namespace vw::recognition {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

// Carriage returns count as blanks, so files with CRLF line ends parse alike. The words are views
// into the caller's text and must not outlive it.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A whole number of digits only, at most `limit`.
bool ParseWhole(std::string_view text, int32_t limit, int32_t* out) {
    // Nine digits reach at most 999999999, which fits int32_t, so the conversion below cannot
    // overflow. Signs are refused, while leading zeros pass.
    if (text.empty() || text.size() > 9)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    int32_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    if (v > limit)
        return false;
    *out = v;
    return true;
}

// Six hex digits RRGGBB.
bool ParseColour(std::string_view text, Colour* out) {
    if (text.size() != 6)
        return false;
    uint8_t channel[3] = {};
    for (size_t i = 0; i < 6; i += 2) {
        const int32_t hi = HexDigitValue(text[i]);
        const int32_t lo = HexDigitValue(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        // The first digit is the high half: "fd" gives 15 * 16 + 13 = 253.
        channel[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    *out = MakeColour(channel[0], channel[1], channel[2]);
    return true;
}

std::string FormatColour(Colour c) {
    std::string s;
    for (uint8_t v : {RedOf(c), GreenOf(c), BlueOf(c)}) {
        // High half first, mirroring ParseColour: 253 is written as "fd".
        s += kHexDigits[v >> 4];
        s += kHexDigits[v & 0xF];
    }
    return s;
}

// One set's line, the comment already removed; false with the fault.
bool ParseLine(const std::vector<std::string_view>& words, int32_t* set, FieldColours* colours,
               std::string* fault) {
    // The caller skips lines without words, so words[0] exists. The order of the tests matters:
    // *set is looked up only once ParseWhole has filled it.
    if (!ParseWhole(words[0], 99999, set) || FindGlyphSetInfo(*set) == nullptr) {
        *fault = std::string("'").append(words[0]).append(
            "' is not a glyph set (2014, 2004, 2006, 2005)");
        return false;
    }
    bool seenText = false, seenBackground = false, seenTolerance = false;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string_view w = words[i];
        const size_t eq = w.find('=');
        const std::string_view key = w.substr(0, eq);
        // Without '=' the key is the whole word and the value is empty; the eq test below then
        // refuses even a bare "text".
        const std::string_view value = eq == std::string_view::npos ? "" : w.substr(eq + 1);
        bool* seen = key == "text"         ? &seenText
                     : key == "background" ? &seenBackground
                     : key == "tolerance"  ? &seenTolerance
                                           : nullptr;
        if (seen == nullptr || eq == std::string_view::npos) {
            *fault = "'" + std::string(w) + "' is not text=, background= or tolerance=";
            return false;
        }
        // Checked before the value is parsed, since a second text= would append to the first one's
        // colours.
        if (*seen) {
            *fault = std::string(key) + "= is given twice";
            return false;
        }
        *seen = true;
        if (key == "text") {
            size_t start = 0;
            for (;;) {
                const size_t comma = value.find(',', start);
                // Without a further comma the count is huge and substr clamps it to the rest. For
                // "000000,fd0102" the pieces start at 0 and 7. An empty piece, as after a trailing
                // comma, fails ParseColour, so an accepted text= holds at least one colour.
                const std::string_view one = value.substr(start, comma - start);
                Colour c = 0;
                if (!ParseColour(one, &c)) {
                    *fault = "text= needs colours RRGGBB separated by commas, not '" +
                             std::string(value) + "'";
                    return false;
                }
                colours->text.push_back(c);
                if (comma == std::string_view::npos)
                    break;
                start = comma + 1;
            }
            // Tested after the loop so that the message can give the full count.
            if (colours->text.size() > kMaxFieldTextColours) {
                *fault = "text= has " + std::to_string(colours->text.size()) +
                         " colours; at most " + std::to_string(kMaxFieldTextColours) + " are tried";
                return false;
            }
        } else if (key == "background") {
            if (!ParseColour(value, &colours->background)) {
                *fault = "background= needs a colour RRGGBB, not '" + std::string(value) + "'";
                return false;
            }
        } else if (!ParseWhole(value, kMaxFieldTolerance, &colours->tolerance)) {
            *fault =
                "tolerance= needs a whole number from 0 to 255, not '" + std::string(value) + "'";
            return false;
        }
    }
    // Keys may come in any order, so absence is known only after the last word; the first one
    // missing in this order is named.
    const char* missing = !seenText         ? "text="
                          : !seenBackground ? "background="
                          : !seenTolerance  ? "tolerance="
                                            : nullptr;
    if (missing != nullptr) {
        *fault = std::string(missing) + " is missing";
        return false;
    }
    return true;
}

}  // namespace

FieldColoursResult ParseFieldColours(std::string_view text) {
    FieldColoursResult r;
    if (text.size() > kMaxFieldColoursTextBytes) {
        r.error = "field colours text is larger than it may be";
        return r;
    }
    FieldColourTable table;
    size_t lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        // A last line without a newline ends at the text's size; pos then lands one past it and
        // the loop stops.
        const size_t end = std::min(text.find('\n', pos), text.size());
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counted before blank and comment lines are skipped, so a reported number matches the
        // line in the file.
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        const std::vector<std::string_view> words = Words(line);
        if (words.empty())
            continue;
        int32_t set = 0;
        FieldColours colours;
        std::string fault;
        if (!ParseLine(words, &set, &colours, &fault)) {
            r.error = "line " + std::to_string(lineNumber) + ": " + fault;
            return r;
        }
        // emplace leaves an existing entry alone and returns false in second, which is how a
        // repeated set shows.
        if (!table.emplace(set, std::move(colours)).second) {
            r.error = "line " + std::to_string(lineNumber) + ": set " + std::to_string(set) +
                      " is given twice";
            return r;
        }
    }
    // Set only once every line has passed, so an engaged table means success. Text with only
    // comments gives an empty table, not an error.
    r.table = std::move(table);
    return r;
}

std::string FormatFieldColours(const FieldColourTable& table) {
    std::string out =
        "# Field colours: glyph set, text colours (RRGGBB, tried in order), background and\n"
        "# the per-channel tolerance a pixel may lie off a text colour.\n";
    // The map iterates by ascending identifier, which keeps the output independent of insertion
    // order.
    for (const auto& [set, colours] : table) {
        out += std::to_string(set) + " text=";
        for (size_t i = 0; i < colours.text.size(); ++i) {
            if (i > 0)
                out += ',';
            out += FormatColour(colours.text[i]);
        }
        out += " background=" + FormatColour(colours.background) +
               " tolerance=" + std::to_string(colours.tolerance) + "\n";
    }
    return out;
}

FieldColourTable FixedFieldColours() {
    FieldColourTable table;
    for (const GlyphSetInfo& info : kGlyphSets)
        table[info.id] = FieldColoursOf(info.id);
    return table;
}

LoadedFieldColours LoadFieldColours(const std::filesystem::path& userFolder) {
    LoadedFieldColours loaded;
    // Filled before anything can fail, so every return below carries a complete table.
    loaded.table = FixedFieldColours();
    loaded.source = "built-in";
    if (userFolder.empty())
        return loaded;
    const std::filesystem::path path = userFolder / kFieldColoursFileName;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return loaded;
    std::string text;
    std::string reason;
    if (ReadUserFile(path, kMaxFieldColoursTextBytes, "a colours file", &text, &reason)) {
        FieldColoursResult r = ParseFieldColours(text);
        if (r.table) {
            // Each set named in the file replaces its fixed entry whole; the others stay as they
            // were.
            for (auto& [set, colours] : *r.table)
                loaded.table[set] = std::move(colours);
            loaded.source = path.string();
            return loaded;
        }
        reason = r.error;
    }
    // Reached when reading or parsing failed, with reason from whichever it was. The table and
    // source still describe the fixed colours, because both change only after a successful parse.
    loaded.rejectedFile = path.string();
    loaded.problem = reason;
    return loaded;
}

}  // namespace vw::recognition
