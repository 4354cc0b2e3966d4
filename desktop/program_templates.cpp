/*
 * Joins the user's template folder and the compiled-in pictures into one source, checking the
 * folder once at construction.
 */
#include "desktop/program_templates.h"

#include <utility>

#include "resources/resources.h"

namespace vw::desktop {

// userProblems_ must stay declared before user_, whose initialiser moves the path away.
ProgramTemplateSource::ProgramTemplateSource(std::filesystem::path userFolder)
    : userProblems_(CheckTemplateFolder(userFolder)),
      user_(std::move(userFolder)),
      builtIn_([](int32_t id) { return resources::Find(id); }),
      layered_({&user_, &builtIn_}) {}

std::optional<Bitmap> ProgramTemplateSource::Load(int32_t id) {
    return layered_.Load(id);
}

}  // namespace vw::desktop
