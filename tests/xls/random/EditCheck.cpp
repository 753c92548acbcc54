/*
 * Runs one Edit through the engine and through the model and returns their disagreement as text,
 * empty when they agree. Format and Read take their own paths. Every other kind asks the model
 * first through expect, which gives the model's refusal words or empty, then calls the engine and
 * catches any XlsError.
 */
#include "EditCheck.h"
#include "xls/XlsError.h"

QString EditCheck::run(const Edit &e)
{
    if (e.kind == Edit::Format)
        return format(e);
    if (e.kind == Edit::Read) {
        // Only the two lengths go into the message, not the texts.
        const QString got = m_workbook.text(e.row, e.col), want = m_model.text(e.row, e.col);
        return got == want ? QString()
                           : QStringLiteral("the engine reads %1 characters, the model %2")
                                 .arg(got.size())
                                 .arg(want.size());
    }
    const QString want = expect(e);
    QString got;
    try {
        call(e);
    } catch (const xls::XlsError &x) {
        got = x.message();
    }
    // Agreement requires both to refuse or both to act, with the engine's message containing the
    // model's words. For example, the model's "row" matches the engine's "row 0 out of range".
    if (want.isEmpty() != got.isEmpty() || !got.contains(want))
        return QStringLiteral("the engine %1, the model %2")
            .arg(got.isEmpty() ? QStringLiteral("did it") : QStringLiteral("refused: ") + got,
                 want.isEmpty() ? QStringLiteral("does it") : QStringLiteral("refuses (") + want + ')');
    // Counts only refusals on which both sides agreed.
    m_refused += !got.isEmpty();
    return {};
}

QString EditCheck::expect(const Edit &e)
{
    switch (e.kind) {
    case Edit::Text:
        return m_model.setText(e.row, e.col, e.text);
    case Edit::Integer:
        return m_model.setNumber(e.row, e.col, e.number);
    case Edit::Comment:
        return m_model.addComment(e.row, e.col, e.text, e.author);
    case Edit::Insert:
        return m_model.insertCopies(e.row, e.last, e.dest, e.count);
    case Edit::Delete:
        return m_model.deleteRows(e.row, e.count);
    case Edit::ApplyXf:
        return m_model.applyXf(e.row, e.col, e.number);
    case Edit::Format:
    // Run returns before reaching either of these kinds.
    case Edit::Read:
        break;
    }
    return {};
}

void EditCheck::call(const Edit &e)
{
    switch (e.kind) {
    case Edit::Text:
        m_workbook.setText(e.row, e.col, e.text);
        break;
    case Edit::Integer:
        m_workbook.setInteger(e.row, e.col, e.number);
        break;
    case Edit::Comment:
        m_workbook.addComment(e.row, e.col, e.text, e.author);
        break;
    case Edit::Insert:
        m_workbook.insertCopies(e.row, e.last, e.dest, e.count);
        break;
    case Edit::Delete:
        m_workbook.deleteRows(e.row, e.count);
        break;
    case Edit::ApplyXf:
        // The format index is cast to int here, while the model's applyXf receives e.number as it
        // stands.
        m_workbook.applyFormat(e.row, e.col, int(e.number));
        break;
    case Edit::Format:
    case Edit::Read:
        break;
    }
}

// The cell's format, bold or not in the nearest palette colour, registered and applied: the
// model learns the new format's index and attributes from the engine and checks them.
QString EditCheck::format(const Edit &e)
{
    try {
        xls::CellFormat f = m_workbook.format(e.row, e.col);
        // A palette mismatch returns before anything is registered.
        const int colour = m_workbook.nearestPaletteIndex({e.rgb[0], e.rgb[1], e.rgb[2]});
        if (colour != m_model.nearestPaletteIndex(e.rgb))
            return QStringLiteral("nearest palette colour %1, the model's %2")
                .arg(colour)
                .arg(m_model.nearestPaletteIndex(e.rgb));
        f.colour = quint16(colour);
        f.bold = e.bold;
        // The index comes from the engine. learnFormat returns false when the model already holds
        // that index with other attributes.
        const int xf = m_workbook.registerFormat(f);
        if (!m_model.learnFormat(xf, e.bold, colour))
            return QStringLiteral("registered format %1 already means something else").arg(xf);
        // Each cell gets the engine's change first and then the model's. If the engine throws on
        // one cell, the earlier cells stay changed on both sides.
        for (const auto &[row, col] : e.cells) {
            m_workbook.applyFormat(row, col, xf);
            m_model.applyXf(row, col, xf);
        }
    } catch (const xls::XlsError &x) {
        return QStringLiteral("the engine refused: ") + x.message();
    }
    return {};
}
