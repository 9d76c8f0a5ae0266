#include "support/private_scheduler.h"

#include <grp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kLpadmin = "/usr/sbin/lpadmin";
constexpr const char* kDaemonPrograms = "/usr/lib/cups/daemon";
constexpr const char* kFilters = "/usr/lib/cups/filter";
constexpr const char* kTextFilter = "/usr/lib/cups/filter/texttopdf";
constexpr const char* kPdfDriver = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";
// The limit of each WaitUntil call: for the start, for the jobs and for a document.
constexpr auto kPatience = std::chrono::seconds(10);

// Appends the job (a file argument, or standard input) to the file the device names,
// and one line per job to that file's ".done". Without arguments it lists its device.
constexpr const char* kCaptureBackend = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct capture "Unknown" "Capture"'; exit 0; fi
out="${DEVICE_URI#capture:}"
if [ $# -ge 6 ]; then cat "$6" >> "$out"; else cat >> "$out"; fi
echo "$1" >> "$out.done"
)";

void WriteFile(const std::string& path, const std::string& text, fs::perms mode) {
    // The stream is a temporary that closes with this statement, so the file is written before its
    // mode is set.
    std::ofstream(path, std::ios::binary) << text;
    fs::permissions(path, mode);
}

// A connection is the whole probe: it succeeds once a process listens on the socket, and nothing
// is sent.
bool Answers(const std::string& socketPath) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte less than the field, which was zeroed above, so that the path stays terminated
    // whatever its length.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
    bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return connected;
}

