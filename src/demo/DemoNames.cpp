/*
 * Supplies the fixed Portuguese texts of the demo data. Most come from static lists that are built
 * once on first use and returned by reference; a few small lists are built anew on each call.
 * Names that must grow with the data size are derived from an index. Installations combine a base
 * name with a place and, further on, a counter. Each installation's points keep the first two
 * names and rotate the rest by the installation's index. mailbox turns a person's name into an
 * ASCII mailbox name.
 */
#include "demo/DemoNames.h"

namespace
{

// Sixteen base names; installation() starts reusing them, with a place appended, once the index
// reaches this count.
const QStringList &installationNames()
{
    static const QStringList names{
        QStringLiteral("Armazém Central"),
        QStringLiteral("Hospital São João - Piso 2"),
        QStringLiteral("Centro Comercial Vasco da Gama"),
        QStringLiteral("Escola Secundária D. Dinis"),
        QStringLiteral("Fábrica Têxtil do Ave"),
        QStringLiteral("Porto de Leixões - Terminal Sul"),
        QStringLiteral("Edifício Sede - Avenida da Liberdade"),
        QStringLiteral("Parque Logístico da Azambuja"),
        QStringLiteral("Condomínio Quinta das Flores"),
        QStringLiteral("Estação de Tratamento de Águas"),
        QStringLiteral("Museu Municipal"),
        QStringLiteral("Câmara Municipal - Paços do Concelho"),
        QStringLiteral("Universidade - Polo de Engenharia"),
        QStringLiteral("Subestação Elétrica da Prelada"),
        QStringLiteral("Hotel Mar e Sol"),
        QStringLiteral("Data Center Alfragide"),
    };
    return names;
}

// Twelve places, appended in turn to the base installation names for indices 16 and up.
const QStringList &places()
{
    static const QStringList names{
        QStringLiteral("Braga"),      QStringLiteral("Coimbra"), QStringLiteral("Aveiro"),
        QStringLiteral("Faro"),       QStringLiteral("Viseu"),   QStringLiteral("Leiria"),
        QStringLiteral("Évora"),      QStringLiteral("Setúbal"), QStringLiteral("Guimarães"),
        QStringLiteral("Matosinhos"), QStringLiteral("Almada"),  QStringLiteral("Óbidos"),
    };
    return names;
}

// Twenty point names: the first two are the same for every installation, and the other eighteen
// form the ring that points() rotates.
const QStringList &pointNames()
{
    static const QStringList names{
        QStringLiteral("Portão Norte"),
        QStringLiteral("Receção"),
        QStringLiteral("Sala de Máquinas"),
        QStringLiteral("Cais de Carga 1"),
        QStringLiteral("Cais de Carga 2"),
        QStringLiteral("Escadas de Emergência"),
        QStringLiteral("Parque de Estacionamento"),
        QStringLiteral("Portão Sul"),
        QStringLiteral("Quadro Elétrico Geral"),
        QStringLiteral("Corredor Piso 1"),
        QStringLiteral("Corredor Piso 2"),
        QStringLiteral("Cobertura - Acesso"),
        QStringLiteral("Sala dos Servidores"),
        QStringLiteral("Refeitório"),
        QStringLiteral("Armazém de Produtos Químicos"),
        QStringLiteral("Central de Bombagem"),
        QStringLiteral("Posto de Transformação"),
        QStringLiteral("Portaria"),
        QStringLiteral("Vedação Poente"),
        QStringLiteral("Arquivo Morto"),
    };
    return names;
}

} // namespace

QString DemoNames::group(int index)
{
    static const QStringList names{QStringLiteral("Vigilância Norte"), QStringLiteral("Vigilância Sul")};
    // Indices 0 and 1 take the two fixed names; from 2 on, the name is numbered by index + 1, so
    // index 2 gives "Vigilância 3".
    return index < names.size() ? names.at(index) : QStringLiteral("Vigilância %1").arg(index + 1);
}

QString DemoNames::domain(int group)
{
    // Only the value 1 selects the first domain; 0, 2 and any other value share the second.
    return group == 1 ? QStringLiteral("guardasul.pt") : QStringLiteral("guardanorte.pt");
}

QString DemoNames::installation(int index)
{
    const QStringList &base = installationNames();
    const int n = int(base.size());
    if (index < n)
        return base.at(index);
    // Each full pass over the 16 base names moves on to the next place: index 16 gives round 0,
    // "Armazém Central - Braga", and index 33 gives round 1, base name 1 with "Coimbra".
    const int round = index / n - 1;
    QString name = base.at(index % n) + QStringLiteral(" - ") + places().at(round % places().size());
    // Once all 12 places are used, a counter keeps names distinct: index 208 gives round 12, back
    // to Braga with the suffix " 2", so "Armazém Central - Braga 2".
    if (round >= places().size())
        name += QStringLiteral(" %1").arg(round / places().size() + 1);
    return name;
}

QStringList DemoNames::points(int installation, int count)
{
    const QStringList &base = pointNames();
    QStringList out;
    // The first two are the gate and the reception everywhere; the others shift per installation.
    for (int i = 0; i < count; ++i) {
        // Rotates by installation * 3 within the 18 later names: for installation 1, point 2 lands
        // on index 5, "Escadas de Emergência". Past 20 points, the names come round again every
        // 18.
        const int at = i < 2 ? i : 2 + (i - 2 + installation * 3) % (int(base.size()) - 2);
        out << base.at(at);
    }
    return out;
}

