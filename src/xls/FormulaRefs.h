#pragma once
// Finds and rewrites the row references inside a parsed formula (rgce). Any token it does not
// know stops the load: a template we cannot read fully is refused rather than corrupted.
#include "xls/Row.h"
#include <functional>

namespace xls
{

class FormulaRefs
{
public:
    using Resolver = std::function<Row *(int row)>;
    // Whether a 3-D reference's EXTERNSHEET index names the sheet being edited.
    using SheetTest = std::function<bool(quint16 ixti)>;

    static std::vector<RefSlot> find(const QByteArray &rgce, const Resolver &rows, const SheetTest &isEdited);
    // Writes the current row numbers of the found into rgce; throws past the last row.
    static void encode(QByteArray &rgce, const std::vector<RefSlot> &found);
    // Turns the token at `at` into its #REF! form (same size, no row any more).
    static void markError(QByteArray &rgce, quint16 at);
    static bool isArea(const QByteArray &rgce, quint16 at);
};

} // namespace xls
