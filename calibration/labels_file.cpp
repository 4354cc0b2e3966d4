/*
 * Converts between the text of a labels file and a Labels value. ReadLabelsFile loads the text and
 * passes it to ParseLabels, which runs a new LabelsParser; that splits the text into lines, sorts
 * each by its first word into comment, mark, scale or shot, and collects the results in labels_.
 * Parsing stops at the first fault, and no partial labels are returned. FormatLabels goes the
 * other way and shares the rank and suit strings with the parser, so both directions use the same
 * letters.
 */
#include "calibration/labels_file.h"

#include <charconv>
#include <map>
#include <set>
#include <vector>

#include "recognition/user_file.h"

namespace vw::calibration {
namespace {

constexpr size_t kMaxLabelsBytes = 1u << 20;
// The position gives the rank: index + 2, so '2' at index 0 is 2 and 'A' at index 12 is 14.
// Reordering the letters would change both parsing and formatting.
constexpr std::string_view kRanks = "23456789TJQKA";
constexpr std::string_view kSuits = "CSHD";  // the game model's suits 1 to 4

// Splits at runs of spaces and tabs, so no word is empty. The words are views into `line` and are
// valid only as long as its text is.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t')
            ++end;
        if (end > at)
            words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// Why a word cannot be a shot's file name, or empty: the name must stay inside the labels
// file's folder and be visible there.
std::string FileNameFault(std::string_view name) {
    if (name.empty())
        return "a file name is missing";
    if (name.front() == '.')
        return "the file name " + std::string(name) + " starts with '.'";
    for (char c : name) {
        if (c == '/' || c == '\\')
            return "the file name " + std::string(name) +
                   " has a folder part; shots lie beside the labels file";
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and every
        // non-ASCII name would be refused as holding a control character.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return "the file name " + std::string(name) + " holds a control character";
    }
    return {};
}

// A whole number without sign: digits only, at most `max`.
std::optional<int32_t> Number(std::string_view text, int32_t max) {
    // Ten digits are enough for INT32_MAX (2147483647) and cannot overflow the int64_t below.
    // Leading zeros count too, so an eleven-digit "00000000025" is refused.
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > max)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// Reads comma-separated cards and demands exactly five. "AS" becomes rank 12 + 2 = 14 and suit 1 +
// 1 = 2. A card named twice still passes here; ParseShot refuses it with a message that names the
// card.
std::optional<std::vector<LabelledCard>> Cards(std::string_view text) {
    std::vector<LabelledCard> cards;
    std::set<std::pair<int32_t, int32_t>> seen;
    size_t at = 0;
    // The `<=` gives an empty text or a trailing comma one more, empty card, which the size check
    // then refuses. With `<`, "AS,TH,QD,7C,2S," would pass.
    while (at <= text.size()) {
        size_t end = text.find(',', at);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view card = text.substr(at, end - at);
        // Ten must be written T, since "10S" has three characters.
        if (card.size() != 2)
            return std::nullopt;
        const size_t rank = kRanks.find(card[0]);
        const size_t suit = kSuits.find(card[1]);
        if (rank == std::string_view::npos || suit == std::string_view::npos)
            return std::nullopt;
        cards.push_back({static_cast<int32_t>(rank) + 2, static_cast<int32_t>(suit) + 1});
        at = end + 1;
    }
    if (cards.size() != 5)
        return std::nullopt;
    return cards;
}

std::optional<std::array<bool, 5>> Held(std::string_view text) {
    if (text.size() != 5)
        return std::nullopt;
    std::array<bool, 5> held{};
    for (size_t i = 0; i < 5; ++i) {
        if (text[i] != '0' && text[i] != '1')
            return std::nullopt;
        held[i] = text[i] == '1';
    }
    return held;
}

// The reverse of the lookup in Cards: rank 14 and suit 2 give "AS". The range checks keep the
// index inside the strings; a value out of range shows as '?', which Cards would not read back.
std::string CardText(const LabelledCard& c) {
    std::string text;
    text += c.rank >= 2 && c.rank <= 14 ? kRanks[static_cast<size_t>(c.rank - 2)] : '?';
    text += c.suit >= 1 && c.suit <= 4 ? kSuits[static_cast<size_t>(c.suit - 1)] : '?';
    return text;
}

std::string KindWords() {
    std::string words;
    for (const ShotKindInfo& k : ShotKinds())
        words += (words.empty() ? "" : ", ") + std::string(k.word);
    return words;
}

// Reads one line at a time and keeps the first fault with its line number.
class LabelsParser {
  public:
    // Moves labels_ out at the end and never resets its state, so a parser object serves for one
    // text only.
    std::optional<Labels> Parse(std::string_view text, std::string* error) {
        // Skips a UTF-8 byte order mark, which would otherwise become part of the first word.
        if (text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        int32_t line = 0;
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view content = text.substr(at, end - at);
            // Accepts Windows line ends; a '\r' left in place would stick to the last word of the
            // line.
            if (!content.empty() && content.back() == '\r')
                content.remove_suffix(1);
            // Blank and comment lines count too, so the numbers in messages match those of a text
            // editor.
            ++line;
            at = end + 1;
            if (!ParseLine(content, line)) {
                *error = "line " + std::to_string(line) + ": " + fault_;
                return std::nullopt;
            }
        }
        // Can only be checked after the last line, because the mark may stand above the shot line
        // it refers to.
        if (labels_.mark && !lines_.contains(labels_.mark->file)) {
            *error = "line " + std::to_string(markLine_) + ": the mark names " +
                     labels_.mark->file + ", which no shot line labels";
            return std::nullopt;
        }
        return std::move(labels_);
    }

