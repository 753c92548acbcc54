#pragma once

#include <QString>
#include <QVector>

// One entry of the analysis's state table: a warning state's key (the code its readings carry)
// and its text. Entry 0 stands for the readings without problem.
struct StateEntry {
    int Id = 0;
    QString Txt;
};

using StateTable = QVector<StateEntry>;
