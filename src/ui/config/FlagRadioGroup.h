#pragma once

#include <QGroupBox>

class QButtonGroup;

// A two-column radio group for an on/off flag: "Desligado" (item 0) and "Ligado" (item 1); the
// item index is the stored value.
class FlagRadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    FlagRadioGroup(const QString &name, const QString &caption, QWidget *parent);

    int itemIndex() const;
    // Any value but 0 selects "Ligado".
    void setItemIndex(int index);

private:
    QButtonGroup *m_items;
};
