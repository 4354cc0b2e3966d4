// The hint display as the play controller feeds it.
#pragma once

#include <string>

#include "engine/game_model.h"

namespace vw::controller {

class HintView {
  public:
    virtual ~HintView() = default;
    // The signature of the screen last read; the display shows the picture of its first 'X'.
    virtual void SetSignature(const std::string& signature) = 0;
    // The engine's answer for that screen; an empty list shows no move.
    virtual void ShowMoves(const engine::MoveList& moves) = 0;
};

}  // namespace vw::controller
