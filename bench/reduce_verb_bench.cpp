// `veltron reduce` in process, as main runs it after the command line is read: a program
// state loaded from the folder's settings, the verb's checks, the start-up's result files,
// the settings saved, the engine, and the report printed (to /dev/null). Beside the engine
// call alone on the same system (RunEngine/... in run_command_bench.cpp), so that the
// command line's own share shows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "input/settings_file.h"
#include "program/state/program_state.h"
#include "program_folder.h"
#include "reference/mixes.h"
#include "shell/verbs/run_verb.h"
#include "shell/verbs/verb_table.h"

namespace {

// The matches of the mix as typed on the command line ("102", "10", ...).
std::vector<std::string> MatchWords(const char* mix) {
    const engine::SystemRecord record = reference::MixSystemRecord(mix);
    std::vector<std::string> words;
    for (int m = 0; m < record.matchCount; ++m) {
        std::string word;
        for (char outcome : record.grid[m])
            if (outcome != ' ') word += outcome;
        words.push_back(word);
    }
    return words;
}

void ReduceVerb(benchmark::State& bench, const char* mix, const char* method) {
    bench::ProgramFolder folder;
    const shell::VerbArguments arguments{{{"method", method}}, MatchWords(mix)};
    std::FILE* out = std::fopen("/dev/null", "w");
    for (auto _ : bench) {
        program::ProgramState state{os::ProgramFiles(folder.path)};
        input::ProcessSettings(state, input::SettingsMode::kInitial, false, nullptr);
        if (shell::RunVerb(*shell::FindVerb("reduce"), arguments, state, out, stderr) != 0)
            bench.SkipWithError("the run did not succeed");
        bench.counters["kept"] = state.lastResult.reducedRowCount;
    }
    std::fclose(out);
}

void ReduceMinus1Fast(benchmark::State& bench) {
    ReduceVerb(bench, "3332222222222", "schnell");
}
void ReduceMinus2(benchmark::State& bench) {
    ReduceVerb(bench, "3333333333", "minus2");
}

}  // namespace

BENCHMARK(ReduceMinus1Fast)
    ->Name("ReduceVerb/MINUS1_fast/27648_rows")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReduceMinus2)->Name("ReduceVerb/MINUS2/59049_rows")->Unit(benchmark::kMillisecond);
