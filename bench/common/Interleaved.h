#pragma once
// Timing several variants on a shared machine: each round runs every variant once, in turn, so that
// a busy moment slows them alike, and each variant's median is kept.
#include <QElapsedTimer>
#include <QList>
#include <algorithm>
#include <functional>

namespace Interleaved
{

// Each variant's median in milliseconds over `repeat` rounds.
inline QList<double> medians(int repeat, const QList<std::function<void()>> &variants)
{
    QList<QList<double>> times(variants.size());
    for (int round = 0; round < repeat; ++round)
        for (int v = 0; v < variants.size(); ++v) {
            QElapsedTimer t;
            t.start();
            variants[v]();
            times[v] << t.nsecsElapsed() / 1e6;
        }
    QList<double> out;
    for (QList<double> &list : times) {
        std::sort(list.begin(), list.end());
        out << list.at(list.size() / 2);
    }
    return out;
}

} // namespace Interleaved
