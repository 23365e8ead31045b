/*
 * Reads a window's UI Automation elements into rows, formats rows as text, records events and
 * sends key presses. ReadTree creates a raw view walker, and Walk recurses with it, reading
 * properties through IntProperty and StringProperty, which both go through Property. Each entry of
 * the resulting list owns a reference to its element, so the list must end in Release. The event
 * handlers use the same readers and pass what they read to the log they inherit.
 */
#include "UiaRead.h"

#include <initializer_list>
#include <utility>

namespace uia {

namespace {

// Wine 10 answers the property call that takes ignoreDefault, not the plain one.
bool Property(Element *element, PropertyId id, VARIANT &value)
{
    // Initialised before the call, so that callers can run VariantClear even when the call fails.
    VariantInit(&value);
    return SUCCEEDED(element->GetCurrentPropertyValueEx(id, TRUE, &value));
}

// A failed read or a variant of another type gives -1, which stays distinct from a false boolean's
// 0.
int IntProperty(Element *element, PropertyId id)
{
    VARIANT value;
    int number = -1;
    if (Property(element, id, value)) {
        if (value.vt == VT_I4)
            number = value.lVal;
        else if (value.vt == VT_BOOL)
            number = value.boolVal ? 1 : 0;
    }
    VariantClear(&value);
    return number;
}

void Walk(TreeWalker &walker, Element *element, int depth, std::vector<Walked> &into)
{
    // This reference belongs to the list entry. The caller drops its own after the walk, so
    // without this one Node would dangle.
    element->AddRef();
    into.push_back(
        {{depth, IntProperty(element, ControlTypeProperty), StringProperty(element, NameProperty),
          StringProperty(element, AutomationIdProperty), StringProperty(element, FullDescriptionProperty)},
         IntProperty(element, IsKeyboardFocusableProperty) == 1,
         element});
    Element *child = nullptr;
    walker.GetFirstChildElement(element, &child);
    while (child) {
        Walk(walker, child, depth + 1, into);
        // The sibling is asked for while child is still held, since child is the starting point of
        // that step.
        Element *next = nullptr;
        walker.GetNextSiblingElement(child, &next);
        child->Release();
        child = next;
    }
}

}  // namespace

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

std::wstring TypeName(ControlTypeId type)
{
    // clang-format off
    const std::pair<ControlTypeId, const wchar_t *> names[] = {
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

std::wstring RowText(const Row &row)
{
    // Two spaces for each level: a row at depth 3 starts with six.
    return std::wstring(2 * row.Depth, L' ') + TypeName(row.Type) + L" " + Shown(row.Name) + L" id "
        + Shown(row.Id) + (row.Description.empty() ? L"" : L" description " + Shown(row.Description));
}

// Empty also when the read fails or the value is no string, so callers can't tell these from an
// empty property.
std::wstring StringProperty(Element *element, PropertyId id)
{
    VARIANT value;
    std::wstring text;
    if (Property(element, id, value) && value.vt == VT_BSTR && value.bstrVal)
        text = value.bstrVal;
    VariantClear(&value);
    return text;
}

std::vector<Walked> ReadTree(Automation &automation, HWND window)
{
    Element *top = nullptr;
    Condition *raw = nullptr;
    TreeWalker *walker = nullptr;
    std::vector<Walked> tree;
    // Stops at the first failure, leaving the later pointers null and the tree empty.
    if (SUCCEEDED(automation.ElementFromHandle(window, &top)) && top
        && SUCCEEDED(automation.get_RawViewCondition(&raw))
        && SUCCEEDED(automation.CreateTreeWalker(raw, &walker)))
        Walk(*walker, top, 0, tree);
    for (IUnknown *done : std::initializer_list<IUnknown *>{walker, raw, top}) {
        if (done)
            done->Release();
    }
    return tree;
}

void Release(std::vector<Walked> &tree)
{
    for (Walked &walked : tree)
        walked.Node->Release();
    // Emptied so that a second call can't release the same elements again.
    tree.clear();
}

HRESULT TFocusEvents::HandleFocusChangedEvent(Element *sender)
{
    // Braces evaluate left to right, so the time is taken before the property reads can delay it.
    Add({std::chrono::steady_clock::now(), StringProperty(sender, NameProperty),
         IntProperty(sender, ControlTypeProperty)});
    return S_OK;
}

HRESULT TAutomationEvents::HandleAutomationEvent(Element *sender, EventId id)
{
    Add(std::to_wstring(id) + L" from " + Shown(StringProperty(sender, NameProperty)));
    return S_OK;
}

void Press(WORD key)
{
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = key;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
}

}  // namespace uia
