// velloway-make-icons OUTDIR SIZE...: writes the application icon as OUTDIR/<SIZE>x<SIZE>/apps/
// velloway.png for each size, the layout of the hicolor icon theme. The build runs it to make
// the icons the desktop entry names.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/output_file.h"
#include "tools/common/command_line.h"
#include "tools/make-artwork/artwork.h"
#include "tools/make-icons/icon_png.h"

namespace {

constexpr const char* kUsage =
    "usage: velloway-make-icons OUTDIR SIZE...\n"
    "  writes the application icon as OUTDIR/<SIZE>x<SIZE>/apps/velloway.png for each SIZE\n"
    "  (8 to 1024 pixels), made from the program's 32 x 32 icon art; only regular files are\n"
    "  written\n";

// Gives exit status 1, for failures that come after the arguments have been accepted.
int Fail(const std::string& message) {
    std::fprintf(stderr, "velloway-make-icons: %s\n", message.c_str());
    return 1;
}

}  // namespace

// Every size is checked before the first folder is made, so a bad argument leaves nothing behind.
// A failure while writing stops the run at once, and the icons already written stay.
int main(int argc, char** argv) {
    using namespace vw;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto status = tools::AnswerOptions(args, "velloway-make-icons", kUsage))
        return *status;
    std::vector<int32_t> sizes;
    // Starts at 1 because args[0] is the output folder. Without arguments the loop is skipped and
    // the check for empty sizes returns before args[0] is used.
    for (size_t i = 1; i < args.size(); ++i) {
        int32_t size = 0;
        const std::string& a = args[i];
        const auto [end, err] = std::from_chars(a.data(), a.data() + a.size(), size);
        // The whole argument must be consumed: "48px" parses as 48 but stops at the "p" and is
        // refused.
        if (err != std::errc() || end != a.data() + a.size() || size < icons::kMinIconSize ||
            size > icons::kMaxIconSize) {
            std::fprintf(stderr, "velloway-make-icons: bad size '%s'\n%s", a.c_str(), kUsage);
            return tools::kBadCommandLine;
        }
        sizes.push_back(size);
    }
    if (sizes.empty()) {
        std::fputs(kUsage, stderr);
        return tools::kBadCommandLine;
    }

    const Bitmap art = artwork::MakeAppIcon();
    for (const int32_t size : sizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(args[0]) / name / "apps";
        std::error_code ec;
        // A folder that already exists is no error, so the tool can run again over its earlier
        // output.
        std::filesystem::create_directories(folder, ec);
        if (ec)
            return Fail("cannot create " + folder.string() + ": " + ec.message());
        std::string error;
        const std::string png = icons::EncodePng(icons::ScaleIcon(art, size), &error);
        const std::filesystem::path file = folder / "velloway.png";
        // When encoding fails, the write is skipped and `error` keeps the encoder's reason;
        // otherwise it holds the reason of the failed write.
        if (png.empty() || !platform::WriteWholeFile(file, png, &error))
            return Fail("cannot write " + file.string() + ": " + error);
    }
    return 0;
}
