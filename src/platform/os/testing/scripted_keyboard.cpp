/*
 * Replays queued keys in order, with the number of KeyWaiting calls as its clock; a key not yet
 * visible holds back those behind it.
 */
#include "platform/os/testing/scripted_keyboard.h"

namespace os {

ScriptedKeyboard::ScriptedKeyboard(std::initializer_list<std::uint16_t> keys) {
    for (std::uint16_t key : keys) Press(key);
}

void ScriptedKeyboard::Press(std::uint16_t key, unsigned afterPolls) {
    keys_.push_back({key, polls_ + afterPolls});
}

bool ScriptedKeyboard::KeyWaiting() {
    ++polls_;
    // A key pressed before any poll with afterPolls 2 shows at the third call, when 2 < 3.
    return !keys_.empty() && keys_.front().visibleAtPoll < polls_;
}

std::uint16_t ScriptedKeyboard::ReadKey() {
    if (keys_.empty()) return 0;
    std::uint16_t key = keys_.front().key;
    keys_.pop_front();
    return key;
}

std::uint16_t ScriptedKeyboard::WaitForKey() {
    while (!keys_.empty())
        if (KeyWaiting()) return ReadKey();
    return kKeyEsc;
}

}  // namespace os
