// The board: the five cards of the hand, the candidate points of the bonus screens and the
// four-way choice.
#include "image/pixel_ops.h"
#include "recognition/glyph_sets.h"
#include "screen/field_text.h"
#include "screen/game_screen.h"
#include "screen/probe_table.h"

namespace vw::screen {
using engine::card;

Rect GameScreen::AtOrigin(const Rect& relative) const {
    return Offset(relative, Point{originX(), originY()});
}

Rect GameScreen::AtOrigin(const Rect& relative, Element element, int32_t number) const {
    const Point moved = layout_.Relative(screenType(), element, number);
    return Offset(relative, Point{originX() + moved.x, originY() + moved.y});
}

std::string GameScreen::ReadFieldText(int32_t glyphSet, const recognition::FieldColours& colours,
                                      Colour ink, const Rect& r) {
    recog_.Bind(gameWindow(), glyphSet);
    return recog_.ReadText(r.left, r.top, r.right, r.bottom, ink, colours.background,
                           colours.tolerance, 1, true);
}

std::optional<std::string> GameScreen::ReadLearnt(int32_t glyphSet, const Rect& region,
                                                  bool wholeBox) {
    if (!learnt_ || !learnt_->Reads(glyphSet))
        return std::nullopt;
    const Bitmap picture = matcher_.CaptureRegion(gameWindow(), region);
    if (wholeBox)
        return std::string(1, learnt_->ReadBox(glyphSet, picture).character);
    return learnt_->ReadDigits(glyphSet, picture);
}

// Black first, then red. A text that gives no number may be a face card's letter; a read "1"
// is the ten whose "0" was not recognised. Anything that is not a rank counts as no read.
int32_t GameScreen::ReadRank(const Rect& region) {
    if (const std::optional<std::string> text = ReadLearnt(recognition::kRankSet, region, true))
        return RankOfText(*text);
    for (const Colour ink : rankColours_.text) {
        const int32_t rank =
            RankOfText(ReadFieldText(recognition::kRankSet, rankColours_, ink, region));
        if (rank != 0)
            return rank;
    }
    return 0;
}

int32_t GameScreen::ReadSuit(const Rect& region) {
    if (const std::optional<std::string> text = ReadLearnt(recognition::kSuitSet, region, true))
        return SuitOfText(*text);
    for (const Colour ink : suitColours_.text) {
        const int32_t suit =
            SuitOfText(ReadFieldText(recognition::kSuitSet, suitColours_, ink, region));
        if (suit != 0)
            return suit;
    }
    return 0;
}

bool GameScreen::ProbeHeldMark(const Rect& region) {
    desktop::ToleranceScope tolerance(matcher_, layout::kHeldMarkTolerance);
    return matcher_.FindTemplate(gameWindow(), layout::kHeldMarkTemplate, region, nullptr);
}

void GameScreen::ReadHand() {
    model_.handCards.clear();
    for (int32_t i = 0; i < layout::kCardCount; ++i) {
        const layout::CardBoxes relative = layout::CardBoxesOf(i);
        const Rect rankBox = AtOrigin(relative.rank, Element::Card, i);
        card c;
        c.rank = ReadRank(rankBox);
        c.x = rankBox.left + layout::kCardClickInset;
        c.y = rankBox.top + layout::kCardClickInset;
        c.suit = ReadSuit(AtOrigin(relative.suit, Element::Card, i));
        c.held = ProbeHeldMark(AtOrigin(relative.held, Element::HoldMark, i));
        model_.handCards.push_back(c);
    }
}

// Every occurrence of the templates in the region: each search tries the templates in order,
// and a match is marked in the captured region so that the next search finds the next one.
void GameScreen::CollectPoints(std::vector<Point>& list, const layout::CollectorSpec& spec) {
    list.clear();
    const Rect region = AtOrigin(spec.region);
    Bitmap& captured = matcher_.ScratchRegion(gameWindow(), region);
    desktop::ToleranceScope tolerance(matcher_, spec.tolerance);
    while (list.size() < layout::kMaxCollectedPoints) {
        Point c;
        bool found = false;
        for (int32_t i = 0; i < spec.templateCount && !found; ++i)
            found = matcher_.FindTemplateInBitmap(captured, spec.templates[i], &c);
        if (!found)
            break;
        const Point point{region.left + c.x, region.top + c.y};
        // A template whose centre survives the mark would be found again and again.
        if (!list.empty() && list.back() == point)
            break;
        image::MarkFound(captured, Rect{c.x - 1, c.y - 1, c.x + 1, c.y + 1});
        list.push_back(point);
    }
}

void GameScreen::CollectScreen2Points() {
    CollectPoints(model_.screen2Points, layout::kScreen2Collector);
}

void GameScreen::CollectScreen5Points() {
    CollectPoints(model_.screen5Points, layout::kScreen5Collector);
}

void GameScreen::CollectScreen6Points() {
    CollectPoints(model_.screen6Points, layout::kScreen6Collector);
}

void GameScreen::ChooseScreen4() {
    if (model_.screen4Points.empty()) {
        for (size_t i = 0; i < layout::kChoiceSquares.size(); ++i)
            model_.screen4Points.push_back(layout::CentreOf(
                AtOrigin(layout::kChoiceSquares[i], Element::Door, static_cast<int32_t>(i))));
    }
    const int32_t n = static_cast<int32_t>(model_.screen4Points.size());
    model_.screen4Choice = RandomBelow(n);
    const int32_t preset = settings_.lines;
    if (preset >= 1 && preset <= n)
        model_.screen4Choice = preset - 1;
}

}  // namespace vw::screen
