// Every game template the reader searches for, with the scene of the table that shows it
// and where it is cut from: the template cutter recuts them from the renderer and the tests
// check that the checked-in bitmaps still match.
#pragma once

#include <cstdint>
#include <vector>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "table/table_view.h"

namespace vw::table {

struct TemplatePlace {
    int32_t id = 0;
    int32_t width = 0;
    int32_t height = 0;
    TableView scene;  // a view of the table in which the template shows
    Rect crop;        // relative to the scene's origin, inclusive; width x height
};

const std::vector<TemplatePlace>& TemplateCatalogue();
// The catalogue entry of an id, or null.
const TemplatePlace* FindTemplatePlace(int32_t id);
// Renders the scene and cuts the template out of it.
Bitmap CutTemplate(const TemplatePlace& place);

// A representative view of a screen in one of its looks, as the catalogue and the tests use:
// a dealt hand with a held card and every sign of the hand screen showing, bonus screens
// ready for picks, and so on. `done` asks for a bonus screen whose picks are used up or a
// hand screen after the draw; `extras` for the free-coins button and the low-stakes sign.
TableView SampleView(Screen screen, int32_t variant, bool done = false, bool extras = false);

}  // namespace vw::table
