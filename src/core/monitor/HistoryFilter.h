#pragma once

#include <QDateTime>
#include <QString>

// What the readings list of one installation shows: the period (both ends included), the problem
// filter, the point search, the round, and the ordering.
struct HistoryFilter {
    enum class Problem { Any, WithProblem, Code };
    enum class Order { DateTime = 0, Point = 1, ProblemCode = 2 };

    int idInstalacao = 0;
    QDateTime start;
    QDateTime end;
    Problem problem = Problem::WithProblem;
    int problemCode = 0; // with Problem::Code: 0 for readings in order, else a state's key
    QString pointSearch; // as typed; empty for no search
    int roundId = -1;    // a round's IdRegRdNome, or -1 for every round
    Order order = Order::DateTime;
    bool descending = false;
};
