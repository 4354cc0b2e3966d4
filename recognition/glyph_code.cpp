#include "recognition/glyph_code.h"

#include <algorithm>

namespace vw::recognition {

int32_t EncodeGlyphChar(char c) {
    if (c == '0')
        return -9999;
    if (c >= '1' && c <= '9')
        return -(c - '0');
    return -static_cast<int32_t>(static_cast<unsigned char>(c));
}

std::optional<char> DecodeGlyphChar(int32_t entry) {
    if (entry == -9999)
        return '0';
    if (entry >= -9 && entry <= -1)
        return static_cast<char>('0' - entry);
    // Codes 32 to 126: printable ASCII. The digits' own codes (-48 to -57) stand for them too.
    if (entry >= -126 && entry <= -32)
        return static_cast<char>(-entry);
    return std::nullopt;
}

std::optional<std::vector<int32_t>> EncodeGlyph(const Bitmap& picture, Colour background) {
    const int32_t w = picture.Width();
    const int32_t h = picture.Height();
    std::vector<int32_t> code;
    if (w > 0) {
        for (int32_t y = 0; y < h; ++y) {
            if (picture.At(0, y) != background || picture.At(w - 1, y) != background)
                return std::nullopt;
            bool text = false;
            int32_t run = 0;
            for (int32_t x = 0; x < w; ++x) {
                const bool isText = picture.At(x, y) != background;
                if (isText != text) {
                    code.push_back(run);
                    run = 0;
                    text = isText;
                }
                ++run;
            }
            code.push_back(run);
            code.push_back(0);
        }
    }
    code.push_back(-1);
    return code;
}

namespace {

// Walks one code row by row and run by run.
class RunCursor {
  public:
    explicit RunCursor(std::span<const int32_t> code) : code_(code) {}

    // Whether a row starts here (the glyph has not ended).
    bool HasRow() const { return Entry(pos_) > 0; }
    // Enters the row that starts here; its first run is background.
    void EnterRow() {
        left_ = Entry(pos_++);
        text_ = false;
    }
    // Moves to the next run of the current row; false at the row's end (then past its 0).
    bool NextRun() {
        const int32_t e = Entry(pos_);
        if (e <= 0) {
            if (e == 0)
                ++pos_;
            return false;
        }
        ++pos_;
        left_ = e;
        text_ = !text_;
        return true;
    }
    // Text pixels of the rest of the current row, which is then left.
    int64_t FinishRow() {
        int64_t text = text_ ? left_ : 0;
        while (NextRun())
            if (text_)
                text += left_;
        return text;
    }
    // Text pixels of every row from here to the glyph's end.
    int64_t FinishGlyph() {
        int64_t text = 0;
        while (HasRow()) {
            EnterRow();
            text += FinishRow();
        }
        return text;
    }

    int32_t left_ = 0;  // pixels left in the current run
    bool text_ = false;

  private:
    int32_t Entry(size_t i) const { return i < code_.size() ? code_[i] : -1; }

    std::span<const int32_t> code_;
    size_t pos_ = 0;
};

}  // namespace

GlyphOverlap CompareGlyphs(std::span<const int32_t> a, std::span<const int32_t> b) {
    GlyphOverlap o;
    RunCursor ca(a);
    RunCursor cb(b);
    while (ca.HasRow() && cb.HasRow()) {
        ca.EnterRow();
        cb.EnterRow();
        for (;;) {
            const int32_t n = std::min(ca.left_, cb.left_);
            if (ca.text_)
                o.textA += n;
            if (cb.text_)
                o.textB += n;
            if (ca.text_ && cb.text_)
                o.overlap += n;
            ca.left_ -= n;
            cb.left_ -= n;
            if (ca.left_ == 0 && !ca.NextRun()) {
                o.textB += cb.FinishRow();
                break;
            }
            if (cb.left_ == 0 && !cb.NextRun()) {
                o.textA += ca.FinishRow();
                break;
            }
        }
    }
    o.textA += ca.FinishGlyph();
    o.textB += cb.FinishGlyph();
    return o;
}

int32_t GlyphScore(const GlyphOverlap& o) {
    const int64_t total = std::max(o.textA, o.textB);
    if (total == 0)
        return 0;
    return static_cast<int32_t>(o.overlap * 100 / total);
}

}  // namespace vw::recognition
