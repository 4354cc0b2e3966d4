/*
 * Turns typed text into card and count values, and cards back into text. ParseCards splits its
 * text with Words, then reads each word's last character as the suit and all before it as the
 * rank. RankOf and SuitOf answer 0 for what they cannot read, and ParseCards turns that into an
 * error sentence. FormatCards writes the same notation back from the same numbers. The error
 * string is written only on failure.
 */
#include "app/calibration/hand_entry.h"

#include <cctype>

namespace vw::app {
namespace {

constexpr std::string_view kCardHelp =
    "Give each card as its rank (2-9, T, J, Q, K, A) and its suit (C, S, H, D), left to right, "
    "as in AS TH QD 7C 2S.";

std::string Upper(std::string_view text) {
    std::string out(text);
    // A typed byte outside ASCII can be negative as a char, and std::toupper is undefined for such
    // values, hence the step through unsigned char.
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Runs of separators give no empty words: "as,  th" becomes AS and TH. ParseCards relies on this
// when it takes the last character of each word.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == ' ' || c == ',' || c == '\t') {
            if (!word.empty())
                words.push_back(Upper(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(Upper(word));
    return words;
}

// Expects upper case, as Words leaves it. "10" is the only two-character rank; "1" alone gives 0.
int32_t RankOf(std::string_view rank) {
    if (rank == "10" || rank == "T")
        return 10;
    if (rank.size() != 1)
        return 0;
    const char c = rank[0];
    if (c >= '2' && c <= '9')
        return c - '0';
    switch (c) {
        case 'J':
            return 11;
        case 'Q':
            return 12;
        case 'K':
            return 13;
        case 'A':
            return 14;
        default:
            return 0;
    }
}

// The game model's numbering: 1 clubs, 2 spades, 3 hearts, 4 diamonds.
int32_t SuitOf(char c) {
    switch (c) {
        case 'C':
            return 1;
        case 'S':
            return 2;
        case 'H':
            return 3;
        case 'D':
            return 4;
        default:
            return 0;
    }
}

// The string's order must follow RankOf's numbers: rank 10 is index 8, the T.
char RankChar(int32_t rank) {
    static constexpr std::string_view kRanks = "23456789TJQKA";
    return rank >= 2 && rank <= 14 ? kRanks[static_cast<size_t>(rank - 2)] : '?';
}

// The order must follow SuitOf's numbers: suit 3 is index 2, the H.
char SuitChar(int32_t suit) {
    static constexpr std::string_view kSuits = "CSHD";
    return suit >= 1 && suit <= 4 ? kSuits[static_cast<size_t>(suit - 1)] : '?';
}

}  // namespace

std::optional<std::vector<calibration::LabelledCard>> ParseCards(std::string_view text,
                                                                 std::string* error) {
    const std::vector<std::string> words = Words(text);
    if (words.size() != 5) {
        *error = "Type the five cards the shot shows; " + std::to_string(words.size()) +
                 (words.size() == 1 ? " was" : " were") + " given. " + std::string(kCardHelp);
        return std::nullopt;
    }
    std::vector<calibration::LabelledCard> cards;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        // "10H" splits into "10" and H, giving rank 10 and suit 3. A one-character word has
        // nothing left for a rank, so it gets 0 and is refused below.
        const calibration::LabelledCard card{
            w.size() >= 2 ? RankOf(std::string_view(w).substr(0, w.size() - 1)) : 0,
            SuitOf(w.back())};
        if (card.rank == 0 || card.suit == 0) {
            *error = "Card " + std::to_string(i + 1) + " (\"" + w + "\") is not a card. " +
                     std::string(kCardHelp);
            return std::nullopt;
        }
        // The values are compared, not the typed words, so "TH" and "10H" count as the same card.
        for (const calibration::LabelledCard& earlier : cards) {
            if (earlier == card) {
                *error = std::string("The card ") + RankChar(card.rank) + SuitChar(card.suit) +
                         " is given twice; a hand has five different cards.";
                return std::nullopt;
            }
        }
        cards.push_back(card);
    }
    return cards;
}

std::string FormatCards(const std::vector<calibration::LabelledCard>& cards) {
    std::string text;
    for (const calibration::LabelledCard& c : cards) {
        if (!text.empty())
            text += ' ';
        if (RankChar(c.rank) == '?' || SuitChar(c.suit) == '?') {
            text += "??";
        } else {
            text += RankChar(c.rank);
            text += SuitChar(c.suit);
        }
    }
    return text;
}

bool ParseCount(std::string_view text, std::string_view what, std::optional<int32_t>* value,
                std::string* error) {
    const size_t first = text.find_first_not_of(" \t");
    // A blank field is a success without a value, which callers can tell from a typed 0.
    if (first == std::string_view::npos) {
        value->reset();
        return true;
    }
    const std::string_view digits = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // Nine digits reach at most 999999999, which fits in int32_t, so the sum below cannot
    // overflow. Signs and decimal points fail the digit test.
    bool allDigits = digits.size() <= 9;
    for (const char c : digits)
        allDigits = allDigits && c >= '0' && c <= '9';
    if (!allDigits) {
        *error = std::string(what) +
                 " must be a whole number as the game shows it, such as 25 (\"" +
                 std::string(digits) + "\" is not).";
        return false;
    }
    int32_t n = 0;
    // "25" gives 2, then 2 * 10 + 5 = 25.
    for (const char c : digits)
        n = n * 10 + (c - '0');
    *value = n;
    return true;
}

}  // namespace vw::app
