// Files a hostile user could leave in the data folder, read as the boot reads them: a save with
// many keys the record does not have, one nested far too deeply, and a text resource with many
// keys.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "foundation/localization/IniParser.h"
#include "foundation/save/DES.h"
#include "foundation/save/UserPreferences.h"

namespace {
std::string Enciphered(const std::string& json) {
    return DES::EncryptToBase64(json, UserPreferences::DESKey());
}

void BM_SaveWithUnknownKeys(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    std::string json = "{";
    for (int64_t i = 0; i < state.range(0); ++i)
        json += "\"unknown" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    const std::string file = Enciphered(json + "\"money\":5}");
    for (auto _ : state) benchmark::DoNotOptimize(UserPreferences::ReadSaveText(file));
    state.counters["file_kB"] = static_cast<double>(file.size()) / 1000;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveWithUnknownKeys)
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_SaveNestedTenThousandDeep(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const std::string file =
        Enciphered("{\"x\":" + std::string(10000, '[') + std::string(10000, ']') + ",\"money\":5}");
    for (auto _ : state) benchmark::DoNotOptimize(UserPreferences::ReadSaveText(file));
    state.counters["file_kB"] = static_cast<double>(file.size()) / 1000;
}
BENCHMARK(BM_SaveNestedTenThousandDeep)->Unit(benchmark::kMillisecond);

void BM_IniManyKeys(benchmark::State& state) {
    std::string text = "[Strings]\n";
    for (int64_t i = 0; i < state.range(0); ++i)
        text += "key" + std::to_string(i) + " = value " + std::to_string(i) + "\n";
    for (auto _ : state) {
        IniParser ini;
        ini.Parse(text);
        benchmark::DoNotOptimize(ini.sectionCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_IniManyKeys)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();
}  // namespace
