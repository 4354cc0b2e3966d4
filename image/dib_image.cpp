/*
 * Holds one picture in a single heap block laid out as a BMP file wants it: information header,
 * colour table, then rows from the bottom up. Create sizes and zeroes the block, LoadFromBitmap
 * fills it, the pixel methods address it through RowBits, and Encode lends it to a short-lived
 * DibImageBmp view for writing. The code goes by the header_ member; the copy inside the block is
 * refreshed from it. Destroy drops the block but keeps the header, so the size alone does not show
 * that pixels exist and block_ has to be tested.
 */
#include "image/dib_image.h"

#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "image/dib_image_bmp.h"

namespace vw::image {
namespace {

constexpr size_t kMaxLastErrorLength = 255;

// Rounds up to the next supported depth, so 2 becomes 4, and 16 and 32 both end at 24; zero and
// negative values become 1. The result is never zero, which ExceedsMemoryLimit relies on when it
// divides by it.
int NormalisedBitDepth(int32_t bitDepth) {
    if (bitDepth <= 1) {
        return 1;
    }
    if (bitDepth <= 4) {
        return 4;
    }
    if (bitDepth <= 8) {
        return 8;
    }
    return 24;
}

// Width x height x depth / 256 against the memory limit, without wrapping: the product of
// two 31-bit sizes and a depth of 24 does not fit in 64 bits.
bool ExceedsMemoryLimit(uint64_t width, uint64_t height, uint64_t depth) {
    const uint64_t pixels = width * height;  // below 2^62
    if (pixels > std::numeric_limits<uint64_t>::max() / depth) {
        return true;
    }
    // For 24 bits this limit is looser than the 32-bit size fields: 40000 x 40000 gives
    // 150,000,000 and passes here, yet its 4.8 billion bytes are refused later in Create.
    return pixels * depth / 256 > kDibImageMaxMemory;
}

}  // namespace

DibImage::DibImage(int typeCode) : typeCode_(typeCode) {
    header_.xPixelsPerMetre = kDibPixelsPerMetre;
    header_.yPixelsPerMetre = kDibPixelsPerMetre;
}

// Copies the owner's fields as they are now. owned_ stays null, so the view cannot free the block,
// and the raw block_ pointer is good only until the owner destroys or recreates its image.
DibImage::DibImage(DibImage& owner, BorrowTag)
    : header_(owner.header_),
      block_(owner.block_),
      blockSize_(owner.blockSize_),
      stride_(owner.stride_),
      typeCode_(owner.typeCode_),
      lastError_(owner.lastError_),
      cachedColour_(owner.cachedColour_),
      cachedIndex_(owner.cachedIndex_),
      cacheValid_(owner.cacheValid_),
      borrowed_(true),
      owner_(&owner) {}

DibImage::~DibImage() {
    Destroy();
}

DibImage::DibImage(DibImage&& other) noexcept {
    MoveFrom(other);
}

DibImage& DibImage::operator=(DibImage&& other) noexcept {
    // A self-move would otherwise free the block and then move from the emptied object.
    if (this != &other) {
        Destroy();
        MoveFrom(other);
    }
    return *this;
}

void DibImage::MoveFrom(DibImage& other) noexcept {
    header_ = other.header_;
    // The heap address does not change when ownership moves, so the raw block_ pointer taken over
    // next still points into owned_. The source keeps its header but has no block afterwards, and
    // its cache is marked invalid.
    owned_ = std::move(other.owned_);
    block_ = std::exchange(other.block_, nullptr);
    blockSize_ = std::exchange(other.blockSize_, 0);
    stride_ = other.stride_;
    typeCode_ = other.typeCode_;
    lastError_ = std::move(other.lastError_);
    cachedColour_ = other.cachedColour_;
    cachedIndex_ = other.cachedIndex_;
    cacheValid_ = std::exchange(other.cacheValid_, false);
    borrowed_ = other.borrowed_;
    owner_ = other.owner_;
}

void DibImage::SetLastError(std::string text) {
    if (text.size() > kMaxLastErrorLength) {
        text.resize(kMaxLastErrorLength);
    }
    lastError_ = std::move(text);
}

// Sizes are checked before header_ is written, so a refused size leaves the former header in place
// although the former block is gone. If only the allocation fails, the header already describes
// the new picture and block_ stays null.
uint8_t* DibImage::Create(int32_t width, int32_t height, int32_t bitDepth, int typeCode) {
    if (!Destroy()) {
        return nullptr;
    }
    // A stale cache would answer for a colour table that no longer exists.
    cacheValid_ = false;
    if (width <= 0 || height <= 0) {
        SetLastError("DibImage::Create : width and height must be greater than zero");
        return nullptr;
    }
    const int depth = NormalisedBitDepth(bitDepth);
    const auto w = static_cast<uint64_t>(width);
    const auto h = static_cast<uint64_t>(height);
    if (ExceedsMemoryLimit(w, h, static_cast<uint64_t>(depth))) {
        SetLastError("DIBIMAGE_MAX_MEMORY exceeded");
        return nullptr;
    }

    // 2, 16 or 256 entries; 24-bit pictures have none. IsPaletted tests coloursUsed, so this value
    // also decides how pixels are read and written.
    const uint32_t colours = depth == 24 ? 0u : (1u << depth);
    // Bits per row rounded up to whole 32-bit words: width 5 at 24 bits gives (120 + 31) / 32 * 4
    // = 16 bytes, 15 of pixels and one of padding.
    const uint64_t stride = (static_cast<uint64_t>(depth) * w + 31) / 32 * 4;
    const uint64_t imageSize = stride * h;
    const uint64_t blockSize = kDibInfoHeaderSize + kDibPaletteEntrySize * colours + imageSize;
    // The header's image size and the BMP file's size field are 32-bit.
    if (kBmpFileHeaderSize + blockSize > std::numeric_limits<uint32_t>::max()) {
        SetLastError("DibImage::Create : image too large for 32-bit size fields");
        return nullptr;
    }

    header_.headerSize = kDibInfoHeaderSize;
    header_.width = width;
    header_.height = height;
    header_.planes = 1;
    header_.bitDepth = static_cast<uint16_t>(depth);
    header_.compression = 0;
    header_.imageSize = static_cast<uint32_t>(imageSize);
    header_.coloursUsed = colours;
    header_.coloursImportant = 0;
    stride_ = static_cast<uint32_t>(stride);
    typeCode_ = typeCode;

    // Zeroed, so that pad bytes written to files never carry stale heap contents.
    owned_.reset(new (std::nothrow) uint8_t[blockSize]());
    if (!owned_) {
        SetLastError("DibImage::Create can't allocate memory");
        return nullptr;
    }
    block_ = owned_.get();
    blockSize_ = static_cast<size_t>(blockSize);
    // Must follow the assignment of block_: with a null block the call does nothing, and the block
    // would start with zeros instead of a header.
    CopyHeaderToBlock();
    return block_;
}

void DibImage::CopyHeaderToBlock() {
    if (block_ != nullptr) {
        StoreInfoHeader(header_, block_);
    }
}

bool DibImage::Destroy() {
    if (borrowed_) {
        return false;
    }
    owned_.reset();
    // The palette cache may stay as it is: without a block NearestPaletteIndex answers 0 before it
    // looks at the cache, and Create clears it.
    block_ = nullptr;
    blockSize_ = 0;
    return true;
}

bool DibImage::LoadFromBitmap(const Bitmap& bitmap) {
    if (!Destroy()) {
        return false;
    }
    if (bitmap.Empty()) {
        return false;
    }
    if (Create(bitmap.Width(), bitmap.Height(), 24, kDibTypeUnknown) == nullptr) {
        return false;
    }
    const size_t rowBytes = static_cast<size_t>(bitmap.Width()) * 3;
    // The copy below takes rows of exactly width * 3 bytes with no padding. On a mismatch the new,
    // zeroed block stays in place.
    if (bitmap.Bytes().size() != rowBytes * static_cast<size_t>(bitmap.Height())) {
        SetLastError("GetDIBits failed");
        return false;
    }
    for (int32_t y = 0; y < bitmap.Height(); ++y) {
        // Turns the picture over: with height 3, the bitmap's top row 0 goes to stored row 2. Only
        // rowBytes are copied, so the padding stays zero.
        std::memcpy(RowBits(bitmap.Height() - 1 - y), bitmap.Row(y), rowBytes);
    }
    return true;
}

Bitmap DibImage::ToDibSection() const {
    if (block_ == nullptr) {
        return Bitmap();
    }
    const int32_t width = header_.width;
    const int32_t height = header_.height;
    Bitmap out(width, height);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* src = RowBits(height - 1 - y);
        uint8_t* dst = out.Row(y);
        if (header_.bitDepth == 24) {
            std::memcpy(dst, src, static_cast<size_t>(width) * 3);
            continue;
        }
        for (int32_t x = 0; x < width; ++x) {
            const ImageColor c = PaletteColor(ReadPixelIndex(x, height - 1 - y));
            dst[3 * x] = c.blue;
            dst[3 * x + 1] = c.green;
            dst[3 * x + 2] = c.red;
        }
    }
    return out;
}

