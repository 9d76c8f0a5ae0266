#include "engine/call/engine_call.h"

#include <utility>

#include "engine/call/file_messages.h"
#include "platform/os/cp437.h"
#include "platform/os/text_file.h"

namespace engine {

EngineCall::EngineCall(const EngineRequest& request, EngineServices& services, bool inner)
    : request_(request), services_(services), inner_(inner), arena_(services.heap) {
    if (request.timeLimit) start_ = services.clock.Steady();
}

void EngineCall::StopWithMessage(std::string_view text, OutcomeKind kind) {
    // A comparison's inner call leaves its message to its caller. A message the file has no
    // room for stays in the outcome alone, the placeholder left in the file; the call still
    // ends.
    outcome_.kind = kind;
    outcome_.message = std::string(text.substr(0, os::kMaxTextLine));
    outcome_.inMessageFile =
        inner_ || os::WriteWholeTextFile(Path(kMessageFileName), outcome_.message);
    if (beforeRelease_) std::exchange(beforeRelease_, nullptr)();
    arena_.ReleaseTo(0);
    DiscardWaitingKeys();
    stopped_ = true;
}

void EngineCall::Succeed(std::string_view text, std::optional<std::uint16_t> rowCount) {
    StopWithMessage(text, OutcomeKind::kSuccess);
    outcome_.rowCount = rowCount;
}

void EngineCall::StopWithFileMessage(std::string_view text, const std::string& path) {
    StopWithMessage(std::string(text) + cp437::FromUtf8(path));
}

void EngineCall::StopWithFileFailure(std::string_view text, int error, const std::string& path) {
    StopWithFileMessage(FileFailureMessage(text, error), path);
}

bool EngineCall::WriteAbortPlaceholder(int& error) {
    return os::WriteWholeTextFile(Path(kMessageFileName), kAbortPlaceholder, &error);
}

void EngineCall::ReportOutOfMemory() {
    StopWithMessage("Für das gewählte Mehrwegsystem ist der Speicher zu klein !"_cp437);
}

void* EngineCall::AllocateCheckedBytes(std::size_t bytes) {
    void* block = arena_.Allocate(bytes);
    // The reserve is tested after the charge: with 2047 bytes left the call stops although the
    // block was granted, and the arena release takes that block back too.
    if (!block || services_.heap.FreeTotal() < kMemoryReserve) {
        ReportOutOfMemory();
        return nullptr;
    }
    return block;
}

bool EngineCall::AbortPoint() {
    if (!stopped_ && services_.keyboard.KeyWaiting()) CheckUserAbort();
    if (!stopped_ && request_.timeLimit && services_.clock.Steady() - start_ >= *request_.timeLimit)
        StopWithMessage(kTimeLimitMessage, OutcomeKind::kTimeLimit);
    if (searching_ && !stopped_) {
        const std::chrono::milliseconds now = services_.clock.Steady();
        if (now - searchShown_ >= kSearchRedrawInterval) ShowSearch(now);
    }
    return stopped_;
}

void EngineCall::SearchStage(std::uint32_t size, std::uint32_t firstSize, std::uint32_t best) {
    if (!request_.searchView) return;
    search_.size = size;
    search_.firstSize = firstSize;
    search_.best = best;
    if (searching_) return;
    searching_ = true;
    searchStart_ = services_.clock.Steady();
    ShowSearch(searchStart_);
}

void EngineCall::ShowSearch(std::chrono::milliseconds now) {
    searchShown_ = now;
    search_.elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - searchStart_);
    request_.searchView->ShowSearch(search_);
}

void EngineCall::CheckUserAbort() {
    std::uint16_t key = services_.keyboard.ReadKey();
    DiscardWaitingKeys();
    if (IsAbortKey(key))
        StopWithMessage(kUserAbortMessage, OutcomeKind::kUserAbort);
    else if (key == os::kKeyEnter)
        finishRequested_ = true;
}

void EngineCall::RefreshMemoryView() {
    if (request_.memoryView) request_.memoryView->Update();
}

void EngineCall::DiscardWaitingKeys() {
    while (services_.keyboard.KeyWaiting()) services_.keyboard.ReadKey();
}

}  // namespace engine
