// A private-profile file held as its lines: looked up and edited with the Windows rules while
// every line that is not touched keeps its exact text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vw::settings {

// Rules:
// - Lines are trimmed of blanks at both ends before they are looked at.
// - A line starting with '[' and holding a ']' is a section header; the name runs from the '['
//   to the last ']' of the line and is trimmed.
// - Any other line with an '=' is a key line: the key is the trimmed text before the first '=',
//   the value the trimmed text after it. Lines without '=' (comments, blank lines) are kept
//   but never match.
// - Section and key names match without regard to ASCII case but as whole names, so
//   "PlaySpeed" and "PlaySpeed:" are different keys.
// - Only the first section of a name is used, and within it the first matching key wins.
// - A value enclosed in a matching pair of quotes (' or ") is read without them.
class ProfileDocument {
  public:
    ProfileDocument() = default;
    explicit ProfileDocument(std::string_view text);

    // The value of the key, or nothing when the section or the key is missing.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;

    // Sets the key's value: replaces the value of the first matching key in place, or appends
    // the key to the end of its section, or appends the section with the key to the end of the
    // text. Every other line stays as it was. Refuses (returns false, changes nothing) names or
    // values that the format cannot hold: empty names, a section with ']', a key with '=' or
    // starting with '[', and any line break or NUL character.
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    // The text of the file, with the line endings it had; new lines use the file's style.
    std::string Text() const;

  private:
    struct Line {
        std::string text;    // without its line ending
        std::string ending;  // "\n", "\r\n" or "" for a last line without one
    };

    // Index of the header line of the first section of that name, if any.
    std::optional<size_t> FindSection(std::string_view section) const;
    // Index of the first line of the section's key with that name, searching from its header.
    std::optional<size_t> FindKey(size_t header, std::string_view key) const;

    std::string bom_;  // a UTF-8 byte-order mark the file started with, kept as it was
    std::string newline_ = "\n";
    std::vector<Line> lines_;
};

}  // namespace vw::settings
