#include "recognition/glyph_table.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <utility>

#include "recognition/glyph_code.h"
#include "recognition/glyph_sets.h"

namespace vw::recognition {
namespace {

__attribute__((format(printf, 1, 2))) std::string Format(const char* fmt, ...) {
    char buf[256];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    return buf;
}

// Checks entries and builds the set index. `lines` (when not empty) gives each entry's line
// in the text it came from, so that errors can point at it.
class Validator {
  public:
    Validator(std::span<const int32_t> entries, std::span<const int32_t> lines)
        : e_(entries), lines_(lines) {}

    bool Run(std::vector<GlyphSet>& sets) {
        if (e_.empty())
            return Fail(0, "the glyph table holds no set");
        while (pos_ < e_.size()) {
            GlyphSet set;
            if (!ReadSet(set))
                return false;
            sets.push_back(std::move(set));
        }
        return true;
    }

    std::string error;

  private:
    bool Fail(size_t at, const std::string& what) {
        if (!lines_.empty() && at < lines_.size())
            error = Format("glyph table line %d: %s", lines_[at], what.c_str());
        else if (at < e_.size())
            error = Format("glyph table entry %llu: %s", static_cast<unsigned long long>(at + 1),
                           what.c_str());
        else
            error = "glyph table: " + what;
        return false;
    }
    // The entry at i; reading there must have been checked with Has.
    bool Has(size_t i) const { return i < e_.size(); }

    bool ReadSet(GlyphSet& set) {
        const size_t start = pos_;
        const int32_t id = e_[pos_];
        if (id <= kSetEnd)
            return Fail(pos_,
                        Format("expected a set identifier (above %d), found %d", kSetEnd, id));
        if (FindGlyphSetInfo(id) == nullptr)
            return Fail(pos_, Format("unknown glyph set %d", id));
        for (size_t i = 0; i < seen_; ++i)
            if (seenIds_[i] == id)
                return Fail(pos_, Format("glyph set %d appears twice", id));
        if (seen_ < std::size(seenIds_))
            seenIds_[seen_++] = id;
        set.id = id;
        if (!Has(pos_ + 2))
            return Fail(start, Format("glyph set %d ends inside its header", id));
        set.threshold = e_[pos_ + 1];
        if (set.threshold < 0 || set.threshold > 100)
            return Fail(pos_ + 1, Format("threshold %d of set %d is not between 0 and 100",
                                         set.threshold, id));
        if (e_[pos_ + 2] != 0)
            return Fail(pos_ + 2,
                        Format("the reserved entry of set %d is %d, not 0", id, e_[pos_ + 2]));
        pos_ += 3;
        for (;;) {
            if (!Has(pos_))
                return Fail(start, Format("glyph set %d has no end marker (%d)", id, kSetEnd));
            if (e_[pos_] == kSetEnd)
                break;
            if (set.templates.size() == kMaxTemplatesPerSet)
                return Fail(pos_, Format("glyph set %d has more than %llu templates", id,
                                         static_cast<unsigned long long>(kMaxTemplatesPerSet)));
            GlyphTemplate t;
            if (!ReadGlyph(id, t))
                return false;
            set.templates.push_back(t);
        }
        if (set.templates.empty())
            return Fail(pos_, Format("glyph set %d is empty", id));
        ++pos_;  // past the end marker
        return true;
    }

    bool ReadGlyph(int32_t setId, GlyphTemplate& t) {
        const size_t start = pos_;
        t.offset = pos_;
        for (;;) {
            if (!Has(pos_))
                return Fail(start,
                            Format("a glyph of set %d has no character and no end marker", setId));
            const int32_t first = e_[pos_];
            if (first < 0)
                break;  // the character
            if (first == 0)
                return Fail(pos_, "a glyph row holds no run");
            if (first >= kSetEnd)
                return Fail(pos_, Format("a glyph of set %d has no character", setId));
            if (!ReadRow(setId, t))
                return false;
        }
        if (t.height == 0)
            return Fail(pos_, "a glyph has no rows");
        const std::optional<char> c = DecodeGlyphChar(e_[pos_]);
        if (!c)
            return Fail(pos_, Format("%d names no character", e_[pos_]));
        t.character = *c;
        ++pos_;
        t.length = pos_ - t.offset;
        return true;
    }

