#include "platform/sim/picture_source.h"

#include <utility>

namespace vw::platform::sim {

PictureSource::PictureSource(Bitmap picture, Colour fill)
    : picture_(std::move(picture)), fill_(fill) {}

PictureSource PictureSource::Solid(Colour colour) {
    return PictureSource(Bitmap(), colour);
}

Bitmap PictureSource::Render(Size size) {
    if (picture_.Width() == size.width && picture_.Height() == size.height)
        return picture_;
    Bitmap out(size.width, size.height, fill_);
    out.Blit(picture_, 0, 0);
    return out;
}

const Bitmap& PictureSource::Rendered(Size size) {
    if (picture_.Width() == size.width && picture_.Height() == size.height)
        return picture_;
    composed_.Reshape(size.width, size.height);
    composed_.Fill(fill_);
    composed_.Blit(picture_, 0, 0);
    return composed_;
}

}  // namespace vw::platform::sim
