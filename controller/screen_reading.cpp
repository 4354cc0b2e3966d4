/*
 * Combines a signature with the model's current fields into one reading and compares two readings,
 * so the play step acts only when consecutive ones match.
 */
#include "controller/controller_state.h"

namespace vw::controller {

bool SameScreenReading(const ScreenReading& a, const ScreenReading& b) {
    // Equal signatures alone are not enough: a moved draw button also makes two readings differ.
    return a.signature == b.signature && engine::SameHand(a.hand, b.hand) && a.items == b.items &&
           a.screen2Points == b.screen2Points && a.screen4Points == b.screen4Points &&
           a.screen5Points == b.screen5Points && a.screen6Points == b.screen6Points &&
           a.drawButton == b.drawButton;
}

ScreenReading TakeScreenReading(const std::string& signature, const engine::GameModel& model) {
    return ScreenReading{signature,           model.handCards,           model.screenItems,
                         model.screen2Points, model.screen4Points,       model.screen5Points,
                         model.screen6Points, model.drawButtonPos.Load()};
}

}  // namespace vw::controller
