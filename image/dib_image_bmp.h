// The BMP encoder: a borrowing view of a DibImage that writes it as an uncompressed BMP
// file (14-byte file header, then the image's block as it stands).
#pragma once

#include "image/dib_image.h"

namespace vw::image {

class DibImageBmp : public DibImage {
  public:
    // Borrows owner's block for the life of the view; the view frees nothing.
    explicit DibImageBmp(DibImage& owner) : DibImage(owner, BorrowTag{}) {}

    bool Encode(DibFile* sink);
};

}  // namespace vw::image
