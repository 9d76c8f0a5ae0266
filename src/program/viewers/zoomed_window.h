#pragma once
// How the full-size windows open: inserted into the desktop, where they become the focused
// window, and then zoomed by the zoom command sent to the desktop, so they fill it.
#include <memory>

#include "platform/ui/core/commands.h"
#include "platform/ui/views/application.h"

namespace program {

// Null, and nothing zoomed, when the heap budget refuses the window.
template <class W>
W* InsertZoomed(ui::Application& app, std::unique_ptr<W> window) {
    W* inserted = app.Desktop().Insert(std::move(window));
    if (!inserted) return nullptr;
    ui::Event zoom = ui::Event::Command(ui::cm::kZoom);
    app.Desktop().HandleEvent(zoom);
    return inserted;
}

}  // namespace program
