// Reads the program's window through UI Automation, as a Windows screen
// reader does, and checks in named steps:
//   tree       the raw view, element by element in its order: each one's
//              depth, control type, name, automation id and description
//              are the table's, no element more or less;
//   focusable  every element that takes the focus has a name;
//   focus      each Tab from Combinations raises one focus event, on the
//              next control of the stored tab order, back to Combinations;
//   summary    after Space on Combinations, the count label is named with
//              the run's summary on one line.
// It then prints the notification and live-region events the run raised.
// It walks the raw view: wine's control-view condition fails.
// Exits 77 where wine has no UI Automation client, 1 when a step fails.
// Usage: UiaCheck.exe <window title> <the program's Qt version, e.g. 6.4.2>
#include "UiaClient.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Row {
    int Depth;
    uia::ControlTypeId Type;
    std::wstring Name;
    std::wstring Id;
    std::wstring Description;
    bool operator==(const Row &) const = default;
};

// The window as a screen reader walks it, each element's id given as the
// path of objects to it from the window, an unnamed one by its class in
// brackets. The unnamed groups are the scroll box, its viewport, the client
// area and the link's strip, and the memo's viewport and scroll bars'
// frames: the toolkit lists every element as a control element.
constexpr uia::ControlTypeId Window = 50032, Button = 50000, Group = 50026, RadioButton = 50013, Edit = 50004,
                             Spinner = 50016, Text = 50020, Hyperlink = 50005, ScrollBar = 50014;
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

std::vector<Row> ExpectedRows(bool upToTheApplication)
{
    std::vector<Row> rows = Table;
    for (Row &row : rows)
        row.Id = AutomationId(row.Id, upToTheApplication);
    return rows;
}

// Where each Tab takes the focus from Combinations: the stored tab order,
// the radio group by its chosen item.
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

std::wstring TypeName(uia::ControlTypeId type)
{
    // clang-format off
    const std::pair<uia::ControlTypeId, const wchar_t *> names[] = {
        {Window, L"Window"}, {Button, L"Button"}, {Group, L"Group"}, {RadioButton, L"RadioButton"},
        {Edit, L"Edit"}, {Spinner, L"Spinner"}, {Text, L"Text"}, {Hyperlink, L"Hyperlink"},
        {ScrollBar, L"ScrollBar"},
    };
    // clang-format on
    for (const auto &[id, name] : names) {
        if (id == type)
            return name;
    }
    return L"type " + std::to_wstring(type);
}

// A text as the report prints it: a line break as \n, so that one shows.
std::wstring Shown(const std::wstring &text)
{
    std::wstring shown = L"\"";
    for (const wchar_t c : text) {
        if (c == L'\n')
            shown += L"\\n";
        else if (c == L'\r')
            shown += L"\\r";
        else
            shown += c;
    }
    return shown + L"\"";
}

std::wstring RowText(const Row &row)
{
    return std::wstring(2 * row.Depth, L' ') + TypeName(row.Type) + L" " + Shown(row.Name) + L" id "
        + Shown(row.Id) + (row.Description.empty() ? L"" : L" description " + Shown(row.Description));
}

std::wstring StringProperty(uia::Element *element, uia::PropertyId id)
{
    VARIANT value;
    VariantInit(&value);
    std::wstring text;
    if (SUCCEEDED(element->GetCurrentPropertyValueEx(id, TRUE, &value)) && value.vt == VT_BSTR
        && value.bstrVal)
        text = value.bstrVal;
    VariantClear(&value);
    return text;
}

int IntProperty(uia::Element *element, uia::PropertyId id)
{
    VARIANT value;
    VariantInit(&value);
    int number = -1;
    if (SUCCEEDED(element->GetCurrentPropertyValueEx(id, TRUE, &value))) {
        if (value.vt == VT_I4)
            number = value.lVal;
        else if (value.vt == VT_BOOL)
            number = value.boolVal ? 1 : 0;
    }
    VariantClear(&value);
    return number;
}