bool WaitUntil(const auto& condition) {
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The condition comes before the clock: it is tested at least once, and one that already holds
    // returns without a sleep.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace

std::string PrivateScheduler::Unavailable() {
    if (geteuid() != 0) return "a private CUPS scheduler needs root";
    if (access(kCupsd, X_OK) != 0 || access(kDaemonPrograms, F_OK) != 0)
        return "cupsd is not installed (Debian package cups-daemon)";
    if (access(kLpadmin, X_OK) != 0) return "lpadmin is not installed (Debian package cups-client)";
    // The constructor depends on this check, as it takes the group's number straight from
    // getgrnam.
    if (!getgrnam("lp")) return "there is no group lp for the scheduler";
    return {};
}

std::string PrivateScheduler::PdfQueueUnavailable() {
    if (std::string why = Unavailable(); !why.empty()) return why;
    if (access(kTextFilter, X_OK) != 0 || access(kPdfDriver, R_OK) != 0)
        return "the PDF driver is not installed (Debian package cups-filters)";
    if (access("/usr/bin/pdfinfo", X_OK) != 0 || access("/usr/bin/pdftotext", X_OK) != 0)
        return "pdfinfo and pdftotext are not installed (Debian package poppler-utils)";
    return {};
}

PrivateScheduler::PrivateScheduler() {
    // Names are appended to it without a separator, so the path has to end with a slash.
    const std::string x = dir_.Path();
    for (const char* sub : {"spool", "tmp", "cache", "state", "log", "serverbin/backend"})
        fs::create_directories(x + sub);
    // ServerBin below names this folder, so that the scheduler finds the capture backend; its own
    // programs and the filters are looked up there too and have to be linked in.
    fs::create_symlink(kDaemonPrograms, x + "serverbin/daemon");
    fs::create_symlink("/usr/lib/cups/notifier", x + "serverbin/notifier");
    fs::create_symlink(kFilters, x + "serverbin/filter");
    // Mode 0700: the scheduler runs such a backend as root, so it may write the folder.
    WriteFile(x + "serverbin/backend/capture", kCaptureBackend, fs::perms::owner_all);

    const auto configMode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    // Spool, state, caches and logs all lie in the folder, which keeps the test apart from an
    // installed scheduler; DataDir alone names a system folder.
    WriteFile(x + "cups-files.conf",
              "ServerRoot " + x + "\nRequestRoot " + x + "spool\nTempDir " + x + "tmp\nCacheDir " +
                  x + "cache\nStateDir " + x + "state\nAccessLog " + x +
                  "log/access_log\nErrorLog " + x + "log/error_log\nPageLog " + x +
                  "log/page_log\nPrintcap " + x + "printcap\nServerBin " + x +
                  "serverbin\nDataDir /usr/share/cups\nFileDevice Yes\nUser lp\nGroup lp\n"
                  "SystemGroup root\n",
              configMode);
    // The socket is the one address listened on, so the usual CUPS port may be taken by another
    // scheduler.
    WriteFile(x + "cupsd.conf",
              "Listen " + Socket() +
                  "\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n",
              configMode);
    gid_t lp = getgrnam("lp")->gr_gid;
    for (const char* name : {"cups-files.conf", "cupsd.conf"})
        if (chown((x + name).c_str(), 0, lp) != 0) return;
    // The filters run as lp: they reach the folder's files and write their temporary ones.
    if (chown(x.c_str(), 0, lp) != 0 || chown((x + "tmp").c_str(), 0, lp) != 0) return;
    // Execute without read or write: the group lp can reach a file here by its name but can
    // neither list nor change the folder.
    fs::permissions(x, fs::perms::owner_all | fs::perms::group_exec);
    // The group may create files here, and the sticky bit keeps its members from deleting those of
    // others.
    fs::permissions(x + "tmp", fs::perms::owner_all | fs::perms::group_all | fs::perms::sticky_bit);

    // Named strings, because argv points into them and they have to live until posix_spawn has
    // returned.
    std::string conf = x + "cupsd.conf", files = x + "cups-files.conf";
    std::vector<char*> argv{const_cast<char*>(kCupsd),
                            const_cast<char*>("-f"),
                            const_cast<char*>("-c"),
                            conf.data(),
                            const_cast<char*>("-s"),
                            files.data(),
                            nullptr};
    // In a process group of its own: frozen in the test's group, it could be woken by the
    // SIGHUP and SIGCONT the system sends a stopped member of a group that is orphaned.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 stands for a new group with the child's own process id.
    posix_spawnattr_setpgroup(&attributes, 0);
    const int spawned = posix_spawn(&pid_, kCupsd, nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
        // After a failed spawn pid_ holds nothing usable; -1 keeps Stop, Freeze and Thaw from
        // signalling some other process.
        pid_ = -1;
        return;
    }
    // After a timeout pid_ stays set, so the destructor still ends a scheduler that never
    // answered.
    running_ = WaitUntil([&] { return Answers(Socket()); });
}

PrivateScheduler::~PrivateScheduler() {
    Stop(SIGTERM);
}

// May be called more than once: the wait reaps the process and pid_ becomes -1, after which
// further calls, the destructor's among them, do nothing. The wait has no time limit, so the
// signal has to be one that ends the scheduler.
void PrivateScheduler::Stop(int signal) {
    if (pid_ < 0) return;
    kill(pid_, signal);
    Thaw();  // a frozen scheduler takes the signal only once it goes on
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    running_ = false;
}

void PrivateScheduler::Freeze() {
    if (pid_ < 0) return;
    kill(pid_, SIGSTOP);
    // kill returns before the stop has taken effect. WUNTRACED makes the wait report a child that
    // has merely stopped; it is not reaped, and pid_ stays valid for Thaw and Stop.
    waitpid(pid_, nullptr, WUNTRACED);  // until it has stopped
}

void PrivateScheduler::Thaw() {
    if (pid_ >= 0) kill(pid_, SIGCONT);
}

bool PrivateScheduler::WaitUntilFrozen() const {
    return pid_ >= 0 && WaitUntil([&] {
               int status = 0;
               return waitpid(pid_, &status, WUNTRACED | WNOHANG) == pid_ && WIFSTOPPED(status);
           });
}

// The arguments reach the shell as they are, so the caller quotes what needs it. Output goes to a
// log in the folder, and any exit status but 0 counts as failure.
bool PrivateScheduler::Admin(const std::string& program, const std::string& arguments) {
    std::string command = program + " -h '" + Socket() + "' " + arguments + " >>'" +
                          dir_.File("log/admin") + "' 2>&1";
    return std::system(command.c_str()) == 0;
}

bool PrivateScheduler::AddCaptureQueue(const std::string& queue, bool makeDefault) {
    // lpadmin warns that raw queues are deprecated; they still work.
    return Admin(kLpadmin, "-p " + queue + " -E -v 'capture:" + CaptureFile(queue) + "' -m raw") &&
           (!makeDefault || Admin(kLpadmin, "-d " + queue));
}

bool PrivateScheduler::AddPdfQueue(const std::string& queue, const std::string& media) {
    // With -P the queue gets a driver, so that text runs through the filters before it reaches the
    // backend, unlike in a raw queue.
    return Admin(kLpadmin, "-p " + queue + " -E -v 'capture:" + CaptureFile(queue) + "' -P '" +
                               kPdfDriver + "' -o media=" + media) &&
           Admin(kLpadmin, "-d " + queue);
}

bool PrivateScheduler::SetDefaultMedia(const std::string& queue, const std::string& media) {
    return Admin(kLpadmin, "-p " + queue + " -o media-default=" + media);
}

bool PrivateScheduler::SetUserMedia(const std::string& home, const std::string& queue,
                                    const std::string& media) {
    return Admin("HOME='" + home + "' lpoptions", "-p " + queue + " -o media=" + media);
}

bool PrivateScheduler::RemoveQueue(const std::string& queue) {
    return Admin(kLpadmin, "-x " + queue);
}

// The backend adds its line to ".done" after the document, so a job counted here is complete in
// the capture file. The count runs from the queue's first job: after a second one the caller waits
// for 2. A file not yet there counts as 0.
bool PrivateScheduler::WaitForJobs(const std::string& queue, int jobs) const {
    const std::string done = CaptureFile(queue) + ".done";
    return WaitUntil([&] {
        std::ifstream in(done);
        int lines = 0;
        for (std::string line; std::getline(in, line);) ++lines;
        return lines >= jobs;
    });
}

// Looks at the whole spool folder, so a document still lying there from an earlier job satisfies
// it too.
bool PrivateScheduler::WaitForDocument() const {
    return WaitUntil([&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(dir_.File("spool")))
            if (!entry.path().filename().string().starts_with("c")) return true;
        return false;
    });
}

std::string PrivateScheduler::Captured(const std::string& queue) const {
    return ReadBytes(CaptureFile(queue));
}

}  // namespace testing_support
