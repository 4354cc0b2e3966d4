// A decision service whose decision threads are held back until the test runs them, and
// whose random choices come from a list the test sets.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/hand_text.h"

namespace vw::test {

// A 26-character signature with 'X' at the given positions.
inline std::string Sig(std::initializer_list<int> xs) {
    std::string s(26, '.');
    for (int i : xs) {
        s[static_cast<size_t>(i)] = 'X';
    }
    return s;
}

// The hand screen: draw button (18) and hand (19) showing.
inline const std::string kHandScreen = Sig({18, 19});

class EngineFixture : public ::testing::Test {
  protected:
    ~EngineFixture() override { RunJobs(); }

    // Runs the decision threads started so far, in order, on the test's thread.
    void RunJobs() {
        while (!jobs_.empty()) {
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            job();
        }
    }

    engine::GameModel model_;
    std::deque<std::function<void()>> jobs_;
    int threadsStarted_ = 0;
    bool threadsFail_ = false;
    std::vector<uint32_t> randomValues_{0};
    size_t randomNext_ = 0;
    engine::Engine engine_{model_,
                           [this] { return randomValues_[randomNext_++ % randomValues_.size()]; },
                           [this](std::function<void()> job) {
                               ++threadsStarted_;
                               if (threadsFail_) {
                                   return false;
                               }
                               jobs_.push_back(std::move(job));
                               return true;
                           }};
};

}  // namespace vw::test