  private:
    // Returns false so that a caller can store the fault and leave in one statement; Parse adds
    // the line number.
    bool Fail(std::string fault) {
        fault_ = std::move(fault);
        return false;
    }

    // A '#' starts a comment only as the first character of the first word; later in a line it is
    // part of an ordinary word. "mark" and "scale" are keywords in first place, so a shot file
    // with exactly such a name cannot be labelled.
    bool ParseLine(std::string_view content, int32_t line) {
        const std::vector<std::string_view> words = Words(content);
        if (words.empty() || words[0].front() == '#')
            return true;
        if (words[0] == "mark")
            return ParseMark(words, line);
        if (words[0] == "scale")
            return ParseScale(words);
        return ParseShot(words, line);
    }

    bool ParseScale(const std::vector<std::string_view>& words) {
        double value = 0;
        const auto [stop, ec] =
            words.size() == 2
                ? std::from_chars(words[1].data(), words[1].data() + words[1].size(), value)
                : std::from_chars_result{nullptr, std::errc::invalid_argument};
        // With a wrong word count ec is already set, so words[1] is not touched. Comparing `stop`
        // with the end refuses trailing characters as in "1.5x", and the negated comparisons also
        // refuse NaN, which from_chars can produce.
        if (ec != std::errc() || stop != words[1].data() + words[1].size() || !(value >= 1.0) ||
            !(value <= 3.0))
            return Fail("scale needs one number from 1 to 3, like 1.25 or 2");
        labels_.scale = value;
        return true;
    }

    bool ParseMark(const std::vector<std::string_view>& words, int32_t line) {
        if (labels_.mark)
            return Fail("a second mark; the game is marked once, on line " +
                        std::to_string(markLine_));
        // The counts include the keyword and the file name: 4 words leave two numbers, 6 leave
        // four.
        if (words.size() != 4 && words.size() != 6)
            return Fail("mark needs a file and the corner X Y, or a rectangle X1 Y1 X2 Y2");
        if (std::string fault = FileNameFault(words[1]); !fault.empty())
            return Fail(fault);
        std::vector<int32_t> values;
        for (size_t i = 2; i < words.size(); ++i) {
            const std::optional<int32_t> v = Number(words[i], kMaxCoordinate);
            if (!v)
                return Fail("mark needs whole pixel numbers, not " + std::string(words[i]));
            values.push_back(*v);
        }
        OriginMark mark;
        mark.file = std::string(words[1]);
        mark.corner = {values[0], values[1]};
        if (values.size() == 4) {
            // Both corners are inclusive, so equal values are allowed. 412 233 1211 832 spans 1211
            // - 412 + 1 = 800 by 832 - 233 + 1 = 600 pixels.
            if (values[2] < values[0] || values[3] < values[1])
                return Fail(
                    "the mark's rectangle must go from its top-left to its bottom-right "
                    "corner");
            mark.farCorner = Point{values[2], values[3]};
        }
        labels_.mark = std::move(mark);
        markLine_ = line;
        return true;
    }

