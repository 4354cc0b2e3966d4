// A folder of its own under the system's temporary folder for the files a run would
// otherwise leave where the program keeps its files (mkdtemp, so no other user can have
// planted anything in it); it is removed with everything in it when the object goes.
#pragma once

#include "platform/temp_folder.h"

namespace vw::sim {

class ScratchFolder : public platform::TempFolder {
  public:
    // An empty path() when no folder could be made, with the reason in error().
    ScratchFolder() : TempFolder("velloway-sim") {}
};

}  // namespace vw::sim
