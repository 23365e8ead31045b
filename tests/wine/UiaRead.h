#pragma once

// What UiaCheck.exe reads of a window through UI Automation: its elements
// as rows, the focus and other events as they come, and the keys it sends.
#include "UiaClient.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace uia {

// An element as read, or as the table expects it.
struct Row {
    int Depth;
    ControlTypeId Type;
    std::wstring Name;
    std::wstring Id;
    std::wstring Description;
    bool operator==(const Row &) const = default;
};

// A text as the report prints it, quoted, a line break as \n, so that one shows.
std::wstring Shown(const std::wstring &text);
std::wstring TypeName(ControlTypeId type);
// One line of the report: the row indented by its depth.
std::wstring RowText(const Row &row);

std::wstring StringProperty(Element *element, PropertyId id);

struct Walked {
    Row Read;
    bool Focusable;
    Element *Node;  // held until Release
};

// The raw view from the window down, in its order.
std::vector<Walked> ReadTree(Automation &automation, HWND window);
void Release(std::vector<Walked> &tree);

// What a handler was told: the client's threads add, the checks read.
template <class Told>
class TEventLog {
public:
    void Add(Told told)
    {
        const std::lock_guard lock(Guard);
        Log.push_back(std::move(told));
    }
    std::vector<Told> Seen()
    {
        const std::lock_guard lock(Guard);
        return Log;
    }

private:
    std::mutex Guard;
    std::vector<Told> Log;
};

// A handler of one interface beside IUnknown, counting its references; it
// lives on its owner's stack.
template <class Interface>
class THandler : public Interface {
public:
    explicit THandler(const IID &iid) : Iid(iid) {}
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
    ULONG STDMETHODCALLTYPE Release() override { return --References; }

private:
    const IID Iid;
    std::atomic<ULONG> References = 1;
};

struct FocusEvent {
    std::chrono::steady_clock::time_point At;
    std::wstring Name;
    ControlTypeId Type;
};

class TFocusEvents : public THandler<FocusChangedEventHandler>, public TEventLog<FocusEvent> {
public:
    TFocusEvents() : THandler(IID_FocusChangedEventHandler) {}
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(Element *sender) override;
};

// Any other event, as "<event id> from <sender's name>".
class TAutomationEvents : public THandler<EventHandler>, public TEventLog<std::wstring> {
public:
    TAutomationEvents() : THandler(IID_EventHandler) {}
    HRESULT STDMETHODCALLTYPE HandleAutomationEvent(Element *sender, EventId id) override;
};

// A key pressed and let go, as the keyboard sends it to the focused window.
void Press(WORD key);

}  // namespace uia
