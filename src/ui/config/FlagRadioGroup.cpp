/*
 * Builds the on/off group as two radio buttons in a QButtonGroup whose ids 0 and 1 are the stored
 * value, so reading and setting the flag both go through the button ids.
 */
#include "ui/config/FlagRadioGroup.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

FlagRadioGroup::FlagRadioGroup(const QString &name, const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent), m_items(new QButtonGroup(this))
{
    setObjectName(name);
    auto *layout = new QHBoxLayout(this);
    const QStringList texts{QStringLiteral("Desligado"), QStringLiteral("Ligado")};
    for (int i = 0; i < texts.size(); ++i) {
        auto *item = new QRadioButton(texts[i], this);
        item->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        m_items->addButton(item, i);
        layout->addWidget(item);
    }
}

int FlagRadioGroup::itemIndex() const
{
    // checkedId is -1 while no button is checked, as before setItemIndex is first called; qMax
    // turns that into 0, "Desligado".
    return qMax(0, m_items->checkedId());
}

void FlagRadioGroup::setItemIndex(int index)
{
    m_items->button(index != 0 ? 1 : 0)->setChecked(true);
}
