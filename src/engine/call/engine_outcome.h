#pragma once
// How an engine call ended, as its callers read it: the kind of ending, the message it left
// in VELTS.BMS, and the row count of a result it put in place.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class OutcomeKind {
    kSuccess,          // the mode did what was asked
    kUserAbort,        // ended by an abort key
    kTimeLimit,        // ended at the request's time limit
    kPrinterNotReady,  // a printout the printer did not take
    kRefused,          // any other message: the call changed nothing it was asked to
};

struct EngineOutcome {
    OutcomeKind kind = OutcomeKind::kRefused;
    std::string message;  // the line of VELTS.BMS, code page 437
    // A reduction or improvement that put a result in place: its rows.
    std::optional<std::uint16_t> rowCount;
    // False when VELTS.BMS had no room for the message (a full disk): the message is here
    // only, and the file may hold the call's placeholder.
    bool inMessageFile = true;

    bool Succeeded() const { return kind == OutcomeKind::kSuccess; }
    // What the user is told: the message, without the row count that stands in front of it
    // where a result was put in place.
    std::string_view Text() const;
};

// A result's message begins with its row count, right-aligned in this many characters.
inline constexpr std::size_t kRowCountWidth = 6;

// The message of a successful call that has nothing else to say.
inline constexpr std::string_view kSuccessMessage = "OK";

}  // namespace engine
