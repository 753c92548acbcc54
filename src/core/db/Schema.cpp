/*
 * Holds the one static description of the program's tables: each table's name, its columns with
 * their kinds and text widths, and its indexes with their key columns and any carried columns. The
 * list is built once, on the first call to tables. table and findColumn search it by name without
 * regard to case and return pointers into it that stay valid while the program runs.
 */
#include "core/db/Schema.h"

namespace
{

using T = ColumnType;

QList<SchemaTable> buildTables()
{
    // Each entry reads {name, columns, indexes}, each column {name, kind, width} and each index
    // {name, key columns, carried columns}. Only a column of kind Key is an identity. GrpInst,
    // UtilizGrp and UtilizInst have none, so RowWriter finds their rows by all their values.
    return {
        {"Utilizadores",
         {{"IdRegUtiliz", T::Key},
          {"NomeUtilizador", T::Text, 25},
          {"DataEntrada", T::DateTime},
          {"Password", T::Text, 10},
          {"EMail", T::Text, 75}},
         {}},
        {"Grupo", {{"IdRegGrp", T::Key}, {"NomeGrupo", T::Text, 60}}, {}},
        {"Instalacao", {{"IdRegInst", T::Key}, {"NomeInstalacao", T::Text, 60}}, {}},
        {"GrpInst", {{"ApGrp", T::Int32}, {"ApInst", T::Int32}}, {{"IxGrpInstGrp", {"ApGrp"}}}},
        {"UtilizGrp",
         {{"ApUtiliz", T::Int32}, {"ApGrp", T::Int32}, {"Estado", T::Int16}},
         {{"IxUtilizGrpUtiliz", {"ApUtiliz"}}, {"IxUtilizGrpGrp", {"ApGrp"}}}},
        {"UtilizInst",
         {{"ApUtiliz", T::Int32}, {"ApInst", T::Int32}, {"Estado", T::Int16}},
         {{"IxUtilizInstUtiliz", {"ApUtiliz"}}, {"IxUtilizInstInst", {"ApInst"}}}},
        {"RondasEstado",
         {{"IdRegRdEst", T::Key},
          {"ApIdInstalacao", T::Int32},
          {"Activo", T::Int16},
          {"Avisos", T::Text, 30},
          {"EnvioEMail", T::Int16},
          {"EmailDeAviso", T::Text, 150}},
         {{"IxRondasEstadoInst", {"ApIdInstalacao"}}}},
        {"RondasPonto",
         {{"IdReRdPnt", T::Key},
          {"ApIdInstalacao", T::Int32},
          {"Activo", T::Int16},
          {"DescLocal", T::Text, 30}},
         {{"IxRondasPontoInst", {"ApIdInstalacao"}}}},
        {"RondaNome",
         {{"IdRegRdNome", T::Key},
          {"ApIdInstalacao", T::Int32},
          {"Tempo", T::Int32},
          {"NomeId", T::Text, 30}},
         {{"IxRondaNomeInst", {"ApIdInstalacao"}}}},
        {"RondaPntValid",
         {{"IdRegRdPVal", T::Key},
          {"ApIdInstalacao", T::Int32},
          {"IdPos", T::Int16},
          {"ApNomeId", T::Int32},
          {"ApPntRonda", T::Int32}},
         {{"IxRondaPntValidInst", {"ApIdInstalacao"}},
          {"IxRondaPntValidRonda", {"ApNomeId"}},
          {"IxRondaPntValidPonto", {"ApPntRonda"}}}},
        {"RondasHistorial",
         {{"IdRegRdHist", T::Key},
          {"ApIdInstalacao", T::Int32},
          {"TipoRonda", T::Int32},
          {"IdRondaPonto", T::Int32},
          {"ApRondaNome", T::Int32},
          {"DataPontoLido", T::DateTime},
          {"CodigoErro", T::Int32},
          {"FotoCtrl", T::Binary},
          {"Obs", T::Text, 60},
          {"Email", T::Int16}},
         // The lists, the chart and the analysis read by installation and period, the validation
         // by round, point and period, and the removal of a point by point. Every column those
         // reads use but the photo is carried, so that none of them reads the rows themselves.
         {{"IxHistInstData",
           {"ApIdInstalacao", "DataPontoLido"},
           {"TipoRonda", "IdRondaPonto", "ApRondaNome", "CodigoErro", "Obs", "Email"}},
          {"IxHistPonto", {"IdRondaPonto"}},
          {"IxHistInstRondaPontoData",
           {"ApIdInstalacao", "ApRondaNome", "IdRondaPonto", "DataPontoLido"},
           {"CodigoErro"}}}},
    };
}

} // namespace

const QList<SchemaTable> &Schema::tables()
{
    // A function-local static is built once, and its first initialisation is thread-safe in C++11
    // and later.
    static const QList<SchemaTable> all = buildTables();
    return all;
}

const SchemaTable *Schema::table(const QString &name)
{
    // A linear search; a name not in the list gives nullptr, which callers such as RowWriter and
    // SelectExpander check.
    for (const SchemaTable &t : tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const SchemaColumn *Schema::findColumn(const QString &name)
{
    // The first table in list order that has a column of that name supplies it, e.g. ApGrp is
    // found in GrpInst before UtilizGrp.
    for (const SchemaTable &t : tables())
        if (const SchemaColumn *c = t.column(name))
            return c;
    return nullptr;
}
