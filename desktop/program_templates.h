// The templates the program uses: a picture in the user's template folder (<id>.bmp) first,
// so that pictures captured from the real game replace the shipped ones without a rebuild,
// then the pictures compiled into the program. A user template that cannot be read is not
// used (the compiled-in picture is), and is listed in UserProblems for the program to report.
#pragma once

#include <filesystem>
#include <vector>

#include "desktop/template_source.h"

namespace vw::desktop {

class ProgramTemplateSource : public TemplateSource {
  public:
    // An empty folder path means no user templates.
    explicit ProgramTemplateSource(std::filesystem::path userFolder);
    // The layered source points at the two members, so the object stays where it is made.
    ProgramTemplateSource(const ProgramTemplateSource&) = delete;
    ProgramTemplateSource& operator=(const ProgramTemplateSource&) = delete;
    std::optional<Bitmap> Load(int32_t id) override;

    // The files of the user's folder named as templates that cannot be used, as found when the
    // source was made.
    const std::vector<TemplateFileProblem>& UserProblems() const { return userProblems_; }

  private:
    std::vector<TemplateFileProblem> userProblems_;
    FolderTemplateSource user_;
    BytesTemplateSource builtIn_;
    LayeredTemplateSource layered_;
};

}  // namespace vw::desktop
