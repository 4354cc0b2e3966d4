// DibImage: an in-memory, device-independent pixel image. One block holds the 40-byte
// information header, the colour table and the pixel rows, stored bottom-up and padded to
// a multiple of 4 bytes. Images are made from a Bitmap, read and written pixel by pixel,
// turned back into a Bitmap and saved as BMP files. No operation throws; failures answer
// false or null and leave a text in LastError() where said.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "image/dib_file.h"
#include "image/dib_header.h"
#include "image/image_color.h"

namespace vw::image {

// Image type codes. Create stores the code it is given; only Encode and SaveFile act on one.
inline constexpr int kDibTypeUnknown = 0;
inline constexpr int kDibTypeBmp = 1;

// Images for which width x height x bit depth / 256 exceeds this are refused.
inline constexpr uint64_t kDibImageMaxMemory = 256000000;  // DIBIMAGE_MAX_MEMORY

class DibImage {
  public:
    explicit DibImage(int typeCode = kDibTypeUnknown);
    virtual ~DibImage();

    DibImage(const DibImage&) = delete;
    DibImage& operator=(const DibImage&) = delete;
    DibImage(DibImage&& other) noexcept;
    DibImage& operator=(DibImage&& other) noexcept;

    // Makes a new block for an image of the given size; the bit depth is normalised to 1, 4,
    // 8 or 24. The colour table is zeroed; pixel rows are zero too. Returns the block's
    // address, or null (with LastError set) when the size is not positive, too large, or
    // the block cannot be allocated. Any previous block is freed first; a borrowing view
    // refuses and returns null.
    uint8_t* Create(int32_t width, int32_t height, int32_t bitDepth,
                    int typeCode = kDibTypeUnknown);

    // Replaces the image with a 24-bit copy of the bitmap. An empty bitmap stands for a null
    // handle: the image is left empty and the answer is false.
    bool LoadFromBitmap(const Bitmap& bitmap);

    // A new bitmap with this image's pixels (paletted pixels through the colour table);
    // an empty bitmap when the image has no block.
    Bitmap ToDibSection() const;

    // Frees the block. A borrowing view refuses and answers false. The header is kept, so
    // Width() and Height() keep reporting the last created size.
    bool Destroy();

    int32_t Width() const { return header_.width; }
    int32_t Height() const { return header_.height; }
    int BitDepth() const { return header_.bitDepth; }
    uint32_t RowStride() const { return stride_; }
    bool IsPaletted() const { return header_.coloursUsed != 0; }
    int TypeCode() const { return typeCode_; }
    const DibInfoHeader& Header() const { return header_; }

    // The block (header, colour table, rows) and its size; null and 0 while empty.
    uint8_t* Block() { return block_; }
    const uint8_t* Block() const { return block_; }
    size_t BlockSize() const { return block_ != nullptr ? blockSize_ : 0; }

    // Stored row `row`, counted from the bottom of the picture; null without a block or for
    // a row outside 0 .. Height() - 1.
    uint8_t* RowBits(int32_t row);
    const uint8_t* RowBits(int32_t row) const;

    // Pixel (x, y) with y = 0 the bottom row. Outside the image: the colour of pixel (0, 0),
    // or all zero without a block.
    ImageColor ReadPixel(int32_t x, int32_t y) const;
    // Stores a 0x00BBGGRR colour at (x, y); paletted images get the nearest entry's index.
    // Outside the image or without a block nothing happens.
    void WritePixel(int32_t x, int32_t y, Colour colour);

    // Colour-table access; out of range reads give all zero and writes do nothing.
    ImageColor PaletteColor(uint32_t index) const;
    void SetPaletteColor(uint32_t index, ImageColor colour);

    // Palette index of pixel (x, y) for depths 1, 4 and 8. Reads give 0 without a colour
    // table and the first byte of the pixel rows outside the image; writes keep the other
    // pixels sharing the byte and do nothing outside.
    uint8_t ReadPixelIndex(int32_t x, int32_t y) const;
    void WritePixelIndex(int32_t x, int32_t y, uint8_t index);

    // The colour-table index nearest to the colour (sum of squared channel differences,
    // lowest index among equals). The last answer is cached.
    uint8_t NearestPaletteIndex(ImageColor colour);

    // Writes the image to a file (created or truncated) in the given format. False when the
    // file cannot be opened (LastError unchanged), when encoding fails, or when a write fails.
    bool SaveFile(const std::filesystem::path& path, int typeCode);
    // Writes the image in the given format to the sink; only kDibTypeBmp is known.
    bool Encode(DibFile* sink, int typeCode);

    const std::string& LastError() const { return lastError_; }

  protected:
    struct BorrowTag {};
    // A view that shares owner's header, state and block without owning the block.
    DibImage(DibImage& owner, BorrowTag);

    void SetLastError(std::string text);
    void CopyHeaderToBlock();

  private:
    uint32_t PaletteSize() const { return IsPaletted() ? header_.coloursUsed : 0; }
    const uint8_t* Palette() const { return block_ + kDibInfoHeaderSize; }
    uint8_t* Palette() { return block_ + kDibInfoHeaderSize; }
    const uint8_t* PixelRows() const {
        return block_ + kDibInfoHeaderSize + kDibPaletteEntrySize * PaletteSize();
    }
    uint8_t* PixelRows() {
        return block_ + kDibInfoHeaderSize + kDibPaletteEntrySize * PaletteSize();
    }
    bool Inside(int32_t x, int32_t y) const {
        return block_ != nullptr && x >= 0 && y >= 0 && x < header_.width && y < header_.height;
    }
    void MoveFrom(DibImage& other) noexcept;

    DibInfoHeader header_;
    std::unique_ptr<uint8_t[]> owned_;
    uint8_t* block_ = nullptr;
    size_t blockSize_ = 0;
    uint32_t stride_ = 0;
    int typeCode_ = kDibTypeUnknown;
    std::string lastError_;

    ImageColor cachedColour_;
    uint8_t cachedIndex_ = 0;
    bool cacheValid_ = false;

    bool borrowed_ = false;
    const DibImage* owner_ = nullptr;
};

}  // namespace vw::image
