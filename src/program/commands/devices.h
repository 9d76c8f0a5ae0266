#pragma once
// The machine's services the commands use.
#include "platform/os/clock.h"
#include "platform/os/keyboard.h"
#include "platform/os/printer.h"
#include "platform/os/speaker.h"

namespace program {

struct Devices {
    os::Clock& clock;
    os::Speaker& speaker;
    os::Keyboard& keyboard;
    os::Printer& printer;
};

}  // namespace program
