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
#include "UiaTable.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <string>
#include <thread>
#include <vector>

using namespace uia;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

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
    if (name.size() <= head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail))
        return false;
    return std::all_of(name.begin() + head.size(), name.end() - tail.size(),
                       [](wchar_t c) { return std::iswdigit(c); });
}

class TCheck {
public:
    Automation *Client = nullptr;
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
            tree = ReadTree(*Client, Handle);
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
        const std::vector<FocusEvent> seen = events.Seen();
        const FocusEvent &first = seen[before];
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
        Element *label = nullptr;
        for (const Walked &walked : tree) {
            if (walked.Read.Id.ends_with(L"ClientArea.CountLbl"))
                label = walked.Node;
        }
        if (!label) {
            Fail(L"summary", L"no count label in the tree");
            return;
        }
        const auto focused = [&events] {
            const std::vector<FocusEvent> seen = events.Seen();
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
            name = StringProperty(label, NameProperty);
            return !name.empty();
        });
        if (IsSummary(name))
            Pass(L"summary", L"after Space on Combinations the count label is " + Shown(name));
        else
            Fail(L"summary",
                 L"after Space on Combinations the count label is " + Shown(name)
                     + L", not \"Count: 20. Time: <n> ms\"");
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
    check.Expected = ExpectedTree(major, minor);
    const HRESULT made = CoCreateInstance(CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_Automation,
                                          reinterpret_cast<void **>(&check.Client));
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
    check.Client->AddFocusChangedEventHandler(nullptr, &focus);
    for (const EventId id : {NotificationEvent, LiveRegionChangedEvent}) {
        if (!tree.empty())
            check.Client->AddAutomationEventHandler(id, tree[0].Node, TreeScopeSubtree, nullptr, &told);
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

    check.Client->RemoveAllEventHandlers();
    Release(tree);
    check.Client->Release();
    return check.Failed ? 1 : 0;
}
