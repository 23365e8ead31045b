/*
 * Lays pure virtual structs over the system's COM interfaces, so that a call reaches a method by
 * its position in the vtable and not by its name. Automation is the entry point: it turns a window
 * handle into an Element, makes a TreeWalker to move between elements, and registers handlers.
 * Data comes back as property values read from an Element by id; events come the other way,
 * through the two handler interfaces, which the client implements itself. Adding, dropping or
 * reordering a virtual method, even a destructor, would send later calls to the wrong method.
 */
#pragma once

// The few UI Automation client interfaces UiaCheck.exe calls, declared here
// the same on every host: Debian 12's mingw-w64 header has the property ids
// but not these. Each interface lists its methods in the system's order up
// to the last one called; the ones never called keep their places unnamed.
#include <objbase.h>
#include <oleauto.h>
#include <windows.h>

namespace uia {

using PropertyId = int;
using EventId = int;
using ControlTypeId = int;

// clang-format off
constexpr CLSID CUIAutomation = {0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
// This id is what UiaCheck.exe hands to CoCreateInstance, and it must belong to the layout of
// Automation below: the pointer that comes back is cast to that struct unchecked.
constexpr IID IID_Automation = {0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};
// The handler ids are for the client's own QueryInterface, through which COM asks a handler object
// for its interface.
constexpr IID IID_FocusChangedEventHandler = {0xc270f6b5, 0x5c69, 0x4290, {0x97, 0x45, 0x7a, 0x7f, 0x97, 0x16, 0x94, 0x68}};
constexpr IID IID_EventHandler = {0x146c3c17, 0xf12e, 0x4e22, {0x8c, 0x27, 0xf8, 0x94, 0xb9, 0xb7, 0x9c, 0x69}};

// These ids are the system's own numbers and select what GetCurrentPropertyValueEx reads; the type
// held in the VARIANT depends on the property.
constexpr PropertyId ControlTypeProperty = 30003;
constexpr PropertyId NameProperty = 30005;
constexpr PropertyId IsKeyboardFocusableProperty = 30009;
constexpr PropertyId AutomationIdProperty = 30011;
constexpr PropertyId FullDescriptionProperty = 30159;

// Values that ControlTypeProperty can give, limited to the kinds named here; an element may well
// report another number.
constexpr ControlTypeId Button = 50000, Edit = 50004, Hyperlink = 50005, RadioButton = 50013, ScrollBar = 50014,
                        Spinner = 50016, Text = 50020, Group = 50026, Window = 50032;

// Both are registered through AddAutomationEventHandler; focus changes have a method of their own
// and no id here.
constexpr EventId LiveRegionChangedEvent = 20024;
constexpr EventId NotificationEvent = 20035;

// The element itself (1), its children (2) and its further descendants (4), added up.
constexpr int TreeScopeSubtree = 7;
// clang-format on

struct Element;
// Stays incomplete because it is only passed by pointer; UiaCheck.exe passes null for it.
struct CacheRequest;

// Opaque to the client, which only hands it back to the system. Deriving from IUnknown is what
// lets it be released.
struct Condition : IUnknown {};

// Children are visited by taking the first child and then each next sibling until null comes back.
// Each element handed out carries a reference that the caller must release.
struct TreeWalker : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetParentElement(Element *, Element **) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFirstChildElement(Element *element, Element **first) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetLastChildElement(Element *, Element **) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetNextSiblingElement(Element *element, Element **next) = 0;
};

struct Element : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY **) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirst(int, Condition *, Element **) = 0;
    // The result is an array interface that is not declared here, so IUnknown stands in its place;
    // the pointer type does not change the method's position.
    virtual HRESULT STDMETHODCALLTYPE FindAll(int, Condition *, IUnknown **) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirstBuildCache(int, Condition *, CacheRequest *, Element **) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAllBuildCache(int, Condition *, CacheRequest *, IUnknown **) = 0;
    virtual HRESULT STDMETHODCALLTYPE BuildUpdatedCache(CacheRequest *, Element **) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue(PropertyId, VARIANT *) = 0;
    // With ignoreDefault set, a property the element does not support comes back as a special
    // marker value instead of a default. The caller owns the VARIANT and clears it.
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValueEx(PropertyId id, BOOL ignoreDefault,
                                                                VARIANT *value) = 0;
};

