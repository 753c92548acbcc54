/*
 * Parses rondas-report's command line in two passes. The first pass only finds the command word;
 * that command's options are then added and the arguments parsed again. Help and version skip
 * every other check, so they work with any command or none. The accessors each read one option and
 * throw UsageError through refuse when it is missing, malformed or outside the calendar; the
 * command classes call them after construction.
 */
#include "ReportCommandLine.h"

#include "core/util/DataFolder.h"
#include "tools/common/ToolCommandLine.h"
#include "tools/common/UsageError.h"

#include <QCoreApplication>
#include <QDir>

namespace
{

// Command words, compared against the first positional argument in addCommandOptions.
const QString Analysis = QStringLiteral("analysis");
// The days a report may name: before the first or after the last, a period's arithmetic (28 days
// back, the next midnight) would leave the calendar that every backend stores.
const QDate FirstDay(1900, 1, 1);
const QDate LastDay(2999, 12, 31);
const QString Readings = QStringLiteral("readings");
const QString Validation = QStringLiteral("validation");
const QString Compliance = QStringLiteral("compliance");

QString description()
{
    return QStringLiteral(
               "Escreve um relatório de rondas num livro .xls, sem janela nem ecrã.\n"
               "Comandos:\n"
               "  analysis    análise dos 28 dias de uma instalação, por dia e por estado\n"
               "  readings    leituras de uma instalação num período, com os filtros do historial\n"
               "  validation  validação de uma ronda num período, num modo\n"
               "  compliance  execuções das rondas de uma instalação num período, com o seu estado\n"
               "Base de dados: a do ficheiro de configuração do programa (%1), alterável pelas opções "
               "abaixo.\n"
               "Saída: 0 relatório gravado; 1 relatório não feito (nada gravado; o motivo numa linha do "
               "erro padrão); 2 argumentos inválidos.\n"
               "Exemplo: rondas-report analysis --installation 3 --output /srv/relatorios/analise.xls\n"
               "Opções de um comando: rondas-report <comando> --help")
        .arg(AppSettings::defaultIniPath());
}

} // namespace

ReportCommandLine::ReportCommandLine(const QStringList &arguments)
{
    m_parser.setApplicationDescription(description());
    ToolCommandLine::addCommonOptions(m_parser);
    m_parser.addPositionalArgument(QStringLiteral("comando"),
                                   QStringLiteral("analysis, readings, validation ou compliance."));
    // A first look finds the command, whose options are then added.
    m_parser.parse(arguments);
    m_command = m_parser.positionalArguments().value(0);
    addCommandOptions();
    const bool parsed = m_parser.parse(arguments);
    m_help = m_parser.isSet(QStringLiteral("help"));
    // When both are given, help wins over version.
    m_version = !m_help && m_parser.isSet(QStringLiteral("version"));
    if (m_help || m_version)
        return;
    // Refusals come only after help and version are ruled out, so those two still answer on an
    // otherwise bad line.
    if (!parsed)
        ToolCommandLine::refuseUnparsed(m_parser);
    if (m_command.isEmpty())
        refuse(QStringLiteral("falta o comando: analysis, readings, validation ou compliance"));
    // Only the command word may be positional; the first extra word is quoted.
    if (m_parser.positionalArguments().size() > 1)
        refuse(QStringLiteral("argumento a mais: %1").arg(m_parser.positionalArguments().at(1)));
}

