// Decoding and encoding document-sized texts through the Windows-1252 table.
#include "platform/runtime/rtCodePage.h"

#include <benchmark/benchmark.h>

static void BM_Cp1252Decode(benchmark::State& state)
{
    QByteArray bytes(state.range(0), '\0');
    // The bytes run 0 to 255 over and over, so 1 << 20 of them hold every byte value 4096 times
    // and no part of the table is favoured.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i & 0xFF);
    for (auto _ : state)
        benchmark::DoNotOptimize(rt::cp1252::decode(bytes));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Cp1252Decode)->Arg(1 << 20)->Arg(8 << 20);

static void BM_Cp1252Encode(benchmark::State& state)
{
    QByteArray bytes(state.range(0), '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i & 0xFF);
    // Decoded ahead of the timed loop, so only encoding is measured, on characters that the table
    // itself yields.
    const QString text = rt::cp1252::decode(bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(rt::cp1252::encode(text));
    // The rate counts Windows-1252 bytes, not the text's UTF-16 size, which keeps it comparable
    // with decoding.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Cp1252Encode)->Arg(1 << 20)->Arg(8 << 20);
