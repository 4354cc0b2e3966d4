#include "table/style_options.h"

namespace vw::table {

bool IsStyleOption(const std::string& name) {
    return name == "--style" || name == "--deck" || name == "--font";
}

bool TakeStyleOption(const std::string& name, const std::string& value,
                     table::StyleRequest* request, std::string* error) {
    std::string* slot = name == "--style"  ? &request->style
                        : name == "--deck" ? &request->deck
                                           : &request->font;
    if (value.empty()) {
        *error = name + " needs a value";
        return false;
    }
    if (!slot->empty()) {
        *error = name + " is given twice";
        return false;
    }
    *slot = value;
    return true;
}

std::shared_ptr<const table::TableStyle> LoadStyle(const table::StyleRequest& request,
                                                   std::string* error) {
    std::string reason;
    std::shared_ptr<const table::TableStyle> style = table::LoadTableStyle(request, &reason);
    if (!style)
        *error = "bad look: " + reason;
    return style;
}

}  // namespace vw::table
