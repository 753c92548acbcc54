#pragma once

#include <QString>

// Gives a control the objectName under which the behaviour names it, and tests find it.
template <typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}