const uint8_t* DibImage::RowBits(int32_t row) const {
    if (block_ == nullptr || row < 0 || row >= header_.height) {
        return nullptr;
    }
    return PixelRows() + static_cast<size_t>(row) * stride_;
}

uint8_t* DibImage::RowBits(int32_t row) {
    return const_cast<uint8_t*>(std::as_const(*this).RowBits(row));
}

ImageColor DibImage::ReadPixel(int32_t x, int32_t y) const {
    if (block_ == nullptr) {
        return ImageColor{};
    }
    if (!Inside(x, y)) {
        x = 0;
        y = 0;
    }
    if (IsPaletted()) {
        return PaletteColor(ReadPixelIndex(x, y));
    }
    const uint8_t* p = RowBits(y) + static_cast<size_t>(x) * 3;
    return ImageColor{p[0], p[1], p[2], 0};
}

void DibImage::WritePixel(int32_t x, int32_t y, Colour colour) {
    // Inside is also false without a block, so RowBits below cannot return null.
    if (!Inside(x, y)) {
        return;
    }
    const ImageColor c = ToImageColor(colour);
    if (IsPaletted()) {
        WritePixelIndex(x, y, NearestPaletteIndex(c));
        return;
    }
    uint8_t* p = RowBits(y) + static_cast<size_t>(x) * 3;
    p[0] = c.blue;
    p[1] = c.green;
    p[2] = c.red;
}

