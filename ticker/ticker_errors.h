// The texts the ticker leaves in its last-error field, one per way it can fail.
#pragma once

namespace vw::ticker {

inline constexpr const char* kErrorDownload = "Failed to download ticker file";
inline constexpr const char* kErrorEmpty = "Ticker file is empty";
inline constexpr const char* kErrorPlaceholder = "Wrong resource ID or window handle";
inline constexpr const char* kErrorPlaceholderSize = "Failed to get size of the status bar";
inline constexpr const char* kErrorCreateWindow = "Failed to create ticker window";

}  // namespace vw::ticker
