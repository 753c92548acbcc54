/*
 * Holds a BIFF8 record's type code and raw payload bytes, and gives each record type the engine
 * handles a name in xls::sid. Readers and writers compare BiffRecord::sid with these names instead
 * of bare numbers.
 */
#pragma once
// One BIFF8 record as stored: its type and payload (CONTINUE records stay separate records).
#include <QByteArray>
#include <cstdint>

namespace xls
{

// A default-constructed record has type 0 and an empty payload.
struct BiffRecord {
    // The record type, to be compared with the constants in xls::sid.
    quint16 sid = 0;
    QByteArray data;
};

// Record types the engine reads or writes.
namespace sid
{
// The constants are listed in no numeric order, so check the value itself, not the neighbours,
// when adding one.
constexpr quint16 Formula = 0x0006, Eof = 0x000A, Name = 0x0018, HPageBreaks = 0x001B, Note = 0x001C,
                  Selection = 0x001D, FilePass = 0x002F, Font = 0x0031, Continue = 0x003C, Obj = 0x005D,
                  DefColWidth = 0x0055, BoundSheet = 0x0085, Palette = 0x0092, AutoFilterInfo = 0x009D,
                  AutoFilter = 0x009E, MulRk = 0x00BD, MulBlank = 0x00BE, DbCell = 0x00D7, Xf = 0x00E0,
                  MergedCells = 0x00E5, MsoDrawingGroup = 0x00EB, MsoDrawing = 0x00EC, Sst = 0x00FC,
                  LabelSst = 0x00FD, ExtSst = 0x00FF, ExternSheet = 0x0017, CondFmt = 0x01B0, Cf = 0x01B1,
                  DVal = 0x01B2, Txo = 0x01B6, HLink = 0x01B8, Dv = 0x01BE, Dimensions = 0x0200,
                  Blank = 0x0201, Number = 0x0203, Label = 0x0204, BoolErr = 0x0205, String = 0x0207,
                  Row = 0x0208, Index = 0x020B, Array = 0x0221, Rk = 0x027E, Table = 0x0236, ShrFmla = 0x04BC,
                  Bof = 0x0809, HLinkTooltip = 0x0800, XfCrc = 0x087C, XfExt = 0x087D, Feat = 0x0868,
                  FeatHdr = 0x0867, CondFmt12 = 0x0879, Cf12 = 0x087A, CfEx = 0x087B, Brai = 0x1051,
                  Window2 = 0x023E, LabelRanges = 0x015F, Sort = 0x0090;
} // namespace sid

} // namespace xls
