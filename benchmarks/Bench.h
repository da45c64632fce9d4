#pragma once

#include "model/MainDoc.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace kanvix::bench {

using Work = std::function<void()>;

/// Times the subject and a bare reference by turns, and reports the ratio of their best times beside the
/// target. The clean-up runs after each of them, untimed. Register the benchmark with KANVIX_BENCHMARK.
void CompareWith(
    benchmark::State& state, const Work& subject, const Work& reference, double target,
    const Work& cleanUp = [] {});

/// Elements in rows of the given length, cycling through the kinds.
ObjectList MakeObjects(int count, int perRow, const QList<KindId>& kinds);
void FillDocument(MainDoc& doc, int pageCount, const ObjectList& objects);

/// A mix of the kinds that mock-ups mostly consist of.
QList<KindId> CommonKinds();

/// Starts counting the peak of resident memory again.
void ResetPeakMemory();
/// The peak of resident memory since the last reset, in MiB.
double PeakMegabytes();
/// "peak ... MiB (... MiB more)", of a peak and what was held before it.
QString PeakText(double peak, double before);

} // namespace kanvix::bench

#define KANVIX_BENCHMARK(function)                                                                           \
    BENCHMARK(function)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond)

/// A benchmark run once for each row of a table of so many, the row's index being state.range(0).
#define KANVIX_ROWS_BENCHMARK(function, rows)                                                                \
    BENCHMARK(function)                                                                                      \
        ->DenseRange(0, (rows)-1)                                                                            \
        ->UseManualTime()                                                                                    \
        ->Iterations(1)                                                                                      \
        ->Unit(benchmark::kMillisecond)
