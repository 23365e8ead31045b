/*
 * Sorts the display facts into one outcome by early returns, so the order of the tests matters.
 */
#include "DisplayDecision.h"

TDisplayOutcome DecideDisplay(const TWaylandFacts &wayland, const std::function<bool()> &pluginThere,
                              const std::function<bool()> &xServerThere)
{
    const bool waylandWorks = wayland.Compositor == TCompositor::Answers && pluginThere();
    if (waylandWorks && wayland.TriedFirst)
        return TDisplayOutcome::Toolkit;
    // A reachable X server hides a dead compositor or a missing plugin.
    if (xServerThere())
        return TDisplayOutcome::Toolkit;
    if (waylandWorks)
        return TDisplayOutcome::Wayland;
    // With waylandWorks false here, an answering compositor means pluginThere returned false.
    if (wayland.Compositor == TCompositor::Answers)
        return TDisplayOutcome::NoPlugin;
    if (wayland.Compositor == TCompositor::Dead)
        return TDisplayOutcome::CompositorDead;
    return TDisplayOutcome::NoDisplay;
}
