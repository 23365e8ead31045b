#include "UiaTable.h"

namespace uia {

namespace {

// Each element's id is given as the path of objects to it from the window,
// an unnamed one by its class in brackets. The unnamed groups are the scroll
// box, its viewport, the client area and the link's strip, and the memo's
// viewport and scroll bars' frames: the toolkit lists every element as a
// control element.
const std::wstring Scroller = L"Form1.ClientScroller.";
const std::wstring Client = Scroller + L"qt_scrollarea_viewport.ClientArea.";
const std::wstring Results = Client + L"Memo1.";
const std::wstring Instruction = L"To display characters or strings instead of numbers, ernter 6 of them "
                                 L"below separated by commas. then click a button.";
// clang-format off
const std::vector<Row> Table = {
    {0, Window,      L"Combinations and Permutations", L"Form1", L""},
    {1, Group,       L"", L"Form1.ClientScroller", L""},
    {2, Group,       L"", Scroller + L"qt_scrollarea_viewport", L""},
    {3, Group,       L"", Scroller + L"qt_scrollarea_viewport.ClientArea", L""},
    {4, Text,        L"things taken", Client + L"Label2", L""},
    {4, Text,        L"at a time", Client + L"Label3", L""},
    {4, Text,        L"", Client + L"CountLbl", L""},
    {4, Text,        L"6", Client + L"NLbl", L""},
    {4, Text,        L"To display characters or strings instead of numbers, ernter ", Client + L"Label1", L""},
    {4, Text,        L" of them below separated by commas.", Client + L"Label4", L""},
    {4, Text,        L"then click a button.", Client + L"Label5", L""},
    {4, Button,      L"Combinations", Client + L"ComputeCBtn", L""},
    {4, Button,      L"Permutations", Client + L"ComputePBtn", L""},
    {4, Button,      L"Permutations (Test Combo Unit)", Client + L"TestComboPermutesBtn", L""},
    {4, Button,      L"Combinations (Test Combo Unit)", Client + L"TestComboCombosBtn", L""},
    {4, Group,       L"Display", Client + L"DisplayGrp", L""},
    {5, RadioButton, L"All results (up to 1000)", Client + L"DisplayGrp.Item0", L""},
    {5, RadioButton, L"Summary only (for timing studies)", Client + L"DisplayGrp.Item1", L""},
    {4, Edit,        L"Display strings", Client + L"TranslateStrings", Instruction},
    {4, Edit,        L"Results", Client + L"Memo1", L""},
    {5, Group,       L"", Results + L"qt_scrollarea_viewport", L""},
    {5, Group,       L"", Results + L"qt_scrollarea_hcontainer", L""},
    {6, ScrollBar,   L"", Results + L"qt_scrollarea_hcontainer.[QScrollBar]", L""},
    {5, Group,       L"", Results + L"qt_scrollarea_vcontainer", L""},
    {6, ScrollBar,   L"", Results + L"qt_scrollarea_vcontainer.[QScrollBar]", L""},
    {4, Spinner,     L"R at a time", Client + L"RCount", L""},
    {4, Spinner,     L"N things taken", Client + L"NCount", L""},
    {2, Group,       L"", Scroller + L"[QWidget]", L""},
    {3, Hyperlink,   L"CombiPerm, a program of the CombiPerm project: combiperm.example.org",
                     Scroller + L"[QWidget].StaticText1", L"https://combiperm.example.org/"},
};
// clang-format on

// The automation id of the object at a path from the window. Qt 6.4 joins
// the names up from the object to the first unnamed one (the application
// above the window is unnamed); from Qt 6.8 every object up to the
// application is joined, an unnamed one by its class.
std::wstring AutomationId(const std::wstring &path, bool upToTheApplication)
{
    const std::wstring full = L"[QApplication]." + path;
    if (upToTheApplication) {
        std::wstring id;
        for (const wchar_t c : full) {
            if (c != L'[' && c != L']')
                id += c;
        }
        return id;
    }
    const size_t unnamed = full.rfind(L']');
    return unnamed + 1 == full.size() ? std::wstring() : full.substr(unnamed + 2);
}

}  // namespace

std::vector<Row> ExpectedTree(int qtMajor, int qtMinor)
{
    const bool upToTheApplication = qtMajor > 6 || (qtMajor == 6 && qtMinor >= 8);
    std::vector<Row> rows = Table;
    for (Row &row : rows)
        row.Id = AutomationId(row.Id, upToTheApplication);
    return rows;
}

const std::vector<std::wstring> TabOrder = {
    L"Permutations",
    L"Permutations (Test Combo Unit)",
    L"Combinations (Test Combo Unit)",
    L"All results (up to 1000)",
    L"Display strings",
    L"Results",
    L"R at a time",
    L"N things taken",
    L"Combinations",
};

}  // namespace uia
