#pragma once
// The built program in a terminal of its own: a private tmux server per session, the
// program and its help file copied into a fresh folder and started from another one.
// The screen is read back in code page 437, one byte per cell.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/screen_text.h"
#include "support/temp_dir.h"

namespace e2e {

class TmuxSession {
public:
    struct Options {
        std::string locale = "C.UTF-8";
        std::string term = "tmux-256color";
        // A shell redirection of the program's standard input ("</dev/null"); none: the
        // terminal.
        std::string input;
        bool hangUpsIgnored = false;  // the program starts with SIGHUP ignored
        // The program's file-size limit (ulimit -f), in blocks of 512 bytes; none: no limit.
        std::optional<int> fileSizeBlocks;
        // The program's arguments, each passed as it stands.
        std::vector<std::string> arguments;
        // Further variables of the program's environment, "NAME=value".
        std::vector<std::string> environment;
        int width = 80;
        int height = 25;
        // Runs on the program folder before the program starts.
        std::function<void(const std::string&)> prepareProgramFolder;
        // The folder of a program already there (another session's) to start instead of a
        // fresh copy.
        std::string programFolder;
        // For a fresh copy: the folder under the fresh one (with its trailing '/', made with
        // its parents) that the program is copied into; none: the fresh folder itself.
        std::string programSubfolder;
    };

    explicit TmuxSession(Options options);
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // Keys by their tmux names ("F2", "M-x", "C-c").
    void Keys(const std::vector<std::string>& names);
    // A click of the left button at a screen cell, as the terminal reports it.
    void Click(int x, int y);
    // Notches of the mouse wheel over a screen cell: negative up, positive down.
    void Wheel(int x, int y, int notches);
    void Resize(int width, int height);
    // Starts the program again in the same folder, once the last run has ended.
    void Restart();

    // The screen rows in code page 437, each padded to the full width.
    std::vector<std::string> Screen();
    // The screen's cells with their colours and attributes, row by row.
    struct StyledCell {
        char32_t ch = U' ';
        int foreground = -1;  // terminal colour numbers; -1 the terminal's own
        int background = -1;
        bool bold = false;
        bool reverse = false;
    };
    std::vector<std::vector<StyledCell>> StyledScreen();
    // Polls the screen until the condition holds; false after the timeout.
    bool WaitFor(const std::function<bool(const std::vector<std::string>&)>& condition,
                 std::chrono::milliseconds timeout = std::chrono::seconds(30));
    bool WaitForText(const std::string& utf8,
                     std::chrono::milliseconds timeout = std::chrono::seconds(30));
    bool WaitWithoutText(const std::string& utf8);
    // A tmux format evaluated for the pane ("#{cursor_flag}").
    std::string Format(const std::string& text);

    // The running program's process id, or 0.
    int ProgramPid();
    // Ends the tmux server: the program's terminal is gone.
    void CloseTerminal();

    const std::string& ProgramFolder() const { return programFolder_; }
    const std::string& WorkFolder() const { return workDir_.Path(); }

private:
    std::string Tmux(const std::string& arguments);
    // A mouse report in the terminal's X10 form: button 0 press, 3 release, 64 and 65 wheel.
    void MouseReport(int button, int x, int y);

    testing_support::TempDir programDir_;
    testing_support::TempDir workDir_;
    std::string programFolder_;  // programDir_ or the one given
    std::string server_;
    std::string command_;  // what the pane runs
    int width_;
};

using testing_support::Contains;

}  // namespace e2e