    bool ReadRow(int32_t setId, GlyphTemplate& t) {
        const size_t start = pos_;
        int64_t width = 0;
        size_t runs = 0;
        for (;;) {
            if (!Has(pos_))
                return Fail(start, "a glyph row has no end (0)");
            const int32_t run = e_[pos_];
            if (run == 0)
                break;
            if (run < 0 || run >= kSetEnd)
                return Fail(pos_,
                            Format("a glyph row of set %d ends without 0 (found %d)", setId, run));
            width += run;
            ++runs;
            if (width > kMaxGlyphWidth)
                return Fail(start, Format("a glyph row is wider than %d pixels", kMaxGlyphWidth));
            ++pos_;
        }
        ++pos_;  // past the row's 0
        if (runs % 2 == 0)
            return Fail(start, Format("a glyph row has %llu runs; it must begin and end with "
                                      "background, an odd number",
                                      static_cast<unsigned long long>(runs)));
        if (t.height == 0) {
            t.width = static_cast<int32_t>(width);
        } else if (width != t.width) {
            return Fail(start, Format("a glyph row's runs add up to %lld pixels, the glyph's "
                                      "first row to %d",
                                      static_cast<long long>(width), t.width));
        }
        if (++t.height > kMaxGlyphHeight)
            return Fail(start, Format("a glyph is taller than %d rows", kMaxGlyphHeight));
        return true;
    }

    std::span<const int32_t> e_;
    std::span<const int32_t> lines_;
    size_t pos_ = 0;
    int32_t seenIds_[std::size(kGlyphSets)] = {};
    size_t seen_ = 0;
};

}  // namespace

GlyphTableResult GlyphTable::Validate(std::vector<int32_t> entries,
                                      std::span<const int32_t> lines) {
    GlyphTableResult r;
    GlyphTable t;
    Validator v(entries, lines);
    if (!v.Run(t.sets_)) {
        r.error = std::move(v.error);
        return r;
    }
    t.entries_ = std::move(entries);
    r.table = std::move(t);
    return r;
}

GlyphTableResult GlyphTable::FromEntries(std::vector<int32_t> entries) {
    return Validate(std::move(entries), {});
}

GlyphTableResult GlyphTable::Parse(std::string_view text) {
    GlyphTableResult r;
    if (text.size() > kMaxTableTextBytes) {
        r.error = Format("glyph table: the text is larger than %llu bytes",
                         static_cast<unsigned long long>(kMaxTableTextBytes));
        return r;
    }
    std::vector<int32_t> entries;
    std::vector<int32_t> lines;
    int32_t line = 1;
    size_t i = 0;
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (isSpace(c)) {
            ++i;
        } else if (c == '#') {
            while (i < text.size() && text[i] != '\n')
                ++i;
        } else {
            size_t end = i;
            while (end < text.size() && !isSpace(text[end]) && text[end] != '#')
                ++end;
            const std::string_view token = text.substr(i, end - i);
            int32_t value = 0;
            const auto [p, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
            if (ec != std::errc() || p != token.data() + token.size()) {
                const std::string shown(token.substr(0, 20));
                r.error = Format("glyph table line %d: '%s' is not a number that fits 32 bits",
                                 line, shown.c_str());
                return r;
            }
            entries.push_back(value);
            lines.push_back(line);
            i = end;
        }
    }
    return Validate(std::move(entries), lines);
}

const GlyphSet* GlyphTable::FindSet(int32_t id) const {
    for (const GlyphSet& s : sets_)
        if (s.id == id)
            return &s;
    return nullptr;
}

std::string MissingGlyphSets(const GlyphTable& table) {
    std::string missing;
    for (const GlyphSetInfo& info : kGlyphSets) {
        if (table.FindSet(info.id) != nullptr)
            continue;
        if (!missing.empty())
            missing += ", ";
        missing += std::to_string(info.id);
    }
    return missing;
}

std::string FormatGlyphTable(const GlyphTable& table) {
    std::string out;
    const std::span<const int32_t> e = table.Entries();
    for (const GlyphSet& set : table.Sets()) {
        const GlyphSetInfo* info = FindGlyphSetInfo(set.id);
        out += Format("# set %d: %s\n", set.id, info ? std::string(info->name).c_str() : "");
        out += Format("%d %d 0\n", set.id, set.threshold);
        for (const GlyphTemplate& t : set.templates) {
            out += Format("# '%c', %d x %d\n", t.character, t.width, t.height);
            const size_t end = t.offset + t.length;
            for (size_t i = t.offset; i < end; ++i) {
                out += std::to_string(e[i]);
                out += (e[i] <= 0) ? "\n" : " ";
            }
        }
        out += Format("%d\n", kSetEnd);
    }
    return out;
}

}  // namespace vw::recognition
