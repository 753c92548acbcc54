#pragma once

#include <QString>

// One data row of the validation grid (SGRel) as the window shows it and the validation export
// writes it: the status, the reading's time text, the point's description and the problem text.
struct ValidationRow {
    enum Status { Empty = -1, NotRead = 0, Read = 1, ReadWithProblem = 2 };

    int status = Empty; // Empty: a row never filled (the hidden status cell holds no number)
    QString timeText;   // "dd.mm.yy hh:mm:ss", or "--.--.-- --:--:--" for a point not read
    QString desc;       // the point's DescLocal
    QString problem;    // the problem text of a reading with a problem, else empty

    static constexpr const char *NotReadTime = "--.--.-- --:--:--";
    static constexpr const char *TimeFormat = "dd.MM.yy hh:mm:ss";

    // The hidden status cell: "0", "1", "2", or empty for a row never filled.
    QString statusText() const { return status == Empty ? QString() : QString::number(status); }
    // The status picture as the grid's cell text names it.
    QString picture() const;
};
