// The command ids of the main window's menu bar and of the tray menu, and the control id of the
// ticker's placeholder.
#pragma once

#include <wx/defs.h>

namespace vw::app {

// The program numbers its menu commands 32771 to 32791. wxWidgets takes menu ids only below
// 32767, so each command's id is its number less kCommandBase.
inline constexpr int kCommandBase = 30000;
constexpr int CommandId(int number) {
    return number - kCommandBase;
}

// Menu bar: Options (with the calibration window), Rooms, Help.
inline constexpr int kCmdProgramOptions = CommandId(32771);
inline constexpr int kCmdRequestFeature = CommandId(32772);
inline constexpr int kCmdCalibrate = CommandId(32783);
inline constexpr int kCmdAbout = CommandId(32774);
inline constexpr int kCmdWebsite = CommandId(32775);
inline constexpr int kCmdBugReport = CommandId(32777);
inline constexpr int kCmdRooms = CommandId(32778);
inline constexpr int kCmdInstructions = CommandId(32781);
inline constexpr int kCmdDiagnostics = CommandId(32784);
// Tray menu: Restore, Options, Exit (the toolkit's own exit command).
inline constexpr int kCmdRestore = CommandId(32789);
inline constexpr int kCmdTrayOptions = CommandId(32791);
inline constexpr int kCmdExit = wxID_EXIT;

// The hidden placeholder whose place the news strip takes.
inline constexpr int kTickerHostId = 1010;

}  // namespace vw::app