const QList<DemoNames::State> &DemoNames::states()
{
    // Twelve states in a fixed order; ten have the mail flag set and two have it cleared, and each
    // carries one or two remarks.
    static const QList<State> list{
        {QStringLiteral("Porta aberta"),
         QStringLiteral("piquete"),
         true,
         {QStringLiteral("Porta encontrada aberta, fechada pelo vigilante"),
          QStringLiteral("Porta de emergência entreaberta")}},
        {QStringLiteral("Luz fundida"),
         QStringLiteral("manutencao"),
         true,
         {QStringLiteral("Lâmpada fundida, comunicado à manutenção"),
          QStringLiteral("Iluminação exterior apagada")}},
        {QStringLiteral("Intrusão detetada"),
         QStringLiteral("central.alarmes"),
         true,
         {QStringLiteral("Sinais de arrombamento, PSP chamada ao local"),
          QStringLiteral("Vedação cortada, área verificada")}},
        {QStringLiteral("Vidro partido"),
         QStringLiteral("manutencao"),
         true,
         {QStringLiteral("Vidro da janela partido, sem sinais de entrada")}},
        {QStringLiteral("Alarme disparado"),
         QStringLiteral("central.alarmes"),
         true,
         {QStringLiteral("Alarme disparou sem causa aparente"),
          QStringLiteral("Alarme rearmado após verificação")}},
        {QStringLiteral("Fuga de água"),
         QStringLiteral("manutencao"),
         true,
         {QStringLiteral("Fuga de água no teto, balde colocado"),
          QStringLiteral("Torneira a pingar, válvula fechada")}},
        {QStringLiteral("Cheiro a queimado"),
         QStringLiteral("piquete"),
         true,
         {QStringLiteral("Cheiro a queimado junto ao quadro, sem fumo")}},
        {QStringLiteral("Extintor em falta"),
         QStringLiteral("seguranca"),
         false,
         {QStringLiteral("Extintor retirado do suporte"), QStringLiteral("Extintor com selo violado")}},
        {QStringLiteral("Portão danificado"),
         QStringLiteral("manutencao"),
         true,
         {QStringLiteral("Portão não fecha, motor avariado")}},
        {QStringLiteral("Pessoa suspeita"),
         QStringLiteral("central.alarmes"),
         true,
         {QStringLiteral("Indivíduo a rondar o parque, afastou-se"),
          QStringLiteral("Pessoa sem identificação, acompanhada à saída")}},
        {QStringLiteral("Viatura suspeita"),
         QStringLiteral("central.alarmes"),
         false,
         {QStringLiteral("Viatura estacionada há horas junto ao portão")}},
        {QStringLiteral("Câmara avariada"),
         QStringLiteral("seguranca"),
         true,
         {QStringLiteral("Câmara de vigilância sem imagem"),
          QStringLiteral("Câmara desalinhada, não cobre a entrada")}},
    };
    return list;
}

QStringList DemoNames::rounds()
{
    // A new list of the three round names on each call.
    return {QStringLiteral("Ronda Perímetro"), QStringLiteral("Ronda Interior"),
            QStringLiteral("Ronda Noturna Completa")};
}

const QStringList &DemoNames::routineRemarks()
{
    static const QStringList list{
        QStringLiteral("Sem novidades"),
        QStringLiteral("Tudo em ordem"),
        QStringLiteral("Ronda efetuada com chuva forte"),
        QStringLiteral("Acesso condicionado por obras"),
        QStringLiteral("Limpeza a decorrer no local"),
        QStringLiteral("Entrega de mercadoria acompanhada"),
    };
    return list;
}

QList<DemoNames::User> DemoNames::groupUsers(int group)
{
    // Group index 0 receives six users, two of whom share the name "Vigilante"; every other index
    // receives the same three users.
    if (group == 0)
        return {
            {QStringLiteral("Administrador"), QStringLiteral("admin"), 2},
            {QStringLiteral("Carlos Mendes"), QStringLiteral("cm2024"), 1},
            // Two users of the same name: each logs in with his own password.
            {QStringLiteral("Vigilante"), QStringLiteral("ronda1"), 1},
            {QStringLiteral("Vigilante"), QStringLiteral("ronda2"), 1},
            {QStringLiteral("Ana Ferreira"), QStringLiteral("af1975"), 2},
            {QStringLiteral("Rui Antunes"), QStringLiteral("ra0000"), 0},
        };
    return {
        {QStringLiteral("Administrador"), QStringLiteral("sul"), 2},
        {QStringLiteral("Paulo Sousa"), QStringLiteral("ps1980"), 1},
        {QStringLiteral("João Conceição"), QStringLiteral("jc"), 0},
    };
}

QList<DemoNames::User> DemoNames::installationUsers()
{
    // Takes no argument, so every call returns the same three users.
    return {
        {QStringLiteral("Gestor Local"), QStringLiteral("gestor"), 2},
        {QStringLiteral("Vigilante Noturno"), QStringLiteral("noite"), 1},
        {QStringLiteral("Estagiário"), QStringLiteral("estagio"), 0},
    };
}

QString DemoNames::mailbox(const QString &name)
{
    // "Ana Ferreira" -> "ana.ferreira", accents dropped.
    QString out;
    // NFD decomposition splits each accented letter into its base letter and a combining mark. The
    // mark is neither a letter nor a number, so only the ASCII base survives: "João Conceição" ->
    // "joao.conceicao".
    for (const QChar c : name.normalized(QString::NormalizationForm_D).toLower()) {
        // Non-ASCII letters that do not decompose are dropped whole, as are hyphens and other
        // punctuation; each whitespace character becomes one dot, so two spaces give two dots.
        if (c.isLetterOrNumber() && c.unicode() < 128)
            out += c;
        else if (c.isSpace())
            out += QLatin1Char('.');
    }
    return out;
}
