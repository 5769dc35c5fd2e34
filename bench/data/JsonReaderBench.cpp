// The engine's JSON reader against building nlohmann's ordered_json directly, on objects with
// many keys: the reader stays linear where the direct build grows with the square of the keys.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/JsonReader.h"

namespace {
std::string ManyKeys(int64_t count) {
    std::string text = "{";
    for (int64_t i = 0; i < count; ++i)
        text += "\"unknown" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    return text + "\"money\":5}";
}

void BM_JsonReaderManyKeys(benchmark::State& state) {
    const std::string text = ManyKeys(state.range(0));
    for (auto _ : state) {
        nlohmann::ordered_json out;
        benchmark::DoNotOptimize(JsonReader::Read(text, out));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_JsonReaderManyKeys)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_OrderedJsonParseManyKeys(benchmark::State& state) {
    const std::string text = ManyKeys(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OrderedJsonParseManyKeys)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 14)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_PlainJsonParseManyKeys(benchmark::State& state) {
    const std::string text = ManyKeys(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
}
BENCHMARK(BM_PlainJsonParseManyKeys)->Arg(1 << 16)->Unit(benchmark::kMillisecond);

// Refusing text nested a million levels deep costs one pass up to the limit.
void BM_JsonReaderRefusesDeepText(benchmark::State& state) {
    const std::string text = std::string(1000000, '[') + std::string(1000000, ']');
    for (auto _ : state) {
        nlohmann::ordered_json out;
        benchmark::DoNotOptimize(JsonReader::Read(text, out));
    }
}
BENCHMARK(BM_JsonReaderRefusesDeepText)->Unit(benchmark::kMicrosecond);
}  // namespace
