#pragma once
// Runs one edit on the workbook engine and on the model, and compares what each did: the same
// refusal (the engine's message holding the model's words) or both done, the same texts read
// back, the same palette colour and formats.
#include "Edit.h"
#include "SheetModel.h"
#include "xls/Workbook.h"

class EditCheck
{
public:
    EditCheck(xls::Workbook &workbook, SheetModel &model) : m_workbook(workbook), m_model(model) {}
    // The difference, empty when engine and model agree.
    QString run(const Edit &e);
    int refused() const { return m_refused; }

private:
    QString expect(const Edit &e);
    void call(const Edit &e);
    QString format(const Edit &e);

    xls::Workbook &m_workbook;
    SheetModel &m_model;
    int m_refused = 0;
};