void ReportCommandLine::addCommandOptions()
{
    // With no command, no options are added; the constructor then refuses unless help or version
    // was asked.
    if (m_command.isEmpty())
        return;
    // An unknown command is refused here, before the second parse, so its options are never
    // guessed.
    if (m_command != Analysis && m_command != Readings && m_command != Validation && m_command != Compliance)
        refuse(QStringLiteral("comando desconhecido: %1 (analysis, readings, validation ou compliance)")
                   .arg(m_command));
    m_parser.addOptions(
        {{QStringLiteral("installation"), QStringLiteral("Identificador da instalação (IdRegInst)."),
          QStringLiteral("id")},
         {QStringLiteral("output"), QStringLiteral("Livro .xls a gravar."), QStringLiteral("ficheiro")},
         {QStringLiteral("templates"),
          QStringLiteral("Pasta dos modelos; por omissão a pasta Relatorios instalada com o programa."),
          QStringLiteral("pasta")}});
    // analysis takes only --last-day; every other command takes --from and --to. compliance stops
    // there, readings adds its filters, and the remaining command, validation, adds --round and
    // --mode.
    if (m_command == Analysis) {
        m_parser.addOption({QStringLiteral("last-day"),
                            QStringLiteral("Último dos 28 dias, yyyy-mm-dd; por omissão hoje."),
                            QStringLiteral("dia")});
        return;
    }
    m_parser.addOptions({{QStringLiteral("from"), QStringLiteral("Início do período, yyyy-mm-ddThh:mm:ss."),
                          QStringLiteral("momento")},
                         {QStringLiteral("to"), QStringLiteral("Fim do período, yyyy-mm-ddThh:mm:ss."),
                          QStringLiteral("momento")}});
    if (m_command == Compliance)
        return;
    if (m_command == Readings)
        m_parser.addOptions(
            {{QStringLiteral("problem"),
              QStringLiteral("Problema: all, ok, problem (por omissão) ou o identificador de um estado."),
              QStringLiteral("problema"), QStringLiteral("problem")},
             {QStringLiteral("point"), QStringLiteral("Texto da descrição do ponto."),
              QStringLiteral("texto")},
             {QStringLiteral("round"), QStringLiteral("Só as leituras desta ronda (IdRegRdNome)."),
              QStringLiteral("id")},
             {QStringLiteral("order"), QStringLiteral("Ordenação: time (por omissão), point ou problem."),
              QStringLiteral("ordem"), QStringLiteral("time")},
             {QStringLiteral("descending"), QStringLiteral("Ordem descendente.")}});
    else
        m_parser.addOptions(
            {{QStringLiteral("round"), QStringLiteral("Ronda a validar (IdRegRdNome)."),
              QStringLiteral("id")},
             {QStringLiteral("mode"),
              QStringLiteral(
                  "Modo: 0 primeiro ponto da tabela de pontos lidos, 1 todos os pontos no período (por "
                  "omissão)."),
              QStringLiteral("modo"), QStringLiteral("1")}});
}

void ReportCommandLine::refuse(const QString &message) const
{
    throw UsageError(message);
}

QString ReportCommandLine::output() const
{
    // An empty value such as --output "" is refused like a missing option.
    if (!m_parser.isSet(QStringLiteral("output")) || m_parser.value(QStringLiteral("output")).isEmpty())
        refuse(QStringLiteral("falta --output"));
    return m_parser.value(QStringLiteral("output"));
}

int ReportCommandLine::number(const QString &name) const
{
    if (!m_parser.isSet(name))
        refuse(QStringLiteral("falta --%1").arg(name));
    bool ok = false;
    const int value = m_parser.value(name).toInt(&ok);
    // 0 is accepted and negatives are refused, so --installation -3 gives the "whole number"
    // message.
    if (!ok || value < 0)
        refuse(QStringLiteral("--%1 tem de ser um número inteiro: %2").arg(name, m_parser.value(name)));
    return value;
}

QDate ReportCommandLine::day(const QString &name, const QDate &otherwise) const
{
    if (!m_parser.isSet(name))
        return otherwise;
    // An impossible day, such as a 30 February, parses as invalid and is refused before the range
    // check.
    const QDate value = QDate::fromString(m_parser.value(name), Qt::ISODate);
    if (!value.isValid())
        refuse(QStringLiteral("--%1 tem de ser uma data yyyy-mm-dd: %2").arg(name, m_parser.value(name)));
    checkRange(name, value);
    return value;
}

QDateTime ReportCommandLine::moment(const QString &name) const
{
    if (!m_parser.isSet(name))
        refuse(QStringLiteral("falta --%1").arg(name));
    // Qt::ISODateWithMs also accepts fractional seconds; without it the format must still carry
    // the T between date and time.
    const QDateTime value = QDateTime::fromString(m_parser.value(name), Qt::ISODateWithMs);
    if (!value.isValid())
        refuse(QStringLiteral("--%1 tem de ser um momento yyyy-mm-ddThh:mm:ss: %2")
                   .arg(name, m_parser.value(name)));
    // Only the date part is range-checked; any time of day on an allowed date passes.
    checkRange(name, value.date());
    return value;
}

void ReportCommandLine::checkRange(const QString &name, const QDate &day) const
{
    if (day < FirstDay || day > LastDay)
        refuse(QStringLiteral("--%1 fora do calendário do programa: %2 (de %3 a %4)")
                   .arg(name, m_parser.value(name), FirstDay.toString(Qt::ISODate),
                        LastDay.toString(Qt::ISODate)));
}

QString ReportCommandLine::templateFolder() const
{
    // --templates replaces the installed Relatorios folder. A relative folder resolves against the
    // current directory, and the trailing slash lets callers append a template's file name
    // directly.
    const QString folder = m_parser.isSet(QStringLiteral("templates"))
                               ? m_parser.value(QStringLiteral("templates"))
                               : DataFolder::path() + QStringLiteral("Relatorios");
    return QDir(folder).absolutePath() + QLatin1Char('/');
}
