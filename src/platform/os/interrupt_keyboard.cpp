/*
 * A signal handler sets one process-wide flag, which the methods poll and ReadKey clears.
 */
#include "platform/os/interrupt_keyboard.h"

#include <signal.h>

#include <csignal>

namespace os {
namespace {

// The type that the standard lets a signal handler write.
volatile std::sig_atomic_t interrupted = 0;
struct sigaction previous {};

void NoteInterrupt(int) {
    interrupted = 1;
}

}  // namespace

InterruptKeyboard::InterruptKeyboard() {
    // Drops an interrupt left unread before this keyboard was made.
    interrupted = 0;
    // sa_flags stays 0, without SA_RESTART, so an interrupt can end a blocking system call with
    // EINTR.
    struct sigaction action {};
    action.sa_handler = NoteInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previous);
}

InterruptKeyboard::~InterruptKeyboard() {
    sigaction(SIGINT, &previous, nullptr);
}

bool InterruptKeyboard::KeyWaiting() {
    return Interrupted();
}

std::uint16_t InterruptKeyboard::ReadKey() {
    interrupted = 0;
    return kKeyEsc;
}

std::uint16_t InterruptKeyboard::WaitForKey() {
    return KeyWaiting() ? ReadKey() : kKeyEnter;
}

bool InterruptKeyboard::Interrupted() {
    return interrupted != 0;
}

}  // namespace os
