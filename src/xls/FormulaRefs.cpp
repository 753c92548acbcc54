/*
 * Walks a formula's parsed tokens to find the row fields of same-sheet references, and later
 * writes new row numbers or the #REF! form into them. dataSize gives each token's length so find
 * can step to the next token; a token it cannot size throws. find pairs each reference's rows with
 * Row objects from the resolver, and encode writes their current positions back at the same token
 * offsets.
 */
#include "xls/FormulaRefs.h"
#include "xls/ByteIo.h"

namespace xls
{
namespace
{

enum : quint8 {
    Ref = 0x24,
    Area = 0x25,
    RefErr = 0x2A,
    AreaErr = 0x2B,
    Ref3d = 0x3A,
    Area3d = 0x3B,
    RefErr3d = 0x3C,
    AreaErr3d = 0x3D
};

quint8 baseOf(quint8 ptg)
{
    // Tokens 0x20 and up carry their class in bits 5 and 6; folding them to the 0x20..0x3F form
    // lets one case match every class: 0x44 and 0x64 both give 0x24.
    return ptg >= 0x20 ? quint8((ptg & 0x1F) | 0x20) : ptg;
}

// Where the first row field of a reference token sits, relative to the token.
int rowField(quint8 base)
{
    // A 3-D token has a 2-byte EXTERNSHEET index before its rows.
    return (base == Ref3d || base == Area3d) ? 3 : 1;
}

[[noreturn]] void refuse(quint8 ptg)
{
    throw XlsError(QStringLiteral("O modelo contém uma fórmula que não pode ser deslocada (token 0x%1).")
                       .arg(ptg, 2, 16, QLatin1Char('0')));
}

// Length of the token's data after its type byte.
int dataSize(const QByteArray &rgce, int at)
{
    const quint8 ptg = u8(rgce, at);
    switch (ptg) {
    case 0x03:
    case 0x04:
    case 0x05:
    case 0x06:
    case 0x07:
    case 0x08:
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x0E:
    case 0x0F:
    case 0x10:
    case 0x11:
    case 0x12:
    case 0x13:
    case 0x14:
    case 0x15:
    case 0x16:
        // These tokens carry no data after the type byte.
        return 0;
    case 0x17: { // PtgStr: cch, flags, characters
        const int cch = u8(rgce, at + 1);
        // Example: 5 characters with the high-byte flag set take 2 + 10 = 12 bytes.
        return 2 + cch * ((u8(rgce, at + 2) & 1) ? 2 : 1);
    }
    case 0x19: { // PtgAttr; tAttrChoose carries a jump table
        const quint8 kind = u8(rgce, at + 1);
        // With bit 0x04 set, the 2-byte count is followed by count + 1 offsets: a count of 2 gives
        // 3 + 6 = 9 bytes.
        return (kind & 0x04) ? 3 + 2 * (u16(rgce, at + 2) + 1) : 3;
    }
    case 0x1C:
    case 0x1D:
        return 1;
    case 0x1E:
        return 2;
    case 0x1F:
        return 8;
    default:
        break;
    }
    switch (baseOf(ptg)) {
    case 0x20:
        return 7; // PtgArray (its values are in rgcb, untouched)
    case 0x21:
        return 2;
    case 0x22:
        return 3;
    case 0x23:
        return 4;
    case 0x24:
    case 0x2A:
    case 0x2C:
        return 4;
    case 0x25:
    case 0x2B:
    case 0x2D:
        return 8;
    case 0x27:
    case 0x28:
        return 6; // PtgMemErr / PtgMemNoMem
    case 0x29:
        return 2; // PtgMemFunc
    case 0x39:
        return 6;
    case 0x3A:
    case 0x3C:
        return 6;
    case 0x3B:
    case 0x3D:
        return 10;
    default:
        // Tokens without a case here, such as 0x01 and 0x02, stop the load, since the walk could
        // not find the next token.
        refuse(ptg); // PtgExp, PtgTbl, PtgMemArea, unknown
    }
}

} // namespace

std::vector<RefSlot> FormulaRefs::find(const QByteArray &rgce, const Resolver &rows,
                                       const SheetTest &isEdited)
{
    std::vector<RefSlot> found;
    int at = 0;
    while (at < rgce.size()) {
        const quint8 ptg = u8(rgce, at);
        const int size = dataSize(rgce, at);
        // The whole token must lie inside rgce before its fields are read.
        requireBytes(rgce, at + 1, size);
        const quint8 base = baseOf(ptg);
        const bool area = base == Area || base == Area3d;
        const bool isRef = base == Ref || base == Area || base == Ref3d || base == Area3d;
        const bool onSheet = (base != Ref3d && base != Area3d) || isEdited(u16(rgce, at + 1));
        // Tokens past offset 0xFFFF are not recorded, as the slot keeps its offset in 16 bits.
        if (isRef && onSheet && at <= 0xFFFF) {
            const int f = rowField(base);
            const quint16 r1 = u16(rgce, at + f);
            const quint16 r2 = area ? u16(rgce, at + f + 2) : r1;
            // For an area, two row fields precede two column fields: an Area at offset 0 has rows
            // at 1 and 3 and columns at 5 and 7.
            const int colField = at + f + (area ? 4 : 2);
            // Whole columns (rows 1 to 65536) stay whole columns; nothing to follow.
            if (!(area && r1 == 0 && r2 == 0xFFFF) && r2 != 0xFFFF) {
                RefSlot s;
                s.at = quint16(at);
                s.first = rows(r1);
                s.last = rows(r2);
                // Bit 15 of each column field is kept alongside its row.
                s.firstRelative = u16(rgce, colField) & 0x8000;
                s.lastRelative = u16(rgce, colField + (area ? 2 : 0)) & 0x8000;
                found.push_back(s);
            }
        }
        at += 1 + size;
    }
    return found;
}

bool FormulaRefs::isArea(const QByteArray &rgce, quint16 at)
{
    const quint8 base = baseOf(u8(rgce, at));
    return base == Area || base == Area3d;
}

void FormulaRefs::encode(QByteArray &rgce, const std::vector<RefSlot> &found)
{
    for (const RefSlot &s : found) {
        // A row moved past 65536 rows cannot be written in 16 bits.
        if (s.first->pos > 0xFFFF || s.last->pos > 0xFFFF)
            throw XlsError(QStringLiteral("O livro excede 65536 linhas."));
        const int f = rowField(baseOf(u8(rgce, s.at)));
        put16(rgce, s.at + f, quint16(s.first->pos));
        if (isArea(rgce, s.at))
            put16(rgce, s.at + f + 2, quint16(s.last->pos));
    }
}

void FormulaRefs::markError(QByteArray &rgce, quint16 at)
{
    const quint8 ptg = u8(rgce, at);
    quint8 err = 0;
    switch (baseOf(ptg)) {
    case Ref:
        err = RefErr;
        break;
    case Area:
        err = AreaErr;
        break;
    case Ref3d:
        err = RefErr3d;
        break;
    case Area3d:
        err = AreaErr3d;
        break;
    default:
        return;
    }
    // The class bits stay and the low five bits take the error form, whose data has the same size:
    // 0x44 becomes 0x4A.
    rgce[at] = char((ptg & 0x60) | (err & 0x1F));
}

} // namespace xls
