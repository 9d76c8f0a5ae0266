// The one file that speaks to the curses library.
#include "platform/ui/terminal/terminal_screen.h"

#include <langinfo.h>
#include <ncurses.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/os/cp437.h"
#include "platform/ui/terminal/fatal_signals.h"
#include "platform/ui/terminal/key_translation.h"

namespace ui {
namespace {

static_assert(COLOR_BLACK == 0 && COLOR_RED == 1 && COLOR_GREEN == 2 && COLOR_YELLOW == 3 &&
                  COLOR_BLUE == 4 && COLOR_MAGENTA == 5 && COLOR_CYAN == 6 && COLOR_WHITE == 7,
              "TerminalLook numbers colours as the curses library does");

constexpr const char* kButtonTrackingOn = "\033[?1002h";  // report drags with the button held
constexpr const char* kButtonTrackingOff = "\033[?1002l";
constexpr const char* kMouseReportsOff = "\033[?1000l";

// The curses library numbers the terminal description's own keys (the modified cursor
// keys among them) from KEY_MAX + 1 upwards, differently for each description; our own
// codes for the sequences we register come after the highest of them.
constexpr int kHighestCodeScanned = KEY_MAX + 4096;

// Readable input that yields nothing this many times in a row is the end of the input.
constexpr int kEmptyReadsAtTheEnd = 3;

// The terminal whose modes the curses library sets: its output, as it is a terminal.
int TerminalFd() {
    for (int fd : {STDOUT_FILENO, STDERR_FILENO, STDIN_FILENO})
        if (isatty(fd)) return fd;
    return -1;
}

// A string capability of the terminal description, without its padding marks ("$<2>"),
// added to `out`.
void AddCapability(std::string& out, const char* capability) {
    if (capability == nullptr) return;
    for (const char* p = capability; *p; ++p) {
        if (p[0] == '$' && p[1] == '<')
            if (const char* end = std::strchr(p, '>')) {
                p = end;
                continue;
            }
        out.push_back(*p);
    }
}

// A string capability, or null when the description has none.
const char* Capability(const char* name) {
    const char* capability = tigetstr(name);
    return capability == reinterpret_cast<const char*>(-1) ? nullptr : capability;
}

// A cell that no picture holds, so that everything is written after a change of size.
constexpr Cell kUnknown = {0, 0};

void UseUtf8() {
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

int MillisecondsToNextSecond() {
    using namespace std::chrono;
    auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return static_cast<int>(1000 - now % 1000) + 2;  // wake just after the clock turns
}

// What gives the terminal back at once, as a fatal signal's handler must: mouse reports
// off, plain attributes, the cursor shown, the keypad back in its normal mode, the cursor
// on the bottom row, the normal screen again.
std::string RestoreBytes() {
    std::string bytes = kButtonTrackingOff;
    if (const char* mouse = Capability("XM"))
        AddCapability(bytes, tiparm(mouse, 0));
    else
        bytes += kMouseReportsOff;
    AddCapability(bytes, Capability("sgr0"));
    AddCapability(bytes, Capability("cnorm"));
    AddCapability(bytes, Capability("rmkx"));
    if (const char* move = Capability("cup")) AddCapability(bytes, tiparm(move, LINES - 1, 0));
    AddCapability(bytes, Capability("rmcup"));
    return bytes;
}

// Whether input (or its end) is there within the timeout; false when a signal came first.
bool InputReadable(int timeoutMs) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return ::poll(&input, 1, timeoutMs) > 0;
}

}  // namespace

TerminalScreen::TerminalScreen() {
    InstallFatalSignalHandlers();
    const int terminalFd = TerminalFd();
    termios shellModes{};
    bool hasModes = terminalFd >= 0 && tcgetattr(terminalFd, &shellModes) == 0;
    GiveTerminalBackOnFatalSignals(STDOUT_FILENO, "", terminalFd, hasModes ? &shellModes : nullptr);
    UseUtf8();
    initscr();
    active_ = true;
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    set_escdelay(25);
    if (has_colors() && start_color() == OK && COLORS >= 8) {
        depth_ = COLORS >= 16 ? ColorDepth::kSixteen : ColorDepth::kEight;
        pairs_ = ColorPairs(std::min(COLOR_PAIRS, 0x7FFF));
    }
    RegisterSequences();
    mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
    mouseinterval(0);
    std::fputs(kButtonTrackingOn, stdout);
    std::fflush(stdout);
    curs_set(0);
    cursorShown_ = false;
    ChangeRestoreBytes(RestoreBytes());
}

TerminalScreen::~TerminalScreen() {
    Restore();
}

void TerminalScreen::RegisterSequences() {
    int highest = KEY_MAX;
    for (int code = KEY_MAX + 1; code <= kHighestCodeScanned; ++code)
        if (keyname(code) != nullptr) highest = code;
    firstOwnCode_ = highest + 1;
    sequences_ = KnownSequences();
    for (std::size_t i = 0; i < sequences_.size(); ++i)
        if (key_defined(sequences_[i].c_str()) == 0)
            define_key(sequences_[i].c_str(), firstOwnCode_ + static_cast<int>(i));
}

void TerminalScreen::Restore() {
    if (!active_) return;
    active_ = false;
    ForgetTerminalOnFatalSignals();
    std::fputs(kButtonTrackingOff, stdout);
    std::fflush(stdout);
    curs_set(1);
    endwin();
}

void TerminalScreen::EndAsAfterHangUp() {
    Restore();
    // Even when hang-ups are ignored: without its input the program can serve no one.
    ::signal(SIGHUP, SIG_DFL);
    sigset_t hangUp;
    sigemptyset(&hangUp);
    sigaddset(&hangUp, SIGHUP);
    ::sigprocmask(SIG_UNBLOCK, &hangUp, nullptr);
    ::raise(SIGHUP);
    std::_Exit(128 + SIGHUP);
}

Point TerminalScreen::Size() const {
    return {COLS, LINES};
}

void TerminalScreen::Show(const CellGrid& cells, std::optional<Point> cursor) {
    if (!active_) return;
    if (shown_.Size() != cells.Size()) {
        shown_.Resize(cells.Size());
        for (int y = 0; y < shown_.Size().y; ++y)
            for (int x = 0; x < shown_.Size().x; ++x) shown_.At({x, y}) = kUnknown;
    }
    int rows = std::min(cells.Size().y, LINES);
    int columns = std::min(cells.Size().x, COLS);
    std::vector<cchar_t> line(static_cast<std::size_t>(std::max(columns, 0)));
    auto convert = [this](const Cell& cell, cchar_t& out) {
        wchar_t text[2] = {static_cast<wchar_t>(cp437::kToUnicode[cell.ch]), 0};
        if (cell.ch == 0) text[0] = L' ';
        TerminalLook look = LookOf(cell.attr, depth_);
        attr_t attributes = (look.bold ? A_BOLD : A_NORMAL) | (look.reverse ? A_REVERSE : 0);
        ColorPairs::Pair pair;
        if (depth_ != ColorDepth::kMonochrome) {
            pair = pairs_.For(look.foreground, look.background);
            if (pair.isNew)
                init_pair(static_cast<short>(pair.number), static_cast<short>(look.foreground),
                          static_cast<short>(look.background));
        }
        setcchar(&out, text, attributes, static_cast<short>(pair.number), nullptr);
    };
    for (int y = 0; y < rows; ++y) {
        int first = 0;
        while (first < columns && cells.At({first, y}) == shown_.At({first, y})) ++first;
        if (first == columns) continue;
        int last = columns - 1;
        while (cells.At({last, y}) == shown_.At({last, y})) --last;
        for (int x = first; x <= last; ++x) {
            convert(cells.At({x, y}), line[x - first]);
            shown_.At({x, y}) = cells.At({x, y});
        }
        mvadd_wchnstr(y, first, line.data(), last - first + 1);
    }
    bool showCursor = cursor && cursor->x < COLS && cursor->y < LINES;
    if (showCursor) move(cursor->y, cursor->x);
    if (showCursor != cursorShown_) curs_set(showCursor ? 1 : 0);
    cursorShown_ = showCursor;
    refresh();
}

Event TerminalScreen::MouseEvent() {
    MEVENT mouse;
    if (getmouse(&mouse) != OK) return {};
    Point where{mouse.x, mouse.y};
    if (mouse.bstate & BUTTON1_PRESSED) {
        buttonDown_ = true;
        return Event::Mouse(EventType::kMouseDown, where,
                            doubleClicks_.Press(where, std::chrono::steady_clock::now()));
    }
    if (mouse.bstate & BUTTON1_RELEASED) {
        buttonDown_ = false;
        return Event::Mouse(EventType::kMouseUp, where);
    }
    if (mouse.bstate & BUTTON4_PRESSED) return Event::Wheel(where, -1);
    if (mouse.bstate & BUTTON5_PRESSED) return Event::Wheel(where, 1);
    if ((mouse.bstate & REPORT_MOUSE_POSITION) && buttonDown_)
        return Event::Mouse(EventType::kMouseMove, where);
    return {};
}

Event TerminalScreen::Translate(int kind, unsigned input) {
    std::optional<KeyPress> key;
    if (kind == KEY_CODE_YES) {
        int code = static_cast<int>(input);
        if (code == KEY_RESIZE) {
            ChangeRestoreBytes(RestoreBytes());  // the bottom row has moved
            return Event::Resize(Size());
        }
        if (code == KEY_MOUSE) return MouseEvent();
        std::size_t registered = static_cast<std::size_t>(code - firstOwnCode_);
        if (code >= firstOwnCode_ && registered < sequences_.size()) {
            key = TranslateKey(TerminalInput::Sequence(sequences_[registered]));
        } else if (const char* name = keyname(code)) {
            key = TranslateKey(TerminalInput::KeyName(name));
        }
    } else {
        key = TranslateKey(TerminalInput::Character(static_cast<char32_t>(input)));
    }
    return key ? Event::Key(key->code, key->shift) : Event{};
}

std::optional<Event> TerminalScreen::Read(int timeoutMs) {
    if (!active_ || inputEnded_) return std::nullopt;
    timeout(0);
    // What the library holds already comes first. A wait for more happens outside it, so
    // that input that is readable but yields nothing, again and again, shows its end.
    for (int emptyReads = 0;; ++emptyReads) {
        wint_t input = 0;
        int kind = get_wch(&input);
        if (kind != ERR) return Translate(kind, static_cast<unsigned>(input));
        if (emptyReads == kEmptyReadsAtTheEnd) {
            inputEnded_ = true;
            return std::nullopt;
        }
        if (!InputReadable(emptyReads == 0 ? timeoutMs : 0)) return std::nullopt;
    }
}

void TerminalScreen::EndAtTheEndOfInput() {
    if (inputEnded_) EndAsAfterHangUp();
}

Event TerminalScreen::Next(bool wait) {
    EndAtTheEndOfInput();  // a computation has seen it, and has stopped since
    if (!pending_.Empty()) return pending_.Pop();
    std::optional<Event> event = Read(wait ? MillisecondsToNextSecond() : 0);
    EndAtTheEndOfInput();
    return event.value_or(Event{});
}

void TerminalScreen::ReadAvailable() {
    while (std::optional<Event> event = Read(0))
        if (event->what != EventType::kNothing) pending_.Push(*event);
}

bool TerminalScreen::KeyWaiting() {
    ReadAvailable();
    return pending_.KeyWaiting();
}

bool TerminalScreen::KeyArrivesWithin(int timeoutMs) {
    if (!pending_.KeyWaiting())
        if (std::optional<Event> event = Read(timeoutMs);
            event && event->what != EventType::kNothing)
            pending_.Push(*event);
    const bool key = KeyWaiting();
    EndAtTheEndOfInput();
    return key;
}

std::uint16_t TerminalScreen::ReadKey() {
    return pending_.TakeKey();
}

void TerminalScreen::Bell() {
    if (active_) beep();
}

}  // namespace ui
