#include "core/util/TLocData.h"

#include "core/util/EDatasInvalidas.h"

#include <QLocale>

TLocData::TLocData(qint32 pAno, qint32 pMes, qint32 pDia)
{
    AlterarData(pAno, pMes, pDia);
}

void TLocData::setDia(qint32 pDia)
{
    if (pDia < 1 || pDia > DiasNoMes())
        throw EDatasInvalidas(QStringLiteral("Dia Inválido..."));
    FDia = pDia;
}

void TLocData::setMes(qint32 pMes)
{
    if (pMes < 1 || pMes > 12)
        throw EDatasInvalidas(QStringLiteral("Mes Inválido..."));
    FMes = pMes;
}

void TLocData::AlterarData(qint32 pAno, qint32 pMes, qint32 pDia)
{
    const qint32 anoAnterior = FAno;
    const qint32 mesAnterior = FMes;
    FAno = pAno;
    try {
        setMes(pMes);
        // Checked against the new month and year: 29 February depends on both.
        setDia(pDia);
    } catch (const EDatasInvalidas &) {
        FAno = anoAnterior;
        FMes = mesAnterior;
        throw;
    }
}

void TLocData::DiaSeguinte()
{
    // Not "equal to the last day": a day left beyond its month by assigning Mes or Ano alone rolls over too.
    if (FDia < DiasNoMes()) {
        ++FDia;
        return;
    }
    if (FMes >= 12) {
        ++FAno;
        FMes = 1;
    } else {
        ++FMes;
    }
    FDia = 1;
}

void TLocData::DiaAnterior()
{
    if (FDia > 1) {
        --FDia;
        return;
    }
    if (FMes <= 1) {
        --FAno;
        FMes = 12;
    } else {
        --FMes;
    }
    FDia = DiasNoMes();
}

void TLocData::MaisXDias(qint32 NumeroDeDias)
{
    for (qint32 i = 0; i < NumeroDeDias; ++i)
        DiaSeguinte();
}

void TLocData::MenosXDias(qint32 NumeroDeDias)
{
    for (qint32 i = 0; i < NumeroDeDias; ++i)
        DiaAnterior();
}

QString TLocData::AnoMesDiaTxt() const
{
    return QString::asprintf("%4d/%.2d/%.2d", FAno, FMes, FDia);
}

QString TLocData::DataPorExtenso() const
{
    // The month's name is the workstations' regional one, and they are all set to Portuguese (Portugal);
    // the program keeps no month names of its own.
    const QString mes = QLocale(QLocale::Portuguese, QLocale::Portugal).monthName(FMes, QLocale::LongFormat);
    return QString::asprintf("%.2d de ", FDia) + mes + QString::asprintf(" de %4d", FAno);
}

bool TLocData::AnoBissexto() const
{
    return FAno % 4 == 0 && (FAno % 100 != 0 || FAno % 400 == 0);
}

qint32 TLocData::DiasNoMes() const
{
    switch (FMes) {
    case 2:
        return AnoBissexto() ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return FMes >= 1 && FMes <= 12 ? 31 : 0;
    }
}