// Calls arrive on the client's own threads, so an implementation has to guard what it shares with
// the main thread. The sender is borrowed for the call: keeping it takes an AddRef.
struct FocusChangedEventHandler : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(Element *sender) = 0;
};

struct EventHandler : IUnknown {
    // The id tells the events apart when one handler is registered for several, as UiaCheck.exe
    // does with notification and live-region events.
    virtual HRESULT STDMETHODCALLTYPE HandleAutomationEvent(Element *sender, EventId id) = 0;
};

struct Automation : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CompareElements(Element *, Element *, BOOL *) = 0;
    virtual HRESULT STDMETHODCALLTYPE CompareRuntimeIds(SAFEARRAY *, SAFEARRAY *, BOOL *) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElement(Element **) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND window, Element **element) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPoint(POINT, Element **) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElement(Element **) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElementBuildCache(CacheRequest *, Element **) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandleBuildCache(HWND, CacheRequest *, Element **) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPointBuildCache(POINT, CacheRequest *, Element **) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElementBuildCache(CacheRequest *, Element **) = 0;
    // The condition decides which elements the walker sees, so the one from get_RawViewCondition
    // gives a walker over the raw view.
    virtual HRESULT STDMETHODCALLTYPE CreateTreeWalker(Condition *condition, TreeWalker **walker) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewWalker(TreeWalker **) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContentViewWalker(TreeWalker **) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RawViewWalker(TreeWalker **) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RawViewCondition(Condition **condition) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewCondition(Condition **) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContentViewCondition(Condition **) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateCacheRequest(CacheRequest **) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateTrueCondition(Condition **) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateFalseCondition(Condition **) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreatePropertyCondition(PropertyId, VARIANT, Condition **) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreatePropertyConditionEx(PropertyId, VARIANT, int, Condition **) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateAndCondition(Condition *, Condition *, Condition **) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateAndConditionFromArray(SAFEARRAY *, Condition **) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateAndConditionFromNativeArray(Condition **, int, Condition **) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateOrCondition(Condition *, Condition *, Condition **) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateOrConditionFromArray(SAFEARRAY *, Condition **) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateOrConditionFromNativeArray(Condition **, int, Condition **) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateNotCondition(Condition *, Condition **) = 0;
    virtual HRESULT STDMETHODCALLTYPE AddAutomationEventHandler(EventId id, Element *element, int scope,
                                                                CacheRequest *cache,
                                                                EventHandler *handler) = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveAutomationEventHandler(EventId, Element *, EventHandler *) = 0;
    // This method and the four after it, up to RemoveStructureChangedEventHandler, only hold their
    // places: their parameters are left out, so they must not be called as declared.
    virtual HRESULT STDMETHODCALLTYPE AddPropertyChangedEventHandlerNativeArray() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddPropertyChangedEventHandler() = 0;
    virtual HRESULT STDMETHODCALLTYPE RemovePropertyChangedEventHandler() = 0;
    virtual HRESULT STDMETHODCALLTYPE AddStructureChangedEventHandler() = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveStructureChangedEventHandler() = 0;
    // Takes no element or scope, so the handler may also hear of focus changes outside the window
    // under test.
    virtual HRESULT STDMETHODCALLTYPE AddFocusChangedEventHandler(CacheRequest *cache,
                                                                  FocusChangedEventHandler *handler) = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveFocusChangedEventHandler(FocusChangedEventHandler *) = 0;
    // UiaCheck.exe calls this before it releases its elements and the client. Its handlers are
    // local objects, so they must be unregistered before they go out of scope.
    virtual HRESULT STDMETHODCALLTYPE RemoveAllEventHandlers() = 0;
};

}  // namespace uia