struct Walked {
    Row Read;
    bool Focusable;
    uia::Element *Node;  // held until the end
};

void Walk(uia::TreeWalker *walker, uia::Element *element, int depth, std::vector<Walked> &into)
{
    element->AddRef();
    into.push_back(
        {{depth, IntProperty(element, uia::ControlTypeProperty), StringProperty(element, uia::NameProperty),
          StringProperty(element, uia::AutomationIdProperty),
          StringProperty(element, uia::FullDescriptionProperty)},
         IntProperty(element, uia::IsKeyboardFocusableProperty) == 1,
         element});
    uia::Element *child = nullptr;
    walker->GetFirstChildElement(element, &child);
    while (child) {
        Walk(walker, child, depth + 1, into);
        uia::Element *next = nullptr;
        walker->GetNextSiblingElement(child, &next);
        child->Release();
        child = next;
    }
}

// A COM object of one interface beside IUnknown, counting its references.
template <class Interface>
class TComObject : public Interface {
public:
    explicit TComObject(const IID &iid) : Iid(iid) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (iid != IID_IUnknown && iid != Iid) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++References; }
    ULONG STDMETHODCALLTYPE Release() override { return --References; }  // lives on main's stack

private:
    const IID Iid;
    std::atomic<ULONG> References = 1;
};

struct Event {
    Clock::time_point At;
    std::wstring Name;
    uia::ControlTypeId Type;
};

class TFocusEvents : public TComObject<uia::FocusChangedEventHandler> {
public:
    TFocusEvents() : TComObject(uia::IID_FocusChangedEventHandler) {}
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(uia::Element *sender) override
    {
        Event event{Clock::now(), StringProperty(sender, uia::NameProperty),
                    IntProperty(sender, uia::ControlTypeProperty)};
        const std::lock_guard lock(Guard);
        Told.push_back(event);
        return S_OK;
    }
    std::vector<Event> Seen()
    {
        const std::lock_guard lock(Guard);
        return Told;
    }

private:
    std::mutex Guard;
    std::vector<Event> Told;
};

class TAutomationEvents : public TComObject<uia::EventHandler> {
public:
    TAutomationEvents() : TComObject(uia::IID_EventHandler) {}
    HRESULT STDMETHODCALLTYPE HandleAutomationEvent(uia::Element *sender, uia::EventId id) override
    {
        const std::lock_guard lock(Guard);
        Told.push_back(std::to_wstring(id) + L" from " + Shown(StringProperty(sender, uia::NameProperty)));
        return S_OK;
    }
    std::vector<std::wstring> Seen()
    {
        const std::lock_guard lock(Guard);
        return Told;
    }

private:
    std::mutex Guard;
    std::vector<std::wstring> Told;
};

void Press(WORD key)
{
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = key;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
}

