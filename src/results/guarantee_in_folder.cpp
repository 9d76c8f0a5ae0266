/*
 * Makes the guarantee table without a user interface: stub devices satisfy the engine's services,
 * a sink collects the lines in memory, and the message file tells whether they count. The verdict
 * can be read only after the engine has run, and it decides which alternative of the variant is
 * returned.
 */
#include "results/guarantee_in_folder.h"

#include "engine/call/program_file_names.h"
#include "engine/call/run_engine.h"
#include "platform/os/binary_file.h"
#include "platform/os/cp437.h"
#include "platform/os/text_file.h"
#include "results/guarantee_request.h"

namespace results {
namespace {

// The table is made without a key, a tone or a page: the devices of a call with none.
class NoKeys : public os::Keyboard {
public:
    // Reports no key waiting; a direct read returns 0 at once instead of blocking.
    bool KeyWaiting() override { return false; }
    std::uint16_t ReadKey() override { return 0; }
};

class NoSound : public os::Speaker {
public:
    void ToneOn(unsigned) override {}
    void ToneOff() override {}
    void Delay(unsigned) override {}
    void Bell() override {}
};

class NoPrinter : public os::Printer {
public:
    // Refuses the job at its start, and likewise any line or finish.
    bool StartJob() override { return false; }
    bool WriteLine(std::string_view) override { return false; }
    bool FinishJob() override { return false; }
};

class CollectedLines : public engine::LineSink {
public:
    void Append(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// The first line of the message file, which is removed.
std::string TakeVerdict(const std::string& path) {
    os::TextFileReader file = os::TextFileReader::Open(path);
    // An unopenable message file becomes a verdict of its own, so the caller gets a text instead
    // of a table. The path is converted to match the code page of the message.
    if (!file.IsOpen())
        return std::string("Fehler beim öffnen der Datei "_cp437) + cp437::FromUtf8(path);
    // An empty or unreadable file gives an empty verdict, which does not equal kGuaranteeMade and
    // so counts as failure.
    std::string verdict = file.ReadLine().value_or("");
    os::RemoveFile(path);
    return verdict;
}

}  // namespace

std::variant<std::vector<std::string>, std::string> GuaranteeInFolder(
    const os::ProgramFiles& files) {
    NoKeys keyboard;
    NoSound speaker;
    os::SystemClock clock;
    os::HeapBudget heap;
    NoPrinter printer;
    engine::EngineServices services{files, keyboard, speaker, clock, heap, printer};
    // The request keeps only a pointer to this sink, so it has to live until the engine returns.
    CollectedLines sink;
    engine::RunEngine(GuaranteeRequest(sink), services);
    std::string verdict = TakeVerdict(files.MakeProgramPath(engine::kMessageFileName));
    // A member of a local is not moved implicitly on return; without std::move every line would be
    // copied.
    if (verdict == kGuaranteeMade) return std::move(sink.lines);
    return verdict;
}

}  // namespace results
