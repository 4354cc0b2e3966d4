#include "app/main_menus.h"

#include "app/command_ids.h"

namespace vw::app {

wxMenuBar* CreateMainMenuBar() {
    auto* options = new wxMenu;
    options->Append(kCmdProgramOptions, "Program options");
    options->Append(kCmdCalibrate, "Calibrate game...");
    options->AppendSeparator();
    options->Append(kCmdRequestFeature, "Request a feature");

    auto* rooms = new wxMenu;
    rooms->Append(kCmdRooms, "Pogo");

    auto* help = new wxMenu;
    help->Append(kCmdAbout, "About Velloway");
    help->AppendSeparator();
    help->Append(kCmdWebsite, "Website");
    help->Append(kCmdInstructions, "Instructions");
    help->AppendSeparator();
    help->Append(kCmdDiagnostics, "Diagnostics");
    help->Append(kCmdBugReport, "&Submit a bug report");

    auto* bar = new wxMenuBar;
    bar->Append(options, "&Options");
    bar->Append(rooms, "&Rooms");
    bar->Append(help, "&Help");
    return bar;
}

wxMenu* CreateTrayMenu() {
    auto* menu = new wxMenu;
    menu->Append(kCmdRestore, "Restore");
    menu->AppendSeparator();
    menu->Append(kCmdTrayOptions, "Options");
    menu->AppendSeparator();
    menu->Append(kCmdExit, "Exit");
    return menu;
}

}  // namespace vw::app
