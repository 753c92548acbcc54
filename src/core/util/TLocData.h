#pragma once

#include <QString>

// A calendar date held as day, month and year, stepped by whole days across month and year ends.
// Callers split a date-time into its parts, step a TLocData and build a new date-time from the parts.
//
// Dia and Mes are validated when assigned and raise EDatasInvalidas; Ano is never checked. Assigning
// Mes or Ano alone does not re-check the day, so 31 January with Mes 2 stays 31 February until a step
// rolls it over; AlterarData is the way to change a date as a whole.
class TLocData
{
public:
    TLocData(qint32 pAno, qint32 pMes, qint32 pDia);

    qint32 Dia() const { return FDia; }
    void setDia(qint32 pDia);
    qint32 Mes() const { return FMes; }
    void setMes(qint32 pMes);
    qint32 Ano() const { return FAno; }
    void setAno(qint32 pAno) { FAno = pAno; }

    // All or nothing: on EDatasInvalidas the object keeps the date it had.
    void AlterarData(qint32 pAno, qint32 pMes, qint32 pDia);
    void DiaSeguinte();
    void DiaAnterior();
    // A count of zero or below leaves the date as it is.
    void MaisXDias(qint32 NumeroDeDias);
    void MenosXDias(qint32 NumeroDeDias);

    // "2014/03/07"; a year below 1000 is blank-padded, not zero-padded.
    QString AnoMesDiaTxt() const;
    // "07 de março de 2014".
    QString DataPorExtenso() const;

private:
    bool AnoBissexto() const;
    qint32 DiasNoMes() const;

    qint32 FMes = 0;
    qint32 FDia = 0;
    qint32 FAno = 0;
};