    // Builds the label locally and stores it only once the whole line has passed, so a faulty line
    // leaves nothing in labels_ or lines_.
    bool ParseShot(const std::vector<std::string_view>& words, int32_t line) {
        if (std::string fault = FileNameFault(words[0]); !fault.empty())
            return Fail(fault);
        ShotLabel label;
        label.file = std::string(words[0]);
        label.line = line;
        if (const auto it = lines_.find(label.file); it != lines_.end())
            return Fail(label.file + " is already labelled on line " + std::to_string(it->second));
        if (words.size() < 2)
            return Fail(label.file + " needs a shot kind (" + KindWords() + ")");
        const std::optional<ShotKind> kind = ShotKindFromWord(words[1]);
        if (!kind)
            return Fail("unknown shot kind " + std::string(words[1]) + " (known: " + KindWords() +
                        ")");
        label.kind = *kind;
        const bool board = InfoOf(*kind).board;
        std::set<std::string_view> keys;
        for (size_t i = 2; i < words.size(); ++i) {
            const std::string_view word = words[i];
            const size_t eq = word.find('=');
            // The key keeps its '=', so "cards" without a value and "refill=1" both fail as
            // unknown words instead of being half understood.
            const std::string_view key =
                word.substr(0, eq == std::string_view::npos ? word.size() : eq + 1);
            const std::string_view value =
                eq == std::string_view::npos ? std::string_view{} : word.substr(eq + 1);
            if (key != "cards=" && key != "held=" && key != "bet=" && key != "coins=" &&
                key != "refill" && key != "low-stakes")
                return Fail("unknown word " + std::string(word) +
                            " (known: cards=, held=, bet=, coins=, refill, low-stakes)");
            if (!board)
                return Fail(std::string(key) + " belongs to hand shots only, not to " +
                            std::string(words[1]));
            // Catches a repeated word even when both values agree, since only the key is stored.
            if (!keys.insert(key).second)
                return Fail(std::string(key) + " is given twice");
            if (key == "cards=") {
                std::optional<std::vector<LabelledCard>> cards = Cards(value);
                if (!cards)
                    return Fail("cards= needs five cards like AS,TH,QD,7C,2S");
                for (size_t a = 0; a < cards->size(); ++a)
                    for (size_t b = a + 1; b < cards->size(); ++b)
                        if ((*cards)[a] == (*cards)[b])
                            return Fail("cards= names " + CardText((*cards)[a]) + " twice");
                label.cards = std::move(*cards);
            } else if (key == "held=") {
                const std::optional<std::array<bool, 5>> held = Held(value);
                if (!held)
                    return Fail("held= needs five digits 0 or 1 like 10100");
                label.held = *held;
            } else if (key == "bet=" || key == "coins=") {
                // Zero is accepted; a sign or a value above 2147483647 is not.
                const std::optional<int32_t> n = Number(value, INT32_MAX);
                if (!n)
                    return Fail(std::string(key) + " needs a whole number like " +
                                (key == "bet=" ? "25" : "12345"));
                (key == "bet=" ? label.bet : label.coins) = *n;
            } else if (key == "refill") {
                label.refill = true;
            } else {
                label.lowStakes = true;
            }
        }
        // The cards are the only word a board shot must have; the others may be left out.
        if (board && label.cards.empty())
            return Fail(std::string(words[1]) + " shot " + label.file +
                        " needs cards= with its five cards like AS,TH,QD,7C,2S");
        // Must come before the push_back, which moves label and its file name away.
        lines_[label.file] = line;
        labels_.shots.push_back(std::move(label));
        return true;
    }

    // Keeps coordinates near one million at most, so later int32_t sums and differences with small
    // margins cannot overflow.
    static constexpr int32_t kMaxCoordinate = 1 << 20;

    Labels labels_;
    std::map<std::string, int32_t> lines_;  // shot file -> its line
    // Meaningful only while labels_.mark is set; used to point messages at the mark.
    int32_t markLine_ = 0;
    std::string fault_;
};

}  // namespace

std::optional<Labels> ParseLabels(std::string_view text, std::string* error) {
    return LabelsParser().Parse(text, error);
}

// Writes scale and mark first, then the shots in their stored order. Comments, blank lines and the
// original word order are not part of Labels and so do not return.
std::string FormatLabels(const Labels& labels) {
    std::string text;
    if (labels.scale != 1.0) {
        char scale[32];
        // to_chars writes the shortest text that reads back to the same double, and always with a
        // '.', whatever the locale, as from_chars expects.
        const auto [end, ec] = std::to_chars(scale, scale + sizeof scale, labels.scale);
        text += "scale " + std::string(scale, ec == std::errc() ? end : scale) + "\n";
    }
    if (labels.mark) {
        const OriginMark& m = *labels.mark;
        text +=
            "mark " + m.file + " " + std::to_string(m.corner.x) + " " + std::to_string(m.corner.y);
        if (m.farCorner)
            text += " " + std::to_string(m.farCorner->x) + " " + std::to_string(m.farCorner->y);
        text += "\n";
    }
    for (const ShotLabel& s : labels.shots) {
        text += s.file + " " + std::string(InfoOf(s.kind).word);
        if (!s.cards.empty()) {
            text += " cards=";
            for (size_t i = 0; i < s.cards.size(); ++i) {
                if (i > 0)
                    text += ',';
                text += CardText(s.cards[i]);
            }
        }
        // All false is written as nothing, so a line with held=00000 comes back without the word.
        if (s.held != std::array<bool, 5>{}) {
            text += " held=";
            for (bool h : s.held)
                text += h ? '1' : '0';
        }
        // Tests for presence, not for a non-zero value: a bet of 0 is written as bet=0.
        if (s.bet)
            text += " bet=" + std::to_string(*s.bet);
        if (s.coins)
            text += " coins=" + std::to_string(*s.coins);
        if (s.refill)
            text += " refill";
        if (s.lowStakes)
            text += " low-stakes";
        text += "\n";
    }
    return text;
}

// A failed read and a failed parse both return nothing; only the parser's messages start with a
// line number added here.
std::optional<Labels> ReadLabelsFile(const std::filesystem::path& file, std::string* error) {
    std::string text;
    if (!recognition::ReadUserFile(file, kMaxLabelsBytes, "a labels file", &text, error))
        return std::nullopt;
    return ParseLabels(text, error);
}

}  // namespace vw::calibration
