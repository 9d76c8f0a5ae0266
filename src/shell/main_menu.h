#pragma once
// The menu bar and the status line of the program.
#include <vector>

#include "platform/ui/views/menu.h"
#include "platform/ui/views/status_line.h"

namespace shell {

ui::Menu MainMenu();
std::vector<ui::StatusItem> MainStatusItems();

}  // namespace shell
