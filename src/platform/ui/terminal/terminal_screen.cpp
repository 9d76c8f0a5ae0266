// The one file that speaks to the curses library.
#include "platform/ui/terminal/terminal_screen.h"

#include <langinfo.h>
#include <ncurses.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>

#include "platform/os/cp437.h"
#include "platform/ui/terminal/key_translation.h"

namespace ui {
namespace {

constexpr const char* kButtonTrackingOn = "\033[?1002h";  // report drags with the button held
constexpr const char* kButtonTrackingOff = "\033[?1002l";
constexpr short kCursesColor[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

bool BrightColors() {
    return COLORS >= 16;
}

short PairOf(int foreground, int background) {
    return static_cast<short>(1 + background * 16 + foreground);
}

void SetUpColors() {
    if (!has_colors()) return;
    start_color();
    for (int background = 0; background < 8; ++background) {
        for (int foreground = 0; foreground < 16; ++foreground) {
            if (PairOf(foreground, background) >= COLOR_PAIRS) return;
            short fg = kCursesColor[foreground & 7];
            if (foreground >= 8 && BrightColors()) fg = static_cast<short>(fg + 8);
            init_pair(PairOf(foreground, background), fg, kCursesColor[background]);
        }
    }
}

void Convert(const Cell& cell, cchar_t& out) {
    wchar_t text[2] = {static_cast<wchar_t>(cp437::kToUnicode[cell.ch]), 0};
    if (cell.ch == 0) text[0] = L' ';
    int foreground = cell.attr & 0x0F;
    int background = (cell.attr >> 4) & 0x07;
    attr_t attributes = foreground >= 8 && !BrightColors() ? A_BOLD : A_NORMAL;
    short pair = has_colors() && PairOf(foreground, background) < COLOR_PAIRS
                     ? PairOf(foreground, background)
                     : 0;
    setcchar(&out, text, attributes, pair, nullptr);
}

// ncurses numbers the terminal's own extended keys (Ctrl-PgUp, Alt-Home, ...) from KEY_MAX + 1
// upward, as many as its terminfo entry defines; the sequences registered here get codes
// above the highest of them.
int FirstFreeKeyCode() {
    constexpr int kSearched = 1024;
    int free = KEY_MAX + 1;
    for (int code = KEY_MAX + 1; code <= KEY_MAX + kSearched; ++code)
        if (keyname(code)) free = code + 1;
    return free;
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

}  // namespace

TerminalScreen::TerminalScreen() {
    UseUtf8();
    initscr();
    active_ = true;
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    set_escdelay(25);
    SetUpColors();
    sequences_ = KnownSequences();
    firstOwnCode_ = FirstFreeKeyCode();
    for (std::size_t i = 0; i < sequences_.size(); ++i)
        if (key_defined(sequences_[i].c_str()) == 0)
            define_key(sequences_[i].c_str(), firstOwnCode_ + static_cast<int>(i));
    mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);
    mouseinterval(0);
    std::fputs(kButtonTrackingOn, stdout);
    std::fflush(stdout);
    curs_set(0);
    cursorShown_ = false;
}

TerminalScreen::~TerminalScreen() {
    Restore();
}

void TerminalScreen::Restore() {
    if (!active_) return;
    active_ = false;
    std::fputs(kButtonTrackingOff, stdout);
    std::fflush(stdout);
    curs_set(1);
    endwin();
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
    for (int y = 0; y < rows; ++y) {
        int first = 0;
        while (first < columns && cells.At({first, y}) == shown_.At({first, y})) ++first;
        if (first == columns) continue;
        int last = columns - 1;
        while (cells.At({last, y}) == shown_.At({last, y})) --last;
        for (int x = first; x <= last; ++x) {
            Convert(cells.At({x, y}), line[x - first]);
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
        return Event::Mouse(EventType::kMouseDown, where);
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

std::optional<Event> TerminalScreen::Read(int timeoutMs) {
    if (!active_) return std::nullopt;
    timeout(timeoutMs);
    wint_t input = 0;
    int kind = get_wch(&input);
    if (kind == ERR) return std::nullopt;
    std::optional<KeyPress> key;
    if (kind == KEY_CODE_YES) {
        int code = static_cast<int>(input);
        if (code == KEY_RESIZE) return Event::Resize(Size());
        if (code == KEY_MOUSE) return MouseEvent();
        auto registered = static_cast<std::size_t>(code - firstOwnCode_);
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

Event TerminalScreen::Next(bool wait) {
    if (!pending_.Empty()) return pending_.Pop();
    return Read(wait ? MillisecondsToNextSecond() : 0).value_or(Event{});
}

void TerminalScreen::ReadAvailable() {
    while (std::optional<Event> event = Read(0))
        if (event->what != EventType::kNothing) pending_.Push(*event);
}

bool TerminalScreen::KeyWaiting() {
    ReadAvailable();
    return pending_.KeyWaiting();
}

std::uint16_t TerminalScreen::ReadKey() {
    return pending_.TakeKey();
}

void TerminalScreen::Bell() {
    if (active_) beep();
}

}  // namespace ui
