#pragma once
// A cell's format as the application edits it: the XF it starts from and the font
// attributes that may differ from that XF's font.
#include <QtGlobal>

namespace xls
{

struct CellFormat {
    quint16 xf = 15;         // the XF the format is read from; new formats clone it
    quint16 colour = 0x7FFF; // palette index of the font colour (0x7FFF: automatic)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    // Sets the font style to bold and nothing else.
    void setBoldOnly()
    {
        bold = true;
        italic = underline = strikeOut = false;
    }
};

struct Rgb {
    int red = 0, green = 0, blue = 0;
};

} // namespace xls
