// The decision service: the one entry point through which the play controller asks what to
// do on the screen that is showing.
//
// Screen buttons and candidate points are answered at once. The hold decision on a dealt
// hand runs on a short-lived worker thread: while it runs the answer is empty, the caller
// polls `engineBusy` and then reads `decisionTarget`. A new decision is started only when the
// signature, the hand (cards, hold marks or click points), the screen items or the draw
// button's place changed, the settings were changed, or the caller found the last answer
// could not be clicked (ForgetDecision).
//
// Every answer belongs to the screen it was made for: a decision thread's target is answered
// only while the screen reads exactly as it did when the thread was started (signature, hand,
// items and draw button), and nothing but a screen button is answered while a thread runs, since
// the target then belongs to that thread. So a move is never played on a screen it was not made
// for, however late the thread finishes.
//
// Threads: RequestMove runs on the user-interface thread and never waits. At most one
// decision thread runs at a time; it reads only the engine's private copies (written by the
// user-interface thread only while `engineBusy` is false), stores
// `decisionTarget` and then clears `engineBusy` (release). RequestMove reads `engineBusy`
// once per call. The destructor waits for a running decision thread, whose work is one short
// hold decision, so it never touches freed memory.
//
// The hold decision is the rule table's unless a hold-choice source says otherwise (the best
// hold for a pay table, once its tables are ready). The choice is asked for on the
// user-interface thread when a decision starts on a hand with no card held, and kept while
// cards of that hand are held, so one hand is never held partly by one strategy and partly by
// the other: a changed setting or tables that became ready take effect from the next hand.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/geometry.h"
#include "engine/decision_random.h"
#include "engine/game_model.h"
#include "engine/hold_choice.h"
#include "engine/signature.h"
#include "engine/worker_thread.h"

namespace vw::engine {

// Answers the hold choice the user's settings ask for now; called on the user-interface
// thread.
using HoldChoiceSource = std::function<HoldChoice()>;

class Engine {
  public:
    // The service reads the screen buttons, the draw button and the hold marker.
    static constexpr size_t kMinSignatureLength = static_cast<size_t>(kHoldMarker) + 1;

    explicit Engine(GameModel& model, DecisionRandom random = ClockSeededRandom(),
                    ThreadStarter startThread = StartDetachedThread);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Answers for this tick's signature: empty, one button code 0..kLastScreenButton, or
    // kTargetMove. A signature shorter than kMinSignatureLength is rejected: empty answer,
    // nothing changed.
    MoveList RequestMove(std::string_view signature);

    // The decision thread's answer on the copies of the last started decision: none when the
    // draw button is not showing, the hold strategy's click while the hand is showing, else
    // the draw button.
    Point DecideForSignature() const;

    // The hold strategy on the engine's copy of the hand: the rule table, or the best hold
    // when the choice taken for this hand has its tables.
    Point DecideHold() const;

    // The last answer could not be clicked where it points (the game moved under it): the next
    // request decides afresh even when the screen reads as it did. User-interface thread only.
    void ForgetDecision() { forceNewDecision_ = true; }

    // Where the hold choice comes from; without a source the rule table answers. User-interface
    // thread only.
    void SetHoldChoiceSource(HoldChoiceSource source) { holdChoiceSource_ = std::move(source); }

  private:
    friend int EngineWorker(Engine& engine);

    bool HandChanged();
    bool CandidatePoint(Point& target);
    void StartDecision();

    GameModel& model_;
    DecisionRandom random_;
    ThreadStarter startThread_;

    // Copies the current or last decision works on.
    std::vector<card> engineCards_;
    std::vector<mainType> engineItems_;
    std::string engineSignature_;
    Point engineDrawButton_ = kNoPoint;
    // Copies taken when the last decision thread was started: the screen its answer
    // belongs to.
    std::vector<card> lastCards_;
    std::vector<mainType> lastItems_;
    std::string lastSignature_;
    Point lastDrawButton_ = kNoPoint;
    // A screen button or a candidate point was answered since: the next screen that needs a
    // hold decision gets a new one even when it reads like the last decided screen.
    bool forceNewDecision_ = false;

    HoldChoiceSource holdChoiceSource_;
    // The choice of the current or last decision, taken afresh on a hand with no card held and
    // kept while its cards are held. Written only while `engineBusy` is false, read by the
    // decision thread.
    HoldChoice decisionChoice_;
    bool choiceTaken_ = false;

    // Decision threads not yet finished. Shared with each thread so that its last step,
    // announcing the end, never touches the engine itself.
    struct Running {
        std::atomic<int> count{0};
    };
    std::shared_ptr<Running> running_ = std::make_shared<Running>();
};

// The decision thread's body: decide, store decisionTarget, then clear engineBusy. Returns 0.
int EngineWorker(Engine& engine);

}  // namespace vw::engine