// eventually(seconds, check): true once the check holds, polled every 100 ms.
template <class Check>
bool Eventually(std::chrono::seconds limit, Check check)
{
    const auto deadline = Clock::now() + limit;
    while (!check()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

bool IsSummary(const std::wstring &name)
{
    const std::wstring head = L"Count: 20. Time: ";
    const std::wstring tail = L" ms";
    if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0
        || name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    for (size_t k = head.size(); k < name.size() - tail.size(); ++k) {
        if (!std::iswdigit(name[k]))
            return false;
    }
    return true;
}

class TCheck {
public:
    uia::Automation *Automation = nullptr;
    HWND Handle = nullptr;
    std::vector<Row> Expected;
    bool Failed = false;

    void Fail(const std::wstring &step, const std::wstring &why)
    {
        std::printf("FAIL: %ls: %ls\n", step.c_str(), why.c_str());
        Failed = true;
    }
    void Pass(const std::wstring &step, const std::wstring &what)
    {
        std::printf("PASS: %ls: %ls\n", step.c_str(), what.c_str());
    }

    std::vector<Walked> ReadTree()
    {
        uia::Element *window = nullptr;
        uia::Condition *raw = nullptr;
        uia::TreeWalker *walker = nullptr;
        std::vector<Walked> tree;
        if (SUCCEEDED(Automation->ElementFromHandle(Handle, &window)) && window
            && SUCCEEDED(Automation->get_RawViewCondition(&raw))
            && SUCCEEDED(Automation->CreateTreeWalker(raw, &walker)))
            Walk(walker, window, 0, tree);
        for (IUnknown *done : std::initializer_list<IUnknown *>{walker, raw, window}) {
            if (done)
                done->Release();
        }
        return tree;
    }

    // The tree, read until it matches (the window may still be building) or
    // 20 s pass; the last reading is printed either way.
    std::vector<Walked> CheckTree()
    {
        std::vector<Walked> tree;
        const auto rows = [&tree] {
            std::vector<Row> read;
            for (const Walked &walked : tree)
                read.push_back(walked.Read);
            return read;
        };
        const bool matches = Eventually(20s, [&] {
            Release(tree);
            tree = ReadTree();
            return rows() == Expected;
        });
        std::printf("The raw view:\n");
        for (const Walked &walked : tree)
            std::printf("  %ls%ls\n", RowText(walked.Read).c_str(), walked.Focusable ? L" (focusable)" : L"");
        if (matches) {
            Pass(L"tree", std::to_wstring(tree.size()) + L" elements as the table has them");
            return tree;
        }
        const std::vector<Row> read = rows();
        bool told = false;
        for (const Row &row : Expected) {
            if (std::find(read.begin(), read.end(), row) == read.end()) {
                Fail(L"tree", L"missing: " + RowText(row));
                told = true;
            }
        }
        for (const Row &row : read) {
            if (std::find(Expected.begin(), Expected.end(), row) == Expected.end()) {
                Fail(L"tree", L"not in the table: " + RowText(row));
                told = true;
            }
        }
        if (!told)
            Fail(L"tree", L"the table's elements, but in another order or number");
        return tree;
    }

    void CheckFocusable(const std::vector<Walked> &tree)
    {
        int focusable = 0;
        bool unnamed = false;
        for (const Walked &walked : tree) {
            if (!walked.Focusable || walked.Read.Depth == 0)  // the window is always focusable
                continue;
            ++focusable;
            if (walked.Read.Name.empty()) {
                Fail(L"focusable", L"unnamed but focusable: " + RowText(walked.Read));
                unnamed = true;
            }
        }
        if (focusable == 0)
            Fail(L"focusable", L"no element takes the focus");
        else if (!unnamed)
            Pass(L"focusable",
                 L"each of the " + std::to_wstring(focusable) + L" focusable elements is named");
    }

    // Tab, then its event within 10 s and no second one within half a
    // second more: the event's control, or empty where none came.
    std::wstring Tab(TFocusEvents &events, size_t tab)
    {
        const size_t before = events.Seen().size();
        const auto pressed = Clock::now();
        Press(VK_TAB);
        if (!Eventually(10s, [&] { return events.Seen().size() > before; })) {
            Fail(L"focus", L"no focus event within 10 s of Tab " + std::to_wstring(tab));
            return {};
        }
        std::this_thread::sleep_for(500ms);
        const std::vector<Event> seen = events.Seen();
        const Event &first = seen[before];
        const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(first.At - pressed);
        std::printf("  Tab %zu: %ls %ls after %lld ms\n", tab, TypeName(first.Type).c_str(),
                    Shown(first.Name).c_str(), static_cast<long long>(delay.count()));
        if (seen.size() != before + 1)
            Fail(L"focus",
                 std::to_wstring(seen.size() - before) + L" focus events for Tab " + std::to_wstring(tab)
                     + L", not one");
        return first.Name;
    }

    void CheckFocus(TFocusEvents &events)
    {
        bool inOrder = true;
        for (size_t tab = 0; tab < TabOrder.size(); ++tab) {
            const std::wstring reached = Tab(events, tab + 1);
            if (reached != TabOrder[tab]) {
                Fail(L"focus",
                     L"Tab " + std::to_wstring(tab + 1) + L" took the focus to " + Shown(reached)
                         + L", not to " + Shown(TabOrder[tab]));
                inOrder = false;
            }
        }
        if (inOrder)
            Pass(L"focus", L"one event per Tab, in the stored tab order, back to Combinations");
    }

    // Space on Combinations, which Tab reaches again if the focus check left
    // it elsewhere, then the count label's name within 20 s.
    void CheckSummary(TFocusEvents &events, const std::vector<Walked> &tree)
    {
        uia::Element *label = nullptr;
        for (const Walked &walked : tree) {
            if (walked.Read.Id.ends_with(L"ClientArea.CountLbl"))
                label = walked.Node;
        }
        if (!label) {
            Fail(L"summary", L"no count label in the tree");
            return;
        }
        const auto focused = [&events] {
            const std::vector<Event> seen = events.Seen();
            return seen.empty() ? std::wstring() : seen.back().Name;
        };
        for (size_t tab = 1; focused() != L"Combinations" && tab <= TabOrder.size(); ++tab)
            Tab(events, tab);
        if (focused() != L"Combinations") {
            Fail(L"summary", L"Tab does not reach Combinations");
            return;
        }
        Press(VK_SPACE);
        std::wstring name;
        Eventually(20s, [&] {
            name = StringProperty(label, uia::NameProperty);
            return !name.empty();
        });
        if (IsSummary(name))
            Pass(L"summary", L"after Space on Combinations the count label is " + Shown(name));
        else
            Fail(L"summary",
                 L"after Space on Combinations the count label is " + Shown(name)
                     + L", not \"Count: 20. Time: <n> ms\"");
    }

    static void Release(std::vector<Walked> &tree)
    {
        for (Walked &walked : tree)
            walked.Node->Release();
        tree.clear();
    }
};

}  // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: UiaCheck.exe <window title> <the program's Qt version>\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // Events come on the client's own threads, not through a message loop.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    TCheck check;
    int major = 0;
    int minor = 0;
    std::swscanf(argv[2], L"%d.%d", &major, &minor);
    check.Expected = ExpectedRows(major > 6 || (major == 6 && minor >= 8));
    const HRESULT made = CoCreateInstance(uia::CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                          uia::IID_Automation, reinterpret_cast<void **>(&check.Automation));
    if (FAILED(made)) {
        std::printf(
            "SKIP: this wine has no UI Automation client: CoCreateInstance(CLSID_CUIAutomation) failed "
            "with 0x%08lx\n",
            static_cast<unsigned long>(made));
        return 77;
    }
    if (!Eventually(60s, [&] { return (check.Handle = FindWindowW(nullptr, argv[1])) != nullptr; })) {
        check.Fail(L"window", L"no window titled " + Shown(argv[1]) + L" within 60 s");
        return 1;
    }

    std::vector<Walked> tree = check.CheckTree();
    check.CheckFocusable(tree);

    TFocusEvents focus;
    TAutomationEvents told;
    check.Automation->AddFocusChangedEventHandler(nullptr, &focus);
    for (const uia::EventId id : {uia::NotificationEvent, uia::LiveRegionChangedEvent}) {
        if (!tree.empty())
            check.Automation->AddAutomationEventHandler(id, tree[0].Node, uia::TreeScopeSubtree, nullptr,
                                                        &told);
    }
    SetForegroundWindow(check.Handle);
    std::this_thread::sleep_for(1s);  // what activation raises comes before the first Tab
    std::printf("The focus, Tab by Tab from Combinations:\n");
    check.CheckFocus(focus);
    check.CheckSummary(focus, tree);
    std::this_thread::sleep_for(2s);  // for the events a run may raise
    const std::vector<std::wstring> seen = told.Seen();
    std::printf("Notification and live-region events told: %zu\n", seen.size());
    for (const std::wstring &event : seen)
        std::printf("  event %ls\n", event.c_str());

    check.Automation->RemoveAllEventHandlers();
    TCheck::Release(tree);
    check.Automation->Release();
    return check.Failed ? 1 : 0;
}
