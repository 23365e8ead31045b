#pragma once

// Shows the exception being handled in the error box; call only from a catch.
void ShowHandledException();

// Runs an event's handler. An exception escaping it is shown in the error box
// right here, so it never unwinds through the toolkit's widget code, which is
// built without exception support and would skip its own clean-ups.
template <class Handler>
void DispatchEvent(Handler &&handler)
{
    try {
        handler();
    } catch (...) {
        ShowHandledException();
    }
}
