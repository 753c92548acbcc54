#pragma once

#include <QPixmap>

// The three small status pictures of the validation grid and its legend: read, read with a
// problem, not read. Drawn here, so that no image file is needed.
class StatusPictures
{
public:
    // status: 0 not read, 1 read, 2 read with a problem; a null pixmap for any other.
    static QPixmap picture(int status, int size = 16);
};
