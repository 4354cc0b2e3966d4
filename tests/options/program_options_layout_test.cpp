// The dialog's controls: ids, places in dialog units, captions, visibility and list contents.
#include <wx/stattext.h>

#include <optional>

#include "tests/options/options_fixture.h"

namespace vw::settings::options::testing {
namespace {

// Compares the open dialog with fixed expectations: a table for controls that have ids, a separate
// list for captions that do not, an overlap check for two controls, and the entries of the lists.
// The table is in dialog units and is converted through the dialog itself, since the pixel size of
// a unit depends on the font. Hidden controls are checked too, so a control that is merely
// invisible must still exist in its place.
struct Expected {
    int id;
    const char* caption;  // nullptr: no caption to check
    int left, top, width;
    bool visible;
};

// Controls with an id, as the dialog template places them.
const Expected kControls[] = {
    {kIdAlwaysOnTop, "Always on top", 13, 16, 66, true},
    {kIdAlwaysHint, "Always hint", 13, 27, 66, true},
    {kIdMinimizeToTray, "Minimize to tray", 13, 38, 71, true},
    {kIdAlwaysPlayAgain, "Always play again", 99, 18, 79, true},
    {kIdPlayTime, nullptr, 139, 31, 57, true},
    {kIdSoundOnStart, "Play sound on startup", 18, 61, 88, true},
    {kIdSoundFile, nullptr, 17, 74, 138, true},
    {kIdTestSound, nullptr, 162, 74, 15, true},
    {kIdBrowseSound, nullptr, 182, 74, 15, true},
    {kIdSpeedGroup, nullptr, 7, 95, 198, true},
    {kIdPlaySpeed, nullptr, 37, 104, 140, true},
    {kIdBet, nullptr, 56, 144, 48, true},
    {kIdLines, nullptr, 183, 144, 16, false},
    {kIdStrategy, nullptr, 142, 143, 58, true},
    {kIdRefillBucket, "Refill bucket with free coins", 22, 182, 138, true},
    {kIdLowerStakes, "Lower stakes to minimum, when out of coins", 22, 195, 157, true},
    {kIdPayTable, nullptr, 50, 213, 150, true},
    {kIdHaloUseAll, "use all", 187, 60, 8, false},
    {kIdHaloThirdOnly, "only use third halo (reserves 2)", 173, 60, 8, false},
    {kIdStockpileMode, "Stockpile mode", 32, 216, 8, false},
    {kIdStockpileRank, nullptr, 182, 213, 16, false},
    {kIdOk, "OK", 23, 228, 50, true},
    {kIdDefault, "Default", 83, 228, 50, true},
    {kIdCancel, "Cancel", 143, 228, 50, true},
};

TEST_F(OptionsDialogTest, ControlsSitWhereTheTemplatePutsThem) {
    CProgramOptions& dialog = Open();
    EXPECT_EQ(dialog.GetTitle(), "Program options");
    // The client size leaves out the title bar and frame, whose thickness depends on the desktop.
    EXPECT_EQ(dialog.GetClientSize(), dialog.ConvertDialogToPixels(wxSize(214, 254)));
    for (const Expected& c : kControls) {
        SCOPED_TRACE(c.id);
        wxWindow* control = dialog.FindWindow(c.id);
        // Ends the test at a missing control, because the lines below dereference the pointer.
        ASSERT_NE(control, nullptr);
        // A horizontal unit is a quarter of the average character width and a vertical one an
        // eighth of its height. With characters 8 pixels wide, left = 13 becomes 26 pixels.
        EXPECT_EQ(control->GetPosition(), dialog.ConvertDialogToPixels(wxPoint(c.left, c.top)));
        // Only x is used, so the height passed in does not matter.
        const int width = dialog.ConvertDialogToPixels(wxSize(c.width, 0)).x;
        // Check boxes and radio buttons grow to fit their captions; nothing else does.
        if (dynamic_cast<wxCheckBox*>(control) || dynamic_cast<wxRadioButton*>(control)) {
            EXPECT_GE(control->GetSize().x, width);
        } else {
            EXPECT_EQ(control->GetSize().x, width);
        }
        EXPECT_EQ(control->IsShown(), c.visible);
        if (c.caption != nullptr) {
            EXPECT_EQ(control->GetLabel(), c.caption);
        }
    }
    // The captions without ids, shown and hidden.
    std::vector<std::pair<wxString, bool>> captions;
    for (wxWindow* child : dialog.GetChildren()) {
        // Windows created without an explicit id get a negative one from wxWidgets. The speed
        // group's box has an id of its own, so it is checked through the table and is absent from
        // this list.
        if (child->GetId() < 0 && (dynamic_cast<wxStaticText*>(child) != nullptr ||
                                   dynamic_cast<wxStaticBox*>(child) != nullptr))
            captions.emplace_back(child->GetLabel(), child->IsShown());
    }
    const std::vector<std::pair<wxString, bool>> expected = {
        {"General", true},       {"Auto play", true},  {"Play Time", true},    {"Sound", true},
        {"fast", true},          {"slow", true},       {"Betting", true},      {"Bet", true},
        {"Tiki Boss", false},    {"Strategy", true},   {"Play options", true}, {"Pay table", true},
        {"Halo options", false}, {"Play mode", false}, {"Rank", false}};
    // Children are listed in creation order, so this comparison fixes the order of the captions as
    // well as their text and visibility.
    EXPECT_EQ(captions, expected);
}

TEST_F(OptionsDialogTest, TheStrategyAndPayTableSitWhereNoOtherControlIs) {
    CProgramOptions& dialog = Open();
    for (const int id : {kIdStrategy, kIdPayTable}) {
        SCOPED_TRACE(id);
        // GetRect is relative to the parent's client area, so it can be compared with the
        // siblings' rectangles and with a rectangle of the client size placed at (0, 0).
        const wxRect placed = dialog.FindWindow(id)->GetRect();
        EXPECT_TRUE(wxRect(dialog.GetClientSize()).Contains(placed));
        for (wxWindow* other : dialog.GetChildren()) {
            // The strategy sits inside the Betting group's box, so boxes do not count for it.
            const bool box = dynamic_cast<wxStaticBox*>(other) != nullptr;
            // Hidden controls may share the space: the pay table spans 50 to 200 on row 213, and
            // the hidden stockpile rank starts at 182 on that same row. Group boxes still count
            // against the pay table, which must lie clear of them.
            if (other->GetId() == id || !other->IsShown() || (box && id == kIdStrategy))
                continue;
            EXPECT_FALSE(placed.Intersects(other->GetRect())) << other->GetLabel();
        }
    }
}

TEST_F(OptionsDialogTest, ListsHoldTheirEntriesInOrder) {
    Open();
    // Takes the base class that wxChoice and wxComboBox share, so one reader serves both kinds of
    // list.
    const auto entries = [](const wxItemContainerImmutable* list) {
        std::vector<std::string> all;
        for (unsigned i = 0; i < list->GetCount(); ++i)
            all.push_back(list->GetString(i).utf8_string());
        return all;
    };
    // Order matters because the fixture's helpers choose by index: ChoosePlayTime(6) means "Never
    // Stop", and inserting an entry would shift those after it.
    EXPECT_EQ(entries(PlayTime()), (std::vector<std::string>{"1 hour", "2 hour", "4 hour", "8 hour",
                                                             "16 hour", "24 hour", "Never Stop"}));
    EXPECT_EQ(entries(Combo(kIdBet)),
              (std::vector<std::string>{"Current", "10", "15", "20", "25", "40", "55", "70", "85",
                                        "100", "125", "150", "Random"}));
    // "Random" comes first here, at index 0, but last in the bet list, at index 12, so an index
    // cannot be carried from one list to the other.
    EXPECT_EQ(entries(Combo(kIdLines)),
              (std::vector<std::string>{"Random", "Left", "Middle left", "Middle right", "Right"}));
    EXPECT_EQ(entries(Combo(kIdStockpileRank)),
              (std::vector<std::string>{"Auto", "0-9", "10-19", "20-29", "30-39", "40-49", "50+"}));
    EXPECT_EQ(entries(Get<wxChoice>(kIdStrategy)),
              (std::vector<std::string>{"Rule table", "Best hold"}));
    // Both ends are included, which leaves ten positions for DragSlider to use.
    EXPECT_EQ(Slider()->GetMin(), 1);
    EXPECT_EQ(Slider()->GetMax(), 10);
}

}  // namespace
}  // namespace vw::settings::options::testing
