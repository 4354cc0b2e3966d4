/*
 * Turns each table event into one line of JSON. Every event method has Begin open the object with
 * the time last given to SetTime, appends its own fields and hands the line to End, which closes
 * and writes it. The time must therefore be set before the event is reported. Texts pass through
 * Quoted, while numbers and booleans are written bare.
 */
#include "table/event_log.h"

namespace vw::table {
namespace {

// Names written by the table contain no characters that need escaping, but keep the log
// valid JSON whatever is passed.
std::string Quoted(std::string_view s) {
    // A quote or backslash gets a backslash in front, the one kind of escape that QuotedAt undoes
    // when reading.
    std::string q = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            q += '\\';
            q += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // Control characters become spaces, so the original is lost, but a line break in a
            // name cannot split the record in two.
            q += ' ';
        } else {
            q += c;
        }
    }
    q += '"';
    return q;
}

// Cards go in as quoted texts, "--" for no card, so positions in the list stay those of the
// vector.
std::string CardList(const std::vector<Card>& cards) {
    std::string s = "[";
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i)
            s += ',';
        s += Quoted(CardText(cards[i]));
    }
    return s + "]";
}

}  // namespace

// The object is left open; each caller adds fields that start with a comma.
std::string EventLog::Begin(std::string_view name) const {
    return "{\"t\":" + std::to_string(now_) + ",\"event\":" + Quoted(name);
}

void EventLog::End(std::string& line) {
    // Without a stream the finished line is simply dropped, so callers need no check of their own.
    if (!out_)
        return;
    line += "}\n";
    *out_ << line;
    // Flushed line by line, so that someone reading the log while the table runs finds each event
    // soon after it happens.
    out_->flush();
}

void EventLog::ScreenChange(int from, int to) {
    std::string l = Begin("screen");
    l += ",\"from\":" + std::to_string(from) + ",\"to\":" + std::to_string(to);
    End(l);
}

void EventLog::Deal(int32_t handNumber, const std::vector<Card>& cards, int32_t bet,
                    int32_t coins) {
    std::string l = Begin("deal");
    l += ",\"hand\":" + std::to_string(handNumber) + ",\"cards\":" + CardList(cards) +
         ",\"bet\":" + std::to_string(bet) + ",\"coins\":" + std::to_string(coins);
    End(l);
}

void EventLog::Hold(int32_t index, bool held) {
    std::string l = Begin("hold");
    // Held card 2 at time 5 gives {"t":5,"event":"hold","card":2,"held":true}.
    l += ",\"card\":" + std::to_string(index) + ",\"held\":" + (held ? "true" : "false");
    End(l);
}

void EventLog::Draw(const std::vector<Card>& cards, const std::vector<bool>& held) {
    std::string l = Begin("draw");
    l += ",\"cards\":" + CardList(cards) + ",\"held\":[";
    // Bare true and false with no spaces, the exact words BoolListField compares with.
    for (size_t i = 0; i < held.size(); ++i) {
        if (i > 0)
            l += ',';
        l += held[i] ? "true" : "false";
    }
    l += "]";
    End(l);
}

void EventLog::Payout(std::string_view handName, int32_t win, int32_t coins) {
    std::string l = Begin("payout");
    l += ",\"hand\":" + Quoted(handName) + ",\"win\":" + std::to_string(win) +
         ",\"coins\":" + std::to_string(coins);
    End(l);
}

void EventLog::BetChange(int32_t from, int32_t to) {
    std::string l = Begin("bet");
    l += ",\"from\":" + std::to_string(from) + ",\"to\":" + std::to_string(to);
    End(l);
}

void EventLog::Refill(std::string_view source, int32_t amount, int32_t coins) {
    std::string l = Begin("refill");
    l += ",\"source\":" + Quoted(source) + ",\"amount\":" + std::to_string(amount) +
         ",\"coins\":" + std::to_string(coins);
    End(l);
}

void EventLog::Pick(int screen, int32_t index, int32_t prize, int32_t coins) {
    std::string l = Begin("pick");
    l += ",\"screen\":" + std::to_string(screen) + ",\"index\":" + std::to_string(index) +
         ",\"prize\":" + std::to_string(prize) + ",\"coins\":" + std::to_string(coins);
    End(l);
}

void EventLog::Button(int screen, std::string_view name) {
    std::string l = Begin("button");
    l += ",\"screen\":" + std::to_string(screen) + ",\"name\":" + Quoted(name);
    End(l);
}

void EventLog::Miss(int screen, Point gamePoint) {
    std::string l = Begin("miss");
    l += ",\"screen\":" + std::to_string(screen) + ",\"x\":" + std::to_string(gamePoint.x) +
         ",\"y\":" + std::to_string(gamePoint.y);
    End(l);
}

void EventLog::Zoom(int32_t percent) {
    std::string l = Begin("zoom");
    l += ",\"percent\":" + std::to_string(percent);
    End(l);
}

}  // namespace vw::table
