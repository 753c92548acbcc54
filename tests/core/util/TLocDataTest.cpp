/*
 * Tests TLocData, a year-month-day date, by building dates, applying sequences of calls to its
 * setters and day-stepping methods, and comparing the resulting fields or the EDatasInvalidas
 * message raised. Each data row describes a whole call sequence as a list of steps that aplicar
 * dispatches. Rows show that the constructor and AlterarData check the month before the day and
 * never check the year, while setMes and setAno leave an impossible day in place that DiaSeguinte
 * then rolls into the next month. Stepping is also checked day by day against QDate across three
 * century years, and the two text forms are checked for year padding.
 */
#include "core/util/TLocData.h"
#include "core/util/EDatasInvalidas.h"

#include <QDate>
#include <QTest>

#include <optional>

namespace
{

// A plain field triple, so expected dates compare with ==, and all-zero fields mean no date was
// built.
struct Data {
    qint32 ano = 0, mes = 0, dia = 0;
    bool operator==(const Data &) const = default;
};

// QCOMPARE finds this through argument-dependent lookup, so a mismatch prints year-month-day;
// QTest frees the returned buffer.
char *toString(const Data &d)
{
    return QTest::toString(QStringLiteral("%1-%2-%3").arg(d.ano).arg(d.mes).arg(d.dia));
}

Data dataDe(const TLocData &d)
{
    return {d.Ano(), d.Mes(), d.Dia()};
}

// One entry per TLocData operation that rows can drive; in Passo, a, b and c hold its arguments,
// and only Alterar uses all three.
enum class Op { Alterar, Dia, Mes, Ano, Seguinte, Anterior, Mais, Menos };

struct Passo {
    Op op;
    qint32 a = 0, b = 0, c = 0;
};
using Passos = QList<Passo>;

// Runs one step; exceptions from the call pass straight to createAndStep, which stops at the first
// one.
void aplicar(TLocData &d, const Passo &p)
{
    switch (p.op) {
    case Op::Alterar:
        d.AlterarData(p.a, p.b, p.c);
        break;
    case Op::Dia:
        d.setDia(p.a);
        break;
    case Op::Mes:
        d.setMes(p.a);
        break;
    case Op::Ano:
        d.setAno(p.a);
        break;
    case Op::Seguinte:
        d.DiaSeguinte();
        break;
    case Op::Anterior:
        d.DiaAnterior();
        break;
    case Op::Mais:
        d.MaisXDias(p.a);
        break;
    case Op::Menos:
        d.MenosXDias(p.a);
        break;
    }
}

// Messages EDatasInvalidas is expected to carry for a bad day and for a bad month.
const QString diaInvalido = QStringLiteral("Dia Inválido...");
const QString mesInvalido = QStringLiteral("Mes Inválido...");

} // namespace

// Registers the row types with Qt's meta-type system so they can be used as test columns and
// fetched.
Q_DECLARE_METATYPE(Data)
Q_DECLARE_METATYPE(Passos)

class TLocDataTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row creates a date, applies its steps and names the date that results, or the error that the
    // creation or the last step raises; a step that raises must leave the date as it was.
    void createAndStep_data()
    {
        QTest::addColumn<Data>("criada");
        QTest::addColumn<Passos>("passos");
        QTest::addColumn<Data>("esperada");
        QTest::addColumn<QString>("erro");

        // A failed creation yields no object: the expected date is the empty one.
        QTest::newRow("29 Feb of a common year") << Data{2014, 2, 29} << Passos{} << Data{} << diaInvalido;
        QTest::newRow("29 Feb of a century year") << Data{1900, 2, 29} << Passos{} << Data{} << diaInvalido;
        QTest::newRow("29 Feb of a leap year")
            << Data{2016, 2, 29} << Passos{} << Data{2016, 2, 29} << QString();
        QTest::newRow("29 Feb of a 400th year")
            << Data{2000, 2, 29} << Passos{} << Data{2000, 2, 29} << QString();
        QTest::newRow("month 13") << Data{2014, 13, 1} << Passos{} << Data{} << mesInvalido;
        QTest::newRow("month 0") << Data{2014, 0, 1} << Passos{} << Data{} << mesInvalido;
        // Month 13 with day 40 reports the month, so the month is validated first.
        QTest::newRow("month checked before day") << Data{2014, 13, 40} << Passos{} << Data{} << mesInvalido;
        QTest::newRow("31 April") << Data{2014, 4, 31} << Passos{} << Data{} << diaInvalido;
        QTest::newRow("day 0") << Data{2014, 1, 0} << Passos{} << Data{} << diaInvalido;
        // A negative year is accepted and kept.
        QTest::newRow("year never checked") << Data{-5, 12, 31} << Passos{} << Data{-5, 12, 31} << QString();

        // A rejected AlterarData leaves all three fields as they were, including the year and
        // month it was given before the day failed.
        QTest::newRow("AlterarData to an invalid day restores year and month")
            << Data{2014, 1, 31} << Passos{{Op::Alterar, 2015, 2, 30}} << Data{2014, 1, 31} << diaInvalido;
        QTest::newRow("AlterarData to an invalid month restores the year")
            << Data{2014, 1, 31} << Passos{{Op::Alterar, 2015, 13, 1}} << Data{2014, 1, 31} << mesInvalido;
        // The day is checked against the year being set: 29 Feb is valid for 2016 even though the
        // old year, 2014, was not a leap year.
        QTest::newRow("AlterarData checks the day against the new year")
            << Data{2014, 1, 31} << Passos{{Op::Alterar, 2016, 2, 29}} << Data{2016, 2, 29} << QString();

        QTest::newRow("Dia past the month's end")
            << Data{2014, 2, 10} << Passos{{Op::Dia, 29}} << Data{2014, 2, 10} << diaInvalido;
        QTest::newRow("Dia 0") << Data{2014, 2, 10} << Passos{{Op::Dia, 0}} << Data{2014, 2, 10}
                               << diaInvalido;
        QTest::newRow("Dia 31 in a long month")
            << Data{2014, 3, 10} << Passos{{Op::Dia, 31}} << Data{2014, 3, 31} << QString();
        QTest::newRow("Mes 13") << Data{2014, 5, 10} << Passos{{Op::Mes, 13}} << Data{2014, 5, 10}
                                << mesInvalido;

        // setMes checks only the month and setAno checks nothing, so 31 Feb 2014 and 29 Feb 2015
        // are stored as given.
        QTest::newRow("Mes alone keeps day 31 in February")
            << Data{2014, 1, 31} << Passos{{Op::Mes, 2}} << Data{2014, 2, 31} << QString();
        QTest::newRow("Ano alone keeps 29 Feb in a common year")
            << Data{2016, 2, 29} << Passos{{Op::Ano, 2015}} << Data{2015, 2, 29} << QString();
        // DiaSeguinte on such a day moves to the 1st of the next month instead of to an even less
        // possible day.
        QTest::newRow("forward from 31 Feb rolls over to 1 March")
            << Data{2014, 1, 31} << Passos{{Op::Mes, 2}, {Op::Seguinte}} << Data{2014, 3, 1} << QString();
        QTest::newRow("forward from 29 Feb of a common year rolls over to 1 March")
            << Data{2016, 2, 29} << Passos{{Op::Ano, 2015}, {Op::Seguinte}} << Data{2015, 3, 1} << QString();

        QTest::newRow("forward over the year's end")
            << Data{2014, 12, 31} << Passos{{Op::Seguinte}} << Data{2015, 1, 1} << QString();
        QTest::newRow("back over the year's end")
            << Data{2015, 1, 1} << Passos{{Op::Anterior}} << Data{2014, 12, 31} << QString();
        QTest::newRow("back to 29 Feb of a leap year")
            << Data{2016, 3, 1} << Passos{{Op::Anterior}} << Data{2016, 2, 29} << QString();
        QTest::newRow("back to 28 Feb of a common year")
            << Data{2015, 3, 1} << Passos{{Op::Anterior}} << Data{2015, 2, 28} << QString();
        QTest::newRow("back a week into February")
            << Data{2014, 3, 3} << Passos{{Op::Menos, 7}} << Data{2014, 2, 24} << QString();
        QTest::newRow("forward a leap year's length")
            << Data{2016, 1, 1} << Passos{{Op::Mais, 366}} << Data{2017, 1, 1} << QString();
        // MaisXDias and MenosXDias leave the date unchanged for 0 and for negative counts; a
        // negative count does not step the other way.
        QTest::newRow("forward by 0")
            << Data{2014, 3, 3} << Passos{{Op::Mais, 0}} << Data{2014, 3, 3} << QString();
        QTest::newRow("forward by -3")
            << Data{2014, 3, 3} << Passos{{Op::Mais, -3}} << Data{2014, 3, 3} << QString();
        QTest::newRow("back by -3") << Data{2014, 3, 3} << Passos{{Op::Menos, -3}} << Data{2014, 3, 3}
                                    << QString();
    }

    void createAndStep()
    {
        QFETCH(Data, criada);
        QFETCH(Passos, passos);
        QFETCH(Data, esperada);
        QFETCH(QString, erro);

        // Stays empty when the constructor throws, and the final comparison turns that into the
        // all-zero Data.
        std::optional<TLocData> d;
        QString erroObtido;
        try {
            d.emplace(criada.ano, criada.mes, criada.dia);
            // A throwing step ends the loop, so a row can name both an error and an expected date
            // only when its last step is the one that fails.
            for (const Passo &p : passos)
                aplicar(*d, p);
        } catch (const EDatasInvalidas &e) {
            erroObtido = e.message();
        }
        QCOMPARE(erroObtido, erro);
        QCOMPARE(d ? dataDe(*d) : Data{}, esperada);
    }

    // Every step over a span of years, checked against Qt's own calendar: month lengths, the leap years
    // 1900 and 2100 that are not, and 2000 that is.
    void passosComoQDate_data()
    {
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("fim");
        QTest::newRow("1899-1901") << QDate(1899, 1, 1) << QDate(1901, 12, 31);
        QTest::newRow("1999-2001") << QDate(1999, 1, 1) << QDate(2001, 12, 31);
        QTest::newRow("2099-2101") << QDate(2099, 1, 1) << QDate(2101, 12, 31);
    }

    void passosComoQDate()
    {
        QFETCH(QDate, inicio);
        QFETCH(QDate, fim);

        // Forward pass from inicio: after each DiaSeguinte the fields must equal QDate's next day,
        // and the first mismatch ends the row, printing both dates.
        TLocData frente(inicio.year(), inicio.month(), inicio.day());
        for (QDate q = inicio.addDays(1); q <= fim; q = q.addDays(1)) {
            frente.DiaSeguinte();
            QCOMPARE(dataDe(frente), (Data{q.year(), q.month(), q.day()}));
        }
        // A separate date walks the same span backwards from fim with DiaAnterior.
        TLocData tras(fim.year(), fim.month(), fim.day());
        for (QDate q = fim.addDays(-1); q >= inicio; q = q.addDays(-1)) {
            tras.DiaAnterior();
            QCOMPARE(dataDe(tras), (Data{q.year(), q.month(), q.day()}));
        }
    }

    void textos_data()
    {
        QTest::addColumn<Data>("data");
        QTest::addColumn<QString>("anoMesDia");
        QTest::addColumn<QString>("porExtenso");
        QTest::newRow("March") << Data{2014, 3, 7} << "2014/03/07" << QStringLiteral("07 de março de 2014");
        // Both texts pad a year shorter than four digits with spaces, so 999 becomes " 999", and
        // print longer years in full.
        QTest::newRow("three-digit year is blank-padded")
            << Data{999, 6, 5} << " 999/06/05" << QStringLiteral("05 de junho de  999");
        QTest::newRow("five-digit year is not cut")
            << Data{12345, 12, 31} << "12345/12/31" << QStringLiteral("31 de dezembro de 12345");
    }

    void textos()
    {
        QFETCH(Data, data);
        QFETCH(QString, anoMesDia);
        QFETCH(QString, porExtenso);
        const TLocData d(data.ano, data.mes, data.dia);
        QCOMPARE(d.AnoMesDiaTxt(), anoMesDia);
        QCOMPARE(d.DataPorExtenso(), porExtenso);
    }
};

QTEST_APPLESS_MAIN(TLocDataTest)
#include "TLocDataTest.moc"
