// Labelled sample pictures captured from a game: a folder of BMP files, each named
// <set>_<text>[_<tag>].bmp, where <set> is a glyph set (2014, 2004, 2006, 2005), <text> the
// characters the picture shows, one per glyph, and the optional tag tells several samples of
// the same text apart ("2006_K.bmp", "2005_1250_a.bmp", "2014_1_narrow.bmp"). Each picture is
// a capture of a field as the reader reads it: blank columns around the text and a blank
// row at the bottom.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "calibration/labelled_picture.h"

namespace vw::glyphtable {

using calibration::LabelledPicture;

// The folder's samples in file name order; false with a message when a name does not follow
// the pattern or a file is not a readable BMP. Files not ending in .bmp are ignored.
bool ReadSampleFolder(const std::filesystem::path& folder, std::vector<LabelledPicture>* out,
                      std::string* error);

}  // namespace vw::glyphtable
