#pragma once
// The program on a memory screen with a reduced system on disk: the entry, VELTS.TRS and
// VELTS.TRD of one reduction, and the engine entered through a double.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/system_record.h"
#include "support/engine_entry_double.h"
#include "support/engine_folder.h"
#include "support/screen_text.h"
#include "support/shell_fixture.h"

namespace testing_support {

struct ReducedSystemFixture : ShellFixture {
    // The system of the last reduction, the same in the entry and in VELTS.TRS, e.g.
    // {"10 ", "  2"}, and the rows it kept.
    void Reduced(std::initializer_list<std::string_view> matches, std::vector<std::uint16_t> rows,
                 char drawCharacter = '0') {
        engine::SystemRecordBytes bytes{};
        engine::EncodeSystemRecord(
            MakeSystemRecord(matches, engine::ReductionMethod::kPermutation, drawCharacter), bytes);
        WriteBytes(state.paths.systemRecord, std::string(bytes.begin(), bytes.end()));
        std::vector<std::uint16_t> words{static_cast<std::uint16_t>(rows.size())};
        words.insert(words.end(), rows.begin(), rows.end());
        WriteBytes(state.paths.rowNumbers, Words(words));

        state.system.matchCount = static_cast<std::uint16_t>(matches.size());
        state.system.drawCharacter = drawCharacter;
        std::int32_t size = 1;
        int m = 0;
        for (std::string_view columns : matches) {
            state.system.coverage[m++] = {columns[0], columns[1], columns[2]};
            size *= static_cast<std::int32_t>(3 - std::count(columns.begin(), columns.end(), ' '));
        }
        state.system.DeriveMultiWayData();
        state.lastResult.fullSystemRowCount = size;
        state.lastResult.reducedRowCount = static_cast<std::uint16_t>(rows.size());
        state.lastResult.valid = true;
    }
    // Starts the program with the keys in steps: before each step the script pauses, and
    // the screen at every pause is kept in `screens`.
    void StartScripted(std::initializer_list<std::initializer_list<std::uint16_t>> steps) {
        Start();
        events.atPause = [this] { screens.push_back(ScreenRows(screen)); };
        for (std::initializer_list<std::uint16_t> keys : steps) {
            events.script.Idle();
            events.script.Keys(keys);
        }
    }

    // The program's command context, with the engine entered through the double.
    program::CommandContext Context() {
        program::CommandContext context = app->CommandContext();
        context.runEngine = engine.Entry();
        return context;
    }

    // The inside of the 44 x 7 progress window, screen rows 10 to 14, as the engine's call
    // found it.
    std::vector<std::string> ProgressWindowInside(std::size_t call) const {
        std::vector<std::string> rows;
        for (int y = 10; y < 15; ++y) rows.push_back(engine.screens.at(call)[y].substr(18, 42));
        return rows;
    }
    // What printing and winner determination show there: "Bitte warten !" alone.
    static std::vector<std::string> WaitOnly() {
        const std::string blank(42, ' ');
        return {blank, blank, std::string(15, ' ') + "Bitte warten !" + std::string(13, ' '), blank,
                blank};
    }

    EngineEntryDouble engine{screen};
    std::vector<std::vector<std::string>> screens;
};

}  // namespace testing_support
