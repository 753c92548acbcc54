#pragma once

#include <QVariant>
#include <limits>

// An integer QVariant's value read in place. QVariant::toLongLong goes through the general
// conversion, which costs more than all the rest of storing a value a driver gave.
class IntegerValue
{
public:
    // False, and `n` untouched, for anything but an integer.
    static bool read(const QVariant &value, qlonglong &n)
    {
        const void *data = value.constData();
        switch (value.typeId()) {
        case QMetaType::Int:
            n = *static_cast<const int *>(data);
            return true;
        case QMetaType::LongLong:
            n = *static_cast<const qlonglong *>(data);
            return true;
        case QMetaType::Short:
            n = *static_cast<const short *>(data);
            return true;
        case QMetaType::UShort:
            n = *static_cast<const ushort *>(data);
            return true;
        case QMetaType::UInt:
            n = *static_cast<const uint *>(data);
            return true;
        case QMetaType::ULongLong: {
            const qulonglong u = *static_cast<const qulonglong *>(data);
            n = qlonglong(qMin<qulonglong>(u, qulonglong(std::numeric_limits<qlonglong>::max())));
            return true;
        }
        default:
            return false;
        }
    }

    // The value as QVariant::toLongLong gives it, quickly when it is an integer.
    static qlonglong of(const QVariant &value)
    {
        qlonglong n = 0;
        return read(value, n) ? n : value.toLongLong();
    }
};
