#include "engine/call/engine_call.h"

#include "engine/call/file_messages.h"
#include "platform/os/cp437.h"
#include "platform/os/text_file.h"

namespace engine {

EngineCall::EngineCall(const EngineRequest& request, EngineServices& services, std::string* verdict)
    : request_(request), services_(services), verdict_(verdict), arena_(services.heap) {
    if (request.timeLimit) start_ = services.clock.Steady();
}

void EngineCall::StopWithMessage(std::string_view text) {
    // A comparison's inner call hands its message to its caller. A message the file has no
    // room for goes aside, the placeholder left in the file; the call still ends.
    const std::string_view line = text.substr(0, os::kMaxTextLine);
    if (verdict_)
        verdict_->assign(line);
    else if (!os::WriteWholeTextFile(Path(kMessageFileName), line) && request_.verdictAside)
        *request_.verdictAside = std::string(line);
    arena_.ReleaseTo(0);
    DiscardWaitingKeys();
    stopped_ = true;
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
    if (!block || services_.heap.FreeTotal() < kMemoryReserve) {
        ReportOutOfMemory();
        return nullptr;
    }
    return block;
}

bool EngineCall::AbortPoint() {
    if (!stopped_ && services_.keyboard.KeyWaiting()) CheckUserAbort();
    if (!stopped_ && request_.timeLimit && services_.clock.Steady() - start_ >= *request_.timeLimit)
        StopWithMessage(kTimeLimitMessage);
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
        StopWithMessage(kUserAbortMessage);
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
