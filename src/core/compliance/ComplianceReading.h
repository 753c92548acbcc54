#pragma once

#include <QDateTime>

// One reading as the compliance of rounds needs it.
struct ComplianceReading {
    qint64 id = 0; // IdRegRdHist
    int installation = 0;
    int pointId = 0; // IdRondaPonto
    int roundId = 0; // ApRondaNome
    QDateTime when;  // DataPontoLido
    int code = 0;    // CodigoErro
};
