#pragma once
// Little-endian field access on record payloads. Reads are bounds-checked and throw, so that
// a truncated or hostile file ends in an XlsError and never in a read past the buffer.
#include "xls/XlsError.h"
#include <QByteArray>
#include <cstdint>

namespace xls
{

inline void requireBytes(const QByteArray &b, qsizetype at, qsizetype n)
{
    if (at < 0 || n < 0 || at + n > b.size())
        throw XlsError(QStringLiteral("Ficheiro danificado: registo truncado."));
}

inline quint8 u8(const QByteArray &b, qsizetype at)
{
    requireBytes(b, at, 1);
    return quint8(b[at]);
}

inline quint16 u16(const QByteArray &b, qsizetype at)
{
    requireBytes(b, at, 2);
    return quint16(quint8(b[at]) | (quint8(b[at + 1]) << 8));
}

inline quint32 u32(const QByteArray &b, qsizetype at)
{
    requireBytes(b, at, 4);
    return quint32(u16(b, at)) | (quint32(u16(b, at + 2)) << 16);
}

inline void put16(QByteArray &b, qsizetype at, quint16 v)
{
    requireBytes(b, at, 2);
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

inline void put32(QByteArray &b, qsizetype at, quint32 v)
{
    put16(b, at, quint16(v & 0xFFFF));
    put16(b, at + 2, quint16(v >> 16));
}

inline void append8(QByteArray &b, quint8 v)
{
    b.append(char(v));
}
inline void append16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}
inline void append32(QByteArray &b, quint32 v)
{
    append16(b, quint16(v & 0xFFFF));
    append16(b, quint16(v >> 16));
}

} // namespace xls
