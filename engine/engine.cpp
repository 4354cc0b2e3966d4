#include "engine/engine.h"

#include <algorithm>

#include "engine/hold_strategy.h"

namespace vw::engine {

Engine::Engine(GameModel& model, DecisionRandom random, ThreadStarter startThread)
    : model_(model), random_(std::move(random)), startThread_(std::move(startThread)) {
    model_.decisionTarget.Store(kNoPoint);
}

Engine::~Engine() {
    // A decision thread reads this engine's copies and writes the model; wait until it has
    // finished. Its work is one hold decision, so the wait is short.
    for (int n = running_->count.load(std::memory_order_acquire); n != 0;
         n = running_->count.load(std::memory_order_acquire)) {
        running_->count.wait(n, std::memory_order_acquire);
    }
}

MoveList Engine::RequestMove(std::string_view signature) {
    if (signature.size() < kMinSignatureLength) {
        return {};
    }

    // Whether a decision thread runs is read once: a thread that finishes during this request
    // is seen by the next one, never half-way through this one, where its answer would meet
    // copies and change tests of another screen.
    const bool busy = model_.engineBusy.Load();

    // 1. Refresh the working copies, never while a decision thread reads them.
    if (!busy) {
        engineItems_ = model_.screenItems;
        engineCards_ = model_.handCards;
        engineSignature_.assign(signature);
        engineDrawButton_ = model_.drawButtonPos.Load();
    }

    // 2. Change detection: every test runs, so settingsChanged is always consumed.
    bool changed = forceNewDecision_;
    if (lastSignature_ != engineSignature_) {
        changed = true;
    }
    if (engineItems_ != lastItems_) {
        changed = true;
    }
    if (!SameHand(engineCards_, lastCards_)) {
        changed = true;
    }
    if (engineDrawButton_ != lastDrawButton_) {
        changed = true;
    }
    if (model_.settingsChanged) {
        model_.settingsChanged = false;
        changed = true;
    }

    // 3. A screen button showing in the caller's signature wins, busy or not. Whatever screen
    // comes next is decided afresh.
    for (int32_t i = 0; i <= kLastScreenButton; ++i) {
        if (signature[static_cast<size_t>(i)] == 'X') {
            forceNewDecision_ = true;
            model_.decisionTarget.Store(kNoPoint);
            return {i};
        }
    }

    // While a decision thread runs, the target belongs to it: it will store the answer for
    // the screen it was started on, which is not necessarily this one. Nothing is answered
    // until it has finished; the next request then decides for the screen showing then.
    if (busy) {
        return {};
    }

    // 4. A preset or random candidate point, answered for this screen only: the next screen
    // without one is decided afresh even if it reads like the last decided one.
    if (Point target; CandidatePoint(target)) {
        forceNewDecision_ = true;
        model_.decisionTarget.Store(target);
        return {kTargetMove};
    }

    // 5. A new hold decision for a changed screen.
    if (changed) {
        StartDecision();
    }

    // 6. The finished answer, repeated until the screen changes. Not busy and unchanged, the
    // target is the answer of the last decision, which was started on exactly this screen.
    if (!model_.engineBusy.Load() && !model_.decisionTarget.Load().IsNone()) {
        return {kTargetMove};
    }
    return {};
}

bool Engine::CandidatePoint(Point& target) {
    if (!model_.screen4Points.empty() && model_.screen4Choice != -1) {
        // The reader keeps the choice inside the list; anything else is ignored.
        if (model_.screen4Choice >= 0 &&
            static_cast<size_t>(model_.screen4Choice) < model_.screen4Points.size()) {
            target = model_.screen4Points[static_cast<size_t>(model_.screen4Choice)];
            return true;
        }
    }
    for (const std::vector<Point>* points :
         {&model_.screen6Points, &model_.screen5Points, &model_.screen2Points}) {
        if (!points->empty()) {
            target = (*points)[random_() % points->size()];
            return true;
        }
    }
    return false;
}

void Engine::StartDecision() {
    forceNewDecision_ = false;
    lastSignature_ = engineSignature_;
    lastItems_ = engineItems_;
    lastCards_ = engineCards_;
    lastDrawButton_ = engineDrawButton_;
    // A hand some of whose cards are held goes on as it began; any other screen takes the
    // choice of the moment.
    const bool someHeld =
        std::any_of(engineCards_.begin(), engineCards_.end(), [](const card& c) { return c.held; });
    if (!someHeld || !choiceTaken_) {
        decisionChoice_ = holdChoiceSource_ ? holdChoiceSource_() : HoldChoice{};
        choiceTaken_ = true;
    }
    model_.decisionTarget.Store(kNoPoint);
    model_.engineBusy.Store(true);

    running_->count.fetch_add(1, std::memory_order_relaxed);
    auto job = [this, running = running_] {
        EngineWorker(*this);
        // From here on only the shared counter is touched, never the engine.
        running->count.fetch_sub(1, std::memory_order_release);
        running->count.notify_all();
    };
    if (!startThread_(std::move(job))) {
        running_->count.fetch_sub(1, std::memory_order_relaxed);
        model_.engineBusy.Store(false);
    }
}

Point Engine::DecideForSignature() const {
    if (engineSignature_.size() < kMinSignatureLength || engineSignature_[kDrawButton] != 'X') {
        return kNoPoint;
    }
    if (engineSignature_[kHoldMarker] == 'X') {
        return DecideHold();
    }
    return engineDrawButton_;
}

Point Engine::DecideHold() const {
    return DecideHoldBy(decisionChoice_, engineCards_, engineDrawButton_);
}

int EngineWorker(Engine& engine) {
    Point target = engine.DecideForSignature();
    engine.model_.decisionTarget.Store(target);
    engine.model_.engineBusy.Store(false);
    return 0;
}

}  // namespace vw::engine
