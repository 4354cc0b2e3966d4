/*
 * Splits profile text into lines, looks keys up in them and edits single lines. The constructor
 * stores each line with its own ending. Get and Set classify the lines anew on each call, finding
 * the section header first and then the key below it. Text joins the pieces again, so a document
 * without edits gives back exactly the bytes it was built from.
 */
#include "settings/profile_document.h"

namespace vw::settings {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const size_t last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

// What one line of the file is.
struct LineMeaning {
    enum Kind { kOther, kSection, kKey } kind = kOther;
    std::string_view name;   // section or key name
    std::string_view value;  // key value
};

// The name and value are views into raw, so they hold only until that line's text is changed.
LineMeaning Classify(std::string_view raw) {
    const std::string_view line = Trim(raw);
    LineMeaning m;
    if (!line.empty() && line.front() == '[') {
        const size_t close = line.rfind(']');
        // A line that opens with '[' but has no ']' falls through to the key test, so "[x=1" is a
        // key named "[x".
        if (close != std::string_view::npos && close > 0) {
            m.kind = LineMeaning::kSection;
            m.name = Trim(line.substr(1, close - 1));
            return m;
        }
    }
    const size_t eq = line.find('=');
    if (eq != std::string_view::npos) {
        // Only the first '=' splits: "a=b=c" is key "a" with value "b=c". A comment holding '=',
        // such as ";x=1", also counts as a key line, named ";x".
        m.kind = LineMeaning::kKey;
        m.name = Trim(line.substr(0, eq));
        m.value = Trim(line.substr(eq + 1));
    }
    return m;
}

std::string_view Unquote(std::string_view value) {
    // The size check keeps a lone quote from being taken as both ends of a pair. Just one pair
    // comes off.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

bool HasLineBreakOrNul(std::string_view s) {
    // The length of 3 is given because a plain C string would end at the NUL and leave it out of
    // the search.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

ProfileDocument::ProfileDocument(std::string_view text) {
    // Left in place, the mark would stand before a '[' on the first line and hide that section
    // header, since Trim does not remove it.
    if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
        bom_ = kUtf8Bom;
        text.remove_prefix(kUtf8Bom.size());
    }
    bool styleKnown = false;
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        if (nl == std::string_view::npos) {
            // The empty ending records that the text stops without a line break, so Text adds
            // none.
            lines_.push_back({std::string(text), ""});
            break;
        }
        // For "a\r\nb" nl is 2 and contentEnd is 1: the line is "a" with ending "\r\n", and three
        // characters are removed.
        const bool crlf = nl > 0 && text[nl - 1] == '\r';
        const size_t contentEnd = crlf ? nl - 1 : nl;
        lines_.push_back({std::string(text.substr(0, contentEnd)), crlf ? "\r\n" : "\n"});
        // The first line break sets the style for added lines; in a mixed file the other lines
        // keep their own endings.
        if (!styleKnown) {
            newline_ = crlf ? "\r\n" : "\n";
            styleKnown = true;
        }
        text.remove_prefix(nl + 1);
    }
}

std::optional<size_t> ProfileDocument::FindSection(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        const LineMeaning m = Classify(lines_[i].text);
        if (m.kind == LineMeaning::kSection && SameName(m.name, section))
            return i;
    }
    return std::nullopt;
}

std::optional<size_t> ProfileDocument::FindKey(size_t header, std::string_view key) const {
    // The search stops at the next header, so a key of the same name in a later section is not
    // found.
    for (size_t i = header + 1; i < lines_.size(); ++i) {
        const LineMeaning m = Classify(lines_[i].text);
        if (m.kind == LineMeaning::kSection)
            break;
        if (m.kind == LineMeaning::kKey && SameName(m.name, key))
            return i;
    }
    return std::nullopt;
}

std::optional<std::string> ProfileDocument::Get(std::string_view section,
                                                std::string_view key) const {
    const auto header = FindSection(section);
    if (!header)
        return std::nullopt;
    const auto line = FindKey(*header, key);
    if (!line)
        return std::nullopt;
    return std::string(Unquote(Classify(lines_[*line].text).value));
}

bool ProfileDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    // All checks come before the first change, so a refusal leaves the document untouched. Names
    // with outer blanks are refused because Classify trims names: they would never match, and each
    // Set would add another copy.
    if (section.empty() || section.find(']') != std::string_view::npos ||
        HasLineBreakOrNul(section) || Trim(section) != section) {
        return false;
    }
    if (key.empty() || key.find('=') != std::string_view::npos || key.front() == '[' ||
        HasLineBreakOrNul(key) || Trim(key) != key) {
        return false;
    }
    if (HasLineBreakOrNul(value))
        return false;

    const auto header = FindSection(section);
    if (header) {
        if (const auto line = FindKey(*header, key)) {
            // Keep the key as the file spells it; only the value changes.
            const std::string name(Classify(lines_[*line].text).name);
            // The line is rebuilt without its old blanks and quotes: Speed = "3" set to 5 becomes
            // Speed=5. Its ending is kept.
            lines_[*line].text = name + "=" + std::string(value);
            return true;
        }
        // Append after the section's last non-blank line, so that blank lines that separate it
        // from the next section stay where they are.
        size_t last = *header;
        for (size_t i = *header + 1; i < lines_.size(); ++i) {
            if (Classify(lines_[i].text).kind == LineMeaning::kSection)
                break;
            // With the header at 0, a key at 1, a blank line at 2 and the next header at 3, last
            // ends as 1 and the new key goes in at 2. In an empty section last stays on the
            // header.
            if (!Trim(lines_[i].text).empty())
                last = i;
        }
        // Without an ending here, the new key would run on from this line's text.
        if (lines_[last].ending.empty())
            lines_[last].ending = newline_;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(last) + 1,
                      Line{std::string(key) + "=" + std::string(value), newline_});
        return true;
    }

    if (!lines_.empty()) {
        if (lines_.back().ending.empty())
            lines_.back().ending = newline_;
        // One blank line sets the new section apart, unless the text already ends with one or is
        // empty.
        if (!Trim(lines_.back().text).empty())
            lines_.push_back({"", newline_});
    }
    lines_.push_back({"[" + std::string(section) + "]", newline_});
    lines_.push_back({std::string(key) + "=" + std::string(value), newline_});
    return true;
}

std::string ProfileDocument::Text() const {
    std::string out = bom_;
    for (const Line& line : lines_) {
        out += line.text;
        out += line.ending;
    }
    return out;
}

}  // namespace vw::settings