ImageColor DibImage::PaletteColor(uint32_t index) const {
    if (block_ == nullptr || index >= PaletteSize()) {
        return ImageColor{};
    }
    const uint8_t* e = Palette() + kDibPaletteEntrySize * index;
    return ImageColor{e[0], e[1], e[2], e[3]};
}

void DibImage::SetPaletteColor(uint32_t index, ImageColor colour) {
    if (block_ == nullptr || index >= PaletteSize()) {
        return;
    }
    uint8_t* e = Palette() + kDibPaletteEntrySize * index;
    e[0] = colour.blue;
    e[1] = colour.green;
    e[2] = colour.red;
    e[3] = colour.reserved;
    // The changed entry may now be nearer to the cached colour, or no longer the nearest.
    cacheValid_ = false;
}

uint8_t DibImage::ReadPixelIndex(int32_t x, int32_t y) const {
    if (block_ == nullptr || !IsPaletted()) {
        return 0;
    }
    if (!Inside(x, y)) {
        return PixelRows()[0];
    }
    const uint8_t* row = RowBits(y);
    const auto ux = static_cast<size_t>(x);
    switch (header_.bitDepth) {
        case 8:
            return row[ux];
        case 4:
            // The left pixel of a pair sits in the high four bits: x = 3 reads the low half of
            // byte 1.
            return (ux % 2 == 0) ? static_cast<uint8_t>(row[ux / 2] >> 4)
                                 : static_cast<uint8_t>(row[ux / 2] & 0x0F);
        default:
            // The leftmost pixel is the highest bit: x = 10 is in byte 1, shifted right by 7 - 2 =
            // 5.
            return static_cast<uint8_t>((row[ux / 8] >> (7 - ux % 8)) & 1);
    }
}

