/*
 * Writes a picture as a BMP file by sending a small file header and then the borrowed block in one
 * piece, since the block already has the file's layout.
 */
#include "image/dib_image_bmp.h"

namespace vw::image {

bool DibImageBmp::Encode(DibFile* sink) {
    if (sink == nullptr) {
        SetLastError("null file handler");
        return false;
    }
    if (Block() == nullptr) {
        SetLastError("null image!!!");
        return false;
    }
    const size_t blockSize = BlockSize();
    // The rows end the block, so this is header plus colour table: 40 + 16 * 4 = 104 at 4 bits,
    // and the rows then start at file byte 118.
    const size_t pixelOffset = blockSize - Header().imageSize;

    uint8_t fileHeader[kBmpFileHeaderSize] = {'B', 'M'};
    StoreLe32(fileHeader + 2, static_cast<uint32_t>(kBmpFileHeaderSize + blockSize));
    StoreLe32(fileHeader + 10, static_cast<uint32_t>(kBmpFileHeaderSize + pixelOffset));
    // Whatever was left in the block's header, the file carries the image's own.
    CopyHeaderToBlock();

    if (sink->Write(fileHeader, sizeof fileHeader, 1) != 1 ||
        sink->Write(Block(), blockSize, 1) != 1) {
        SetLastError("Encode: write failed");
        return false;
    }
    return true;
}

}  // namespace vw::image
