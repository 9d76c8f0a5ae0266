/*
 * Runs the built program inside a private tmux server and lets a test type into it and read what
 * it shows. The constructor sets up the folders, writes a shell script that starts the program and
 * then reports its exit code and terminal state, and opens a pane on it. Input, screen reads and
 * queries all pass through one helper that runs a tmux command and returns its output. Nothing
 * signals a screen change, so waiting means capturing the pane again until a condition holds.
 */
#include "tmux_session.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/os/cp437.h"
#include "support/command_output.h"

namespace e2e {
namespace {

// The character that begins at `at`, which moves past it.
char32_t DecodeUtf8(const std::string& text, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at++);
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The mask keeps the payload bits of the lead byte. For "ü" (C3 BC) one byte follows, so C3 &
    // 1F gives 3, and 3 << 6 | 3C gives FC.
    char32_t ch = more == 0 ? lead : lead & (0x3F >> more);
    for (; more > 0 && at < text.size(); --more) ch = ch << 6 | (byte(at++) & 0x3F);
    return ch;
}

// A word for the shell, taken literally.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) {
        if (c == '\'')
            quoted += "'\\''";  // ends the quote, an escaped quote, a new quote
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string UniqueServerName() {
    // The process id separates test processes running at the same time, the counter the sessions
    // within one process.
    static std::atomic<int> counter{0};
    return "veltron-e2e-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

TmuxSession::TmuxSession(Options options)
    : programFolder_(options.programFolder.empty() ? programDir_.Path() + options.programSubfolder
                                                   : options.programFolder),
      server_(UniqueServerName()),
      width_(options.width) {
    namespace fs = std::filesystem;
    fs::path program = fs::path(programFolder_) / "veltron";
    if (options.programFolder.empty()) {
        fs::create_directories(programFolder_);
        fs::copy_file(VELTRON_BINARY, program);
        fs::permissions(program, fs::perms::owner_all);
        fs::copy_file(VELTRON_HELP_FILE, fs::path(programFolder_) / "VELTS.HLP");
    }
    // Runs after the copy, so it finds the program and its help file in place, and before tmux
    // starts anything. Restart does not run it again.
    if (options.prepareProgramFolder) options.prepareProgramFolder(programFolder_);
    // What the pane runs: the program, then a report on how it left the terminal.
    std::string environment = "LC_ALL=" + options.locale + " TERM=" + options.term;
    for (const std::string& variable : options.environment) environment += " " + Quoted(variable);
    std::string arguments;
    for (const std::string& argument : options.arguments) arguments += " " + Quoted(argument);
    std::string script = workDir_.File("run.sh");
    // The trap and the limit come before the program because a child inherits ignored signals and
    // resource limits. The echo must follow the program directly, or $? would hold another
    // command's status; a program ended by signal 15 shows 143. The final sleep keeps the pane
    // alive, so the last screen can still be read.
    std::ofstream(script) << (options.hangUpsIgnored ? "trap '' HUP\n" : "")
                          << (options.fileSizeBlocks
                                  ? "ulimit -f " + std::to_string(*options.fileSizeBlocks) + "\n"
                                  : "")
                          << "env " << environment << " " << program.string() << arguments << " "
                          << options.input << "\necho VELTRON-EXIT=$?\n"
                          << "if stty -a | grep -q ' icanon' && stty -a | grep -q ' echo '; then\n"
                          << "  echo TTY-COOKED; else echo TTY-RAW; fi\n"
                          << "echo SESSION-DONE\n"
                          << "exec sleep 600\n";
    // The quotes make the whole command one argument to tmux. It is kept for Restart, which runs
    // the same script again.
    command_ = "'sh " + script + "'";
    Tmux("new-session -d -s main -x " + std::to_string(options.width) + " -y " +
         std::to_string(options.height) + " -c " + workDir_.Path() + " " + command_);
}

TmuxSession::~TmuxSession() {
    Tmux("kill-server");
}

std::string TmuxSession::Tmux(const std::string& arguments) {
    // Unsetting TMUX detaches the call from a tmux the tests may themselves run in, and the empty
    // configuration keeps the user's settings out. Errors are not raised: their text comes back as
    // output.
    return testing_support::CommandOutput("env -u TMUX tmux -L " + server_ + " -f /dev/null " +
                                          arguments + " 2>&1");
}

void TmuxSession::Keys(const std::vector<std::string>& names) {
    // Names go to the shell unquoted, so an entry may carry options: "-l 102" types the characters
    // 1, 0, 2.
    for (const std::string& name : names) Tmux("send-keys -t main " + name);
}

void TmuxSession::MouseReport(int button, int x, int y) {
    char hex[64];
    // Each value is sent as one byte offset by 32, with coordinates counted from 1. A press at
    // (40, 5) ends in 20 49 26, its release in 23 49 26. Two hex digits suffice up to column 222.
    std::snprintf(hex, sizeof hex, "1b 5b 4d %02x %02x %02x", 32 + button, 32 + x + 1, 32 + y + 1);
    Tmux(std::string("send-keys -t main -H ") + hex);
}

void TmuxSession::Click(int x, int y) {
    MouseReport(0, x, y);  // press
    MouseReport(3, x, y);  // release
}

void TmuxSession::Wheel(int x, int y, int notches) {
    for (int i = 0; i < (notches < 0 ? -notches : notches); ++i)
        MouseReport(notches < 0 ? 64 : 65, x, y);  // wheel up, wheel down
}

void TmuxSession::Restart() {
    // The -k ends the sleep that still holds the pane. Files the last run left in the program
    // folder stay.
    Tmux("respawn-pane -k -t main -c " + workDir_.Path() + " " + command_);
}

void TmuxSession::Resize(int width, int height) {
    // Screen pads to this width, so it has to follow the terminal.
    width_ = width;
    Tmux("resize-window -t main -x " + std::to_string(width) + " -y " + std::to_string(height));
}

std::vector<std::string> TmuxSession::Screen() {
    std::string text = Tmux("capture-pane -p -t main");
    std::vector<std::string> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string row = cp437::FromUtf8(text.substr(start, end - start));
        // tmux leaves out trailing blanks; padding lets callers index any column of a row. Code
        // page 437 has one byte per cell, so size and column agree.
        if (static_cast<int>(row.size()) < width_) row.resize(width_, ' ');
        rows.push_back(row);
        start = end + 1;
    }
    return rows;
}

bool TmuxSession::WaitFor(const std::function<bool(const std::vector<std::string>&)>& condition,
                          std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition(Screen())) {
            // The condition may have been met on a half-drawn update: let the terminal finish
            // it before the caller reads the screen again.
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

bool TmuxSession::WaitForText(const std::string& utf8, std::chrono::milliseconds timeout) {
    return WaitFor([&](const auto& rows) { return Contains(rows, utf8); }, timeout);
}

bool TmuxSession::WaitWithoutText(const std::string& utf8) {
    // Also true at once if the text has not appeared yet, so wait for it to show before waiting
    // for it to go.
    return WaitFor([&](const auto& rows) { return !Contains(rows, utf8); });
}

std::vector<std::vector<TmuxSession::StyledCell>> TmuxSession::StyledScreen() {
    std::string text = Tmux("capture-pane -e -p -t main");
    std::vector<std::vector<StyledCell>> rows(1);
    // Lives outside the loop: a style holds for the following cells, across row ends too, until a
    // code changes it.
    StyledCell style;
    auto apply = [&style](int code) {
        if (code == 0)
            style = {};
        else if (code == 1)
            style.bold = true;
        else if (code == 22)
            style.bold = false;
        else if (code == 7)
            style.reverse = true;
        else if (code == 27)
            style.reverse = false;
        else if (code >= 30 && code <= 37)
            style.foreground = code - 30;
        else if (code == 39)
            style.foreground = -1;
        else if (code >= 90 && code <= 97)
            style.foreground = code - 90 + 8;
        else if (code >= 40 && code <= 47)
            style.background = code - 40;
        else if (code == 49)
            style.background = -1;
        else if (code >= 100 && code <= 107)
            style.background = code - 100 + 8;
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            rows.emplace_back();
            ++i;
        } else if (text.compare(i, 2, "\033[") == 0) {
            std::size_t end = text.find('m', i);
            std::string parameters = text.substr(i + 2, end - i - 2);
            if (parameters.empty()) apply(0);
            for (std::size_t at = 0; at <= parameters.size();) {
                std::size_t next = parameters.find(';', at);
                if (next == std::string::npos) next = parameters.size();
                // An empty parameter is skipped, as stoi would throw on it. "1;31;46" gives bold,
                // foreground 1, background 6.
                if (next > at) apply(std::stoi(parameters.substr(at, next - at)));
                at = next + 1;
            }
            i = end + 1;
        } else if (text[i] == '\033') {  // another escape (a character set): skipped
            i += 3;
        } else {
            StyledCell cell = style;
            cell.ch = DecodeUtf8(text, i);
            rows.back().push_back(cell);
        }
    }
    return rows;
}

int TmuxSession::ProgramPid() {
    std::string shell = Format("#{pane_pid}");
    // Takes the first child of the pane's process. env replaces itself with the program and so
    // keeps its process id. With no child listed, pid stays 0.
    std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
    int pid = 0;
    children >> pid;
    return pid;
}

void TmuxSession::CloseTerminal() {
    // ProgramPid asks this server, so a test must fetch the id before this call. The destructor's
    // second kill-server is harmless, its output being ignored.
    Tmux("kill-server");
}

std::string TmuxSession::Format(const std::string& text) {
    // The single quotes keep the shell from reading "#" as a comment, so the text itself must
    // contain none.
    std::string value = Tmux("display -p -t main '" + text + "'");
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
}

}  // namespace e2e
