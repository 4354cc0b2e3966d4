// A content source that shows one fixed picture: drawn from the window's top-left corner,
// and where the window is larger than the picture the rest is a fill colour.
#pragma once

#include "platform/sim/content_source.h"

namespace vw::platform::sim {

class PictureSource : public ContentSource {
  public:
    explicit PictureSource(Bitmap picture, Colour fill = 0);
    // A picture of one colour, whatever the window's size.
    static PictureSource Solid(Colour colour);

    Bitmap Render(Size size) override;
    const Bitmap& Rendered(Size size) override;

    void SetPicture(Bitmap picture) { picture_ = std::move(picture); }
    const Bitmap& Picture() const { return picture_; }

  private:
    Bitmap picture_;
    Colour fill_;
    // The picture on the fill at the last size asked, when that differs from the picture's.
    Bitmap composed_;
};

}  // namespace vw::platform::sim
