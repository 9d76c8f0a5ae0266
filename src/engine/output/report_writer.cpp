#include "engine/output/report_writer.h"

#include <string>

#include "engine/call/file_messages.h"
#include "engine/output/report_layout.h"
#include "platform/os/text_file.h"

namespace engine {
namespace {

class ReportLines {
public:
    explicit ReportLines(os::TextFileWriter& out) : out_(out) {}
    // After the first failed line the short circuit skips all later writes, so ok_ never turns
    // true again.
    void Line(std::string_view text) { ok_ = ok_ && out_.WriteLine(text); }
    bool Ok() const { return ok_; }

private:
    os::TextFileWriter& out_;
    bool ok_ = true;
};

}  // namespace

void WriteReport(EngineCall& run, const ReducedSystem& reduced, os::FileReplacement& pending) {
    const Arena::Mark mark = run.Memory().CurrentMark();
    const std::string path = run.Path(kReportFileName);
    os::TextFileWriter file = os::TextFileWriter::Create(path);
    if (!file.IsOpen()) return run.StopWithFileFailure(kOpenFailedMessage, file.Error(), path);

    ReportLayout layout(run, reduced, ReportCharacters::kCodePage437);
    if (run.Stopped()) return;
    ReportLines out(file);
    for (const std::string& line : layout.Header()) out.Line(line);
    layout.ForEachBlock([&out](std::span<const std::string> lines) {
        for (const std::string& line : lines) out.Line(line);
        return out.Ok();
    });
    bool written = out.Ok();
    if (!written || !file.CloseAside(pending))
        return run.StopWithFileFailure(kWriteFailedMessage, file.Error(), path);
    run.Memory().ReleaseTo(mark);
}

}  // namespace engine