void DibImage::WritePixelIndex(int32_t x, int32_t y, uint8_t index) {
    if (!IsPaletted() || !Inside(x, y)) {
        return;
    }
    uint8_t* row = RowBits(y);
    const auto ux = static_cast<size_t>(x);
    switch (header_.bitDepth) {
        case 8:
            row[ux] = index;
            break;
        case 4: {
            uint8_t& b = row[ux / 2];
            // Higher bits are dropped so that they cannot spill into the neighbour; index 0x1A is
            // stored as 10.
            const uint8_t nibble = index & 0x0F;
            b = (ux % 2 == 0) ? static_cast<uint8_t>((b & 0x0F) | (nibble << 4))
                              : static_cast<uint8_t>((b & 0xF0) | nibble);
            break;
        }
        default: {
            uint8_t& b = row[ux / 8];
            const auto mask = static_cast<uint8_t>(1u << (7 - ux % 8));
            b = (index & 1) ? static_cast<uint8_t>(b | mask) : static_cast<uint8_t>(b & ~mask);
            break;
        }
    }
}

uint8_t DibImage::NearestPaletteIndex(ImageColor colour) {
    if (block_ == nullptr || !IsPaletted()) {
        return 0;
    }
    if (cacheValid_ && cachedColour_.Packed() == colour.Packed()) {
        return cachedIndex_;
    }
    cachedColour_ = colour;
    cacheValid_ = true;

    // A non-zero coloursImportant limits the search to the first entries. Create sets it to 0,
    // which means the whole table; the clamp below keeps reads inside the table.
    uint32_t count = header_.coloursImportant != 0 ? header_.coloursImportant : header_.coloursUsed;
    if (count > PaletteSize()) {
        count = PaletteSize();
    }
    uint8_t best = 0;
    long minDistance = 200000;  // above any possible distance (3 * 255^2)
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* e = Palette() + kDibPaletteEntrySize * i;
        const long db = static_cast<long>(e[0]) - colour.blue;
        const long dg = static_cast<long>(e[1]) - colour.green;
        const long dr = static_cast<long>(e[2]) - colour.red;
        const long distance = db * db + dg * dg + dr * dr;
        if (distance == 0) {
            best = static_cast<uint8_t>(i);
            break;
        }
        if (distance < minDistance) {
            minDistance = distance;
            best = static_cast<uint8_t>(i);
        }
    }
    cachedIndex_ = best;
    return best;
}

bool DibImage::SaveFile(const std::filesystem::path& path, int typeCode) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) {
        return false;
    }
    bool ok = false;
    {
        DibIOFile file(out);
        ok = Encode(&file, typeCode);
    }
    out.close();
    // Buffered bytes may reach the disk only at close, so the stream state is tested after it; an
    // earlier encoding error keeps its own text.
    if (ok && out.fail()) {
        SetLastError("SaveFile: could not write the file");
        ok = false;
    }
    return ok;
}

bool DibImage::Encode(DibFile* sink, int typeCode) {
    if (typeCode != kDibTypeBmp) {
        SetLastError("Encode: Unknown format");
        return false;
    }
    DibImageBmp view(*this);
    if (!view.Encode(sink)) {
        // The view has its own lastError_, so its text must be copied back before the view goes.
        SetLastError(view.LastError());
        return false;
    }
    return true;
}

}  // namespace vw::image
