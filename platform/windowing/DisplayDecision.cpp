/*
 * Picks the outcome by an ordered chain of tests, where each return narrows what the later ones
 * may assume.
 */
#include "DisplayDecision.h"

TDisplayOutcome DecideDisplay(const TWaylandFacts &wayland, const std::function<bool()> &xServerThere)
{
    const bool waylandWorks = wayland.Plugin && wayland.Compositor == TCompositor::Answers;
    if (waylandWorks && wayland.TriedFirst)
        return TDisplayOutcome::Toolkit;
    if (xServerThere())
        return TDisplayOutcome::Toolkit;
    if (waylandWorks)
        return TDisplayOutcome::Wayland;
    // With waylandWorks false, a compositor that answers leaves only the plugin as missing.
    if (wayland.Compositor == TCompositor::Answers)
        return TDisplayOutcome::NoPlugin;
    if (wayland.Compositor == TCompositor::Dead)
        return TDisplayOutcome::CompositorDead;
    return TDisplayOutcome::NoDisplay;
}
