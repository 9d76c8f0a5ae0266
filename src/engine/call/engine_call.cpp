#include "engine/call/engine_call.h"

#include "platform/os/cp437.h"
#include "platform/os/text_file.h"

namespace engine {

EngineCall::EngineCall(const EngineRequest& request, EngineServices& services, std::string* verdict)
    : request_(request), services_(services), verdict_(verdict), arena_(services.heap) {
    if (request.timeLimit) start_ = services.clock.Steady();
}

void EngineCall::StopWithMessage(std::string_view text) {
    text = text.substr(0, os::kMaxTextLine);
    // A message that cannot be written leaves the placeholder; the call still ends.
    if (verdict_)
        verdict_->assign(text);
    else
        os::WriteWholeTextFile(Path(kMessageFileName), text);
    arena_.ReleaseTo(0);
    DiscardWaitingKeys();
    stopped_ = true;
}

void EngineCall::StopWithFileMessage(std::string_view text, const std::string& path) {
    StopWithMessage(std::string(text) + cp437::FromUtf8(path));
}

bool EngineCall::WriteAbortPlaceholder() {
    return os::WriteWholeTextFile(Path(kMessageFileName), kAbortPlaceholder);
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

void EngineCall::SearchStage(std::uint32_t size, std::uint32_t firstSize) {
    if (!request_.searchView) return;
    search_.size = size;
    search_.firstSize = firstSize;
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
    if (IsAbortKey(key)) StopWithMessage(kUserAbortMessage);
}

void EngineCall::RefreshMemoryView() {
    if (request_.memoryView) request_.memoryView->Update();
}

void EngineCall::DiscardWaitingKeys() {
    while (services_.keyboard.KeyWaiting()) services_.keyboard.ReadKey();
}

}  // namespace engine
