// ReadScreen: one tick's reading of the game into the signature, the game model's lists, the
// bet and refill state and the pictures for the hint display.
#include "screen/game_screen.h"
#include "screen/probe_table.h"

namespace vw::screen {
using engine::kBuyButton;
using engine::kContinueButton;
using engine::kDealButton;
using engine::kDrawButton;
using engine::kFreeCoinsButton;
using engine::kHoldMarker;
using engine::kLowerBetButton;
using engine::kLowStakesSign;
using engine::kPickMarker;
using engine::kPlayAgainButton;
using engine::kPopupButton;
using engine::kRaiseBetButton;
using engine::kRankButton;
using engine::kRefillButton;
using engine::kSignatureLength;
using engine::kWelcomeButton;
using engine::ScreenType;

std::string BlankSignature() {
    return std::string(kSignatureLength, '.');
}

std::string GameScreen::ReadScreen() {
    if (!FindGame())
        return BlankSignature();
    // While the user holds the button nothing is read: the user may be dragging or clicking
    // in the game, and the screen may be half-way through a change.
    if (IsPrimaryButtonDown())
        return signature_;
    signature_ = BlankSignature();
    // Emptied, but its storage kept for this tick's hint picture.
    pictures_.hintImage.Reshape(0, 0);

    const TickCount now = clock_.Ticks();
    const ScreenType type = screenType();
    shownBet_ = 0;

    if (type == ScreenType::Hand) {
        ReadHandScreen(now);
    } else {
        bet_.lowStakesLatched = false;
        model_.screenItems.clear();
    }

    if (type == ScreenType::Welcome)
        signature_[kWelcomeButton] = ProbePos1();

    if (type == ScreenType::PickBonus) {
        signature_[kPickMarker] = ProbePos24();
        if (signature_[kPickMarker] == 'X') {
            CollectScreen2Points();
            CaptureHintRegion(AtOrigin(layout::kScreen2Collector.region));
        } else {
            model_.screen2Points.clear();
            signature_[kContinueButton] = ProbePos3();
        }
    } else {
        model_.screen2Points.clear();
    }

    if (type == ScreenType::OutOfCoins && settings_.refillbucket)
        ReadRefillScreen(now);

    if (type == ScreenType::FourWayChoice) {
        ChooseScreen4();
        CaptureHintRegion(AtOrigin(layout::kScreen4HintRegion));
    } else {
        model_.screen4Choice = -1;
        model_.screen4Points.clear();
    }

    if (type == ScreenType::SpotPick) {
        CollectScreen5Points();
        CaptureHintRegion(AtOrigin(layout::kScreen5Collector.region));
    } else {
        model_.screen5Points.clear();
    }

    if (type == ScreenType::SpotPickWide) {
        CollectScreen6Points();
        CaptureHintRegion(AtOrigin(layout::kScreen6Collector.region));
    } else {
        model_.screen6Points.clear();
    }

    if (type == ScreenType::PlayAgain) {
        pictures_.probeImages[kPlayAgainButton] = Bitmap();
        signature_[kPlayAgainButton] = ProbePos16();
    }
    if (type == ScreenType::Rank) {
        RefreshRankImage();
        signature_[kRankButton] = ProbePos15();
    }
    if (type == ScreenType::Popup) {
        pictures_.probeImages[kPopupButton] = Bitmap();
        signature_[kPopupButton] = ProbePos0();
    }

    CaptureProbeImages();
    KeepReading();
    return signature_;
}

void GameScreen::KeepReading() {
    reading_.screenType = screenType();
    reading_.origin = Point{originX(), originY()};
    reading_.signature = signature_;
    reading_.hand = model_.handCards;
    reading_.items = model_.screenItems;
    reading_.screen2Points = model_.screen2Points;
    reading_.screen4Points = model_.screen4Points;
    reading_.screen5Points = model_.screen5Points;
    reading_.screen6Points = model_.screen6Points;
    reading_.bet = shownBet_;
    NoteReadingForClicks();
}

void GameScreen::ReadHandScreen(TickCount now) {
    signature_[kHoldMarker] = ProbePos19();
    signature_[kDrawButton] = ProbePos18();
    ReadHand();
    CaptureHintRegion(AtOrigin(layout::kHandHintRegion));
    if (!model_.autoPlayActive)
        bet_.lowStakesLatched = false;
    if (bet_.betLevels.empty())
        bet_.betLevels.assign(kBetLevelAmounts.begin(), kBetLevelAmounts.end());

    if (settings_.refillbucket && now - refill_.lastRefillRead >= kRefillReadIntervalMs)
        signature_[kRefillButton] = ProbePos2();
    signature_[kDealButton] = ProbePos13();

    const int32_t b = settings_.betper;
    if (b == kRandomBetSetting || settings_.lowerstakes)
        signature_[kLowStakesSign] = ProbePos5();
    if (!bet_.shuffleStarted) {
        bet_.lastBetShuffle = now - kBetShuffleMs;
        bet_.shuffleStarted = true;
    }
    if (signature_[kLowStakesSign] == 'X') {
        bet_.lastBetShuffle = now - kBetShuffleMs;
        bet_.lowStakesLatched = true;
    }

    const int32_t bet = ReadBet(AtOrigin(layout::kBetBox, Element::BetField));
    shownBet_ = bet;
    // The bet cannot change while a hand is in play (the draw button shows): a bet button
    // asked for then would be clicked on every tick and the hand never drawn, for instance
    // when the game has just lowered the bet to the coins that are left.
    const bool handInPlay = signature_[kDrawButton] == 'X';
    // A fixed level; a setting outside the table sets no target.
    const int32_t fixedLevels = static_cast<int32_t>(bet_.betLevels.size()) - 1;
    if (b >= 1 && b <= fixedLevels && !bet_.lowStakesLatched && !handInPlay)
        ProbeBetButtons(bet, bet_.betLevels[static_cast<size_t>(b)]);

    if (b == kRandomBetSetting && now - bet_.lastBetShuffle >= kBetShuffleMs) {
        bet_.randomBetLevel = RandomBelow(kRandomBetLevels) + 1;
        bet_.lastBetShuffle = now;
    }
    if (bet_.lowStakesLatched)
        bet_.randomBetLevel = 1;
    if ((b == kRandomBetSetting || bet_.lowStakesLatched) && !handInPlay)
        ProbeBetButtons(bet, bet_.betLevels[static_cast<size_t>(bet_.randomBetLevel)]);

    // The balance is read on every hand screen; the play controller reads it for itself.
    ReadCoins();
}

// Only the button that moves the bet toward the target is looked for.
void GameScreen::ProbeBetButtons(int32_t bet, int32_t target) {
    if (bet < target)
        signature_[kRaiseBetButton] = ProbePos7();
    if (bet > target)
        signature_[kLowerBetButton] = ProbePos6();
}

void GameScreen::ReadRefillScreen(TickCount now) {
    refill_.lastRefillRead = now;
    signature_[kBuyButton] = ProbePos4();
    if (!refill_.buttonCheckStarted) {
        refill_.lastRefillButtonCheck = now - kRefillButtonIntervalMs;
        refill_.buttonCheckStarted = true;
    }
    if (model_.autoPlayActive && now - refill_.lastRefillButtonCheck < kRefillButtonIntervalMs)
        return;
    signature_[kFreeCoinsButton] = ProbePos8();
    refill_.lastRefillButtonCheck = now;
}

void GameScreen::CaptureHintRegion(const Rect& region) {
    pictures_.hintRect = region;
    matcher_.CaptureRegionInto(gameWindow(), region, &pictures_.hintImage);
}

void GameScreen::RefreshRankImage() {
    const int64_t band = matcher_.CountColour(
        gameWindow(), layout::kRankBandColour,
        AtOrigin(layout::kRankBandCheck, Element::RankPicture), layout::kRankBandTolerance);
    const Rect& picture =
        band >= layout::kRankBandMinPixels ? layout::kRankPictureRight : layout::kRankPictureLeft;
    matcher_.CaptureRegionInto(gameWindow(), AtOrigin(picture, Element::RankPicture),
                               &pictures_.rankImage);
    if (rankPictureChanged_)
        rankPictureChanged_();
}

// A position's picture is taken the first time it shows and then kept.
void GameScreen::CaptureProbeImages() {
    for (size_t i = 0; i < static_cast<size_t>(kSignatureLength); ++i) {
        if (signature_[i] == 'X' && pictures_.probeImages[i].Empty())
            pictures_.probeImages[i] = matcher_.CaptureRegion(gameWindow(), probeRect_[i]);
    }
}

}  // namespace vw::screen
