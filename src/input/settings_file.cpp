#include "input/settings_file.h"

#include <cerrno>
#include <string>
#include <string_view>

#include "input/settings_record.h"
#include "platform/os/binary_file.h"
#include "platform/os/cp437.h"
#include "platform/os/io_error.h"
#include "platform/ui/views/message_box.h"

namespace input {
namespace {

constexpr std::string_view kLoadedText =
    "\x03"
    "Die Einstellung ist geladen worden.";
constexpr std::string_view kDamagedText =
    "\x03"
    "Die Einstellung ist beschädigt.\r"
    "\x03"
    "Es gelten die Grundeinstellungen."_cp437;

// What a load takes over: the file's record, or the defaults when there is no file, or when
// the file is damaged: it is there but yields no record the program could have written
// (it cannot be opened or read, is too short, or holds values out of range).
struct LoadedSettings {
    Settings settings;
    bool damaged = false;
};

LoadedSettings ReadSettingsFile(const std::string& path) {
    os::BinaryFile file = os::BinaryFile::OpenForReading(path);
    if (!file.IsOpen()) return {{}, file.Error() != ENOENT};
    SettingsRecordBytes bytes{};
    bool read = file.Read(std::span(bytes).first(kRecordSizeWithoutStake));
    // A file written before the stake ends here.
    if (read && !file.Read(std::span(bytes).subspan(kRecordSizeWithoutStake)))
        os::WriteU16(bytes, kRecordSizeWithoutStake, engine::kDefaultStakeCents);
    if (!file.Close()) os::ReportFatalIoError(file.Error(), os::IoOperation::Close);
    std::optional<Settings> settings;
    if (read) settings = DecodeSettings(bytes);
    return {settings.value_or(Settings{}), !settings};
}

// Written anew and put in place whole: a failure leaves the old file as it was.
void WriteSettingsFile(const Settings& settings, const std::string& path) {
    os::WriteFileOrEnd(path, EncodeSettings(settings));
}

void Confirm(ui::Application* app, std::string_view text) {
    if (app) ui::MessageBox(*app, text, ui::MessageKind::kConfirmation);
}

}  // namespace

void ProcessSettings(program::ProgramState& state, SettingsMode mode, bool confirmSave,
                     ui::Application* app) {
    if (mode == SettingsMode::kSave) {
        WriteSettingsFile(SettingsOf(state), state.paths.settings);
        if (confirmSave)
            Confirm(app,
                    "\x03"
                    "Die Einstellung wurde gespeichert.");
        return;
    }
    const LoadedSettings loaded = ReadSettingsFile(state.paths.settings);
    TakeOverSettings(loaded.settings, state);
    if (mode == SettingsMode::kLoad) Confirm(app, loaded.damaged ? kDamagedText : kLoadedText);
}

void SaveSettings(const program::CommandContext& context, bool confirm) {
    ProcessSettings(context.state, SettingsMode::kSave, confirm, &context.app);
}

void LoadSettingsCommand(const program::CommandContext& context) {
    ProcessSettings(context.state, SettingsMode::kLoad, false, &context.app);
}

void SaveSettingsCommand(const program::CommandContext& context) {
    SaveSettings(context, true);
}

}  // namespace input
