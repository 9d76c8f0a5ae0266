#pragma once
// The state of one engine call: its request, services, memory region and stop flag. The
// steps take what they work on as arguments and return what they make. Every step ends a
// failing call through StopWithMessage, its result then empty and unused, and every caller
// returns as soon as Stopped() is true.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/call/arena.h"
#include "engine/call/engine_outcome.h"
#include "engine/call/engine_request.h"
#include "engine/call/program_file_names.h"
#include "platform/os/keyboard.h"

namespace engine {

inline constexpr std::size_t kMemoryReserve = 2048;

class EngineCall {
public:
    // A call that is `inner` runs inside another call: its final message is not written to
    // VELTS.BMS, which stays its caller's.
    EngineCall(const EngineRequest& request, EngineServices& services, bool inner = false);

    const EngineRequest& Request() const { return request_; }
    EngineServices& Services() { return services_; }
    std::string Path(std::string_view name) const { return services_.files.MakeProgramPath(name); }
    Arena& Memory() { return arena_; }

    bool Stopped() const { return stopped_; }
    // How the call ended; the kind is kRefused and the message empty until it has.
    const EngineOutcome& Outcome() const { return outcome_; }
    // Ends the call with the outcome of the kind: writes the text (code page 437) to
    // VELTS.BMS (the outcome notes a file that could not take it), releases the memory
    // region, empties the key buffer and raises the stop flag.
    void StopWithMessage(std::string_view text, OutcomeKind kind = OutcomeKind::kRefused);
    // StopWithMessage for a call that did what was asked; `rowCount` for a result it put in
    // place.
    void Succeed(std::string_view text, std::optional<std::uint16_t> rowCount = std::nullopt);
    // StopWithMessage with the text followed by a file's full path.
    void StopWithFileMessage(std::string_view text, const std::string& path);
    // StopWithFileMessage for a file that could not be created or written (the errno of
    // the failure): the text, or the full disk's when the disk has no room left.
    void StopWithFileFailure(std::string_view text, int error, const std::string& path);
    // The first word of every call: what VELTS.BMS says if the call is cut short before
    // its final message. False, with the errno in `error`, when the message file cannot be
    // written.
    bool WriteAbortPlaceholder(int& error);

    // `count` zero-filled elements from the region. Less than kMemoryReserve free
    // afterwards (or no room at all) stops the call with the out-of-memory message and
    // gives an empty span.
    template <typename T>
    std::span<T> AllocateChecked(std::size_t count) {
        void* bytes = AllocateCheckedBytes(count * sizeof(T));
        return bytes ? std::span<T>(static_cast<T*>(bytes), count) : std::span<T>();
    }
    // AllocateChecked into `list`; false when the call has been stopped for want of room.
    template <typename T>
    bool AllocateInto(std::span<T>& list, std::size_t count) {
        list = AllocateChecked<T>(count);
        return !stopped_;
    }

    // An abort point: when a key is waiting, CheckUserAbort; past the request's time limit,
    // the call ends with kTimeLimitMessage. True when the call must end.
    // During a search it also redraws the search display, at most every
    // kSearchRedrawInterval.
    bool AbortPoint();
    void RefreshMemoryView();
    // The search tries `size` rows now, every size from `firstSize` below it ruled out, its
    // smallest covering so far of `best` rows (0 none). The first stage starts the search's
    // time and is shown at once.
    void SearchStage(std::uint32_t size, std::uint32_t firstSize, std::uint32_t best = 0);
    // The improvement run's stage: its best covering so far and the bound below which none can
    // be.
    void ImprovementStage(std::uint32_t best, std::uint32_t bound) {
        search_.boundOnly = true;
        SearchStage(best - 1, bound, best);
    }
    // Whether the user asked a search that can end early for what it has (Enter at an abort
    // point).
    bool FinishRequested() const { return finishRequested_; }

    // While set, a stop calls `ending` before it releases the memory region: where other
    // threads read the region, it ends them (an empty one clears it).
    void BeforeRelease(std::function<void()> ending) { beforeRelease_ = std::move(ending); }

private:
    void* AllocateCheckedBytes(std::size_t bytes);
    void ReportOutOfMemory();
    // Reads the waiting key: A, a or Esc ends the call, Enter asks for the end of a search that
    // can end early; any other key is dropped.
    void CheckUserAbort();
    void DiscardWaitingKeys();
    void ShowSearch(std::chrono::milliseconds now);

    const EngineRequest& request_;
    EngineServices& services_;
    bool inner_;
    EngineOutcome outcome_;
    Arena arena_;
    std::chrono::milliseconds start_{0};  // kept for the time limit only
    bool stopped_ = false;
    bool finishRequested_ = false;
    // The search display's state once a search has begun, and when it was started and
    // last shown.
    bool searching_ = false;
    SearchState search_{};
    std::chrono::milliseconds searchStart_{0};
    std::chrono::milliseconds searchShown_{0};
    std::function<void()> beforeRelease_;
};

inline constexpr std::chrono::milliseconds kSearchRedrawInterval{250};

inline constexpr std::string_view kAbortPlaceholder = "       Abbruch !";
// The verdict of a call the user ended with an abort key.
inline constexpr std::string_view kUserAbortMessage = "Benutzerabbruch !";
// The verdict of a call that reached its time limit.
inline constexpr std::string_view kTimeLimitMessage = "Zeitgrenze erreicht !";

// A, a and the Esc key end a computation, and a printout at its page break. Esc is known by
// its whole code: character 27 alone is also the typed arrow "←" of code page 437.
inline bool IsAbortKey(std::uint16_t key) {
    const std::uint8_t c = os::KeyCharacter(key);
    return c == 'A' || c == 'a' || key == os::kKeyEsc;
}

}  // namespace engine
