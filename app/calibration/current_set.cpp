#include "app/calibration/current_set.h"

#include "calibration/game_geometry.h"
#include "desktop/program_templates.h"
#include "recognition/field_colours_file.h"
#include "recognition/glyph_table_loader.h"

namespace vw::app {

calibration::CalibratedSet CurrentTemplateSet(const std::filesystem::path& userFolder) {
    calibration::CalibratedSet set;
    desktop::ProgramTemplateSource templates(userFolder);
    for (const calibration::TemplatePlace& place : calibration::TemplatePlaces()) {
        if (std::optional<Bitmap> picture = templates.Load(place.id))
            set.templates[place.id] = std::move(*picture);
    }
    // Unusable user files fall back to the built-in ones here as at the program's start.
    set.glyphs = recognition::LoadGlyphTable(userFolder).table;
    set.colours = recognition::LoadFieldColours(userFolder).table;
    return set;
}

}  // namespace vw::app
