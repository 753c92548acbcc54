/*
 * Fills an empty database with demonstration installations, groups, users, states, points, rounds
 * and a history of readings, drawing from a generator seeded by the options. generate checks that
 * no installation exists, writes the whole configuration in one transaction, and then adds
 * readings day by day, committing every batchSize rows and reporting progress. configure keeps the
 * ids it creates for each installation in m_sites, and walk and write draw on them. The parallel
 * lists of a site hold each named state's row id and mail flag at that state's position in
 * DemoNames::states().
 */
#include "demo/DemoData.h"

#include "core/db/BatchInsert.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/SqlRunner.h"
#include "core/util/Clock.h"
#include "demo/DemoNames.h"
#include "demo/DemoPhoto.h"

#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <algorithm>
#include <cmath>

namespace
{

// Each installation gets this many state rows: the named ones first, then reserve ones.
constexpr int StatesPerSite = 30;
constexpr int TipoRonda = 1;

// A null that still carries the text type, used when a reading has no remark.
QVariant nullText()
{
    return QVariant(QMetaType(QMetaType::QString));
}
// The same for the photo column, used when a reading has no photo.
QVariant nullBytes()
{
    return QVariant(QMetaType(QMetaType::QByteArray));
}

} // namespace

DemoData::DemoData(Connection &connection, const DemoDataOptions &options)
    : m_connection(connection), m_options(options),
      m_random(std::make_unique<QRandomGenerator>(options.seed)),
      m_photo(std::make_unique<DemoPhoto>(options.seed))
{
    // With at least two installations there is always one grouped installation and one left
    // outside every group.
    m_options.installations = qMax(2, m_options.installations);
    m_options.days = qMax(1, m_options.days);
    m_options.batchSize = qMax(1, m_options.batchSize);
}

DemoData::~DemoData() = default;

// A begin or commit that the database refuses is reported through m_connection.fail.
void DemoData::begin()
{
    QSqlDatabase db = m_connection.database();
    if (!db.transaction())
        m_connection.fail(db.lastError());
}

void DemoData::commit()
{
    QSqlDatabase db = m_connection.database();
    if (!db.commit())
        m_connection.fail(db.lastError());
}

DemoData::Summary DemoData::generate()
{
    m_connection.ensureOpen();
    {
        // The count is read before any transaction is opened.
        QSqlQuery q = SqlRunner::run(m_connection, QStringLiteral("SELECT COUNT(*) FROM Instalacao"), {});
        if (q.next() && q.value(0).toInt() > 0)
            m_connection.fail(QStringLiteral("A base de dados já tem instalações: os dados de demonstração "
                                             "só enchem uma base de dados vazia."));
    }
    // One now serves the whole run: user dates, the reading cut-off and the mail delay are all
    // measured against it.
    m_now = Clock::now();
    m_summary = {};
    m_sites.clear();
    // The configuration is committed as a whole before readings start. A DbError while adding
    // readings rolls back only the batch still open; batches already committed stay.
    try {
        begin();
        configure();
        commit();
        addReadings();
    } catch (const DbError &) {
        m_connection.database().rollback();
        throw;
    }
    return m_summary;
}

void DemoData::configure()
{
    const int n = m_options.installations;
    // Five or more installations get a second group.
    const bool second = n >= 5;
    QList<int> groups;
    BatchInsert groupRows(m_connection, QStringLiteral("Grupo"), {QStringLiteral("NomeGrupo")}, true);
    for (int g = 0; g < (second ? 2 : 1); ++g)
        groups << groupRows.add({DemoNames::group(g)}).toInt();
    m_summary.groups = int(groups.size());

    BatchInsert installationRows(m_connection, QStringLiteral("Instalacao"),
                                 {QStringLiteral("NomeInstalacao")}, true);
    BatchInsert grpInst(m_connection, QStringLiteral("GrpInst"),
                        {QStringLiteral("ApGrp"), QStringLiteral("ApInst")});
    BatchInsert estado(m_connection, QStringLiteral("RondasEstado"),
                       {QStringLiteral("ApIdInstalacao"), QStringLiteral("Activo"), QStringLiteral("Avisos"),
                        QStringLiteral("EnvioEMail"), QStringLiteral("EmailDeAviso")},
                       true);
    BatchInsert ponto(
        m_connection, QStringLiteral("RondasPonto"),
        {QStringLiteral("ApIdInstalacao"), QStringLiteral("Activo"), QStringLiteral("DescLocal")}, true);
    BatchInsert nome(m_connection, QStringLiteral("RondaNome"),
                     {QStringLiteral("ApIdInstalacao"), QStringLiteral("Tempo"), QStringLiteral("NomeId")},
                     true);
    BatchInsert valid(m_connection, QStringLiteral("RondaPntValid"),
                      {QStringLiteral("ApIdInstalacao"), QStringLiteral("IdPos"), QStringLiteral("ApNomeId"),
                       QStringLiteral("ApPntRonda")});

    for (int i = 0; i < n; ++i) {
        Site site;
        site.id = installationRows.add({DemoNames::installation(i)}).toInt();
        // The last installation belongs to no group; with five or more, the one before it is the
        // second group's.
        const int groupIndex = i == n - 1 ? -1 : (second && i == n - 2 ? 1 : 0);
        if (groupIndex >= 0)
            grpInst.add({groups.at(groupIndex), site.id});
        // The installation outside every group uses the first group's mail domain.
        site.domainGroup = qMax(0, groupIndex);

        // States: a dozen named, active and with their warning address; the rest in reserve.
        const QList<DemoNames::State> &named = DemoNames::states();
        for (int s = 0; s < StatesPerSite; ++s) {
            if (s < named.size()) {
                const DemoNames::State &st = named.at(s);
                const QString address = st.address + QLatin1Char('@') + DemoNames::domain(site.domainGroup);
                // problemStates and stateMails grow in step with the named states, so position s
                // in each matches DemoNames::states().at(s); write relies on this.
                site.problemStates << estado.add({site.id, 1, st.text, st.mail ? 1 : 0, address}).toInt();
                site.stateMails << st.mail;
            } else {
                estado.add({site.id, 0, QStringLiteral("Reserva"), 0, QStringLiteral("")});
            }
        }

        // Points: the first ones in use, the last two switched off (kept for their history).
        const QStringList names = DemoNames::points(i, 12 + i % 3);
        QList<int> active;
        for (int p = 0; p < names.size(); ++p) {
            const bool on = p < names.size() - 2;
            const int id = ponto.add({site.id, on ? 1 : 0, names.at(p)}).toInt();
            if (on)
                active << id;
        }

        // Rounds: the first half of the points, the second half, and all of them. Points join in
        // walking order; the last one added to the full round has no position yet.
        const QStringList roundNames = DemoNames::rounds();
        // Example with 10 active points: halfway is 5, so the rounds hold points 1–5, points 6–10,
        // and all ten.
        const int halfway = int(active.size()) / 2;
        const QList<QList<int>> members{active.mid(0, halfway), active.mid(halfway), active};
        // There is one round time per round name, so there can be at most three names.
        const int minutes[] = {20, 30, 60};
        for (int r = 0; r < roundNames.size(); ++r) {
            Round round;
            round.minutes = minutes[r];
            round.points = members.at(r);
            round.id = nome.add({site.id, round.minutes, roundNames.at(r)}).toInt();
            for (int k = 0; k < round.points.size(); ++k) {
                // Position 0 marks the unplaced point; the others are numbered from 1 in walking
                // order.
                const bool justAdded = r == 2 && k == round.points.size() - 1;
                valid.add({site.id, justAdded ? 0 : k + 1, round.id, round.points.at(k)});
            }
            site.rounds << round;
        }
        m_sites << site;
    }
    m_summary.installations = n;
    // The last installation is the one outside every group.
    addUsers(groups, m_sites.last().id);
}

void DemoData::addUsers(const QList<int> &groups, int outsider)
{
    BatchInsert utilizador(m_connection, QStringLiteral("Utilizadores"),
                           {QStringLiteral("NomeUtilizador"), QStringLiteral("DataEntrada"),
                            QStringLiteral("Password"), QStringLiteral("EMail")},
                           true);
    BatchInsert utilizGrp(m_connection, QStringLiteral("UtilizGrp"),
                          {QStringLiteral("ApUtiliz"), QStringLiteral("ApGrp"), QStringLiteral("Estado")});
    BatchInsert utilizInst(m_connection, QStringLiteral("UtilizInst"),
                           {QStringLiteral("ApUtiliz"), QStringLiteral("ApInst"), QStringLiteral("Estado")});
    auto addUser = [&](const DemoNames::User &u, int domainGroup) {
        // Created some weeks ago at office hours, or last seen at a login since.
        const QDateTime seen(m_now.date().addDays(-m_random->bounded(1, 60)),
                             QTime(8 + m_random->bounded(10), m_random->bounded(60), m_random->bounded(60)));
        const QString mail = DemoNames::mailbox(u.name) + QLatin1Char('@') + DemoNames::domain(domainGroup);
        ++m_summary.users;
        return utilizador.add({u.name, seen, u.password, mail}).toInt();
    };

    int carlos = 0;
    for (int g = 0; g < groups.size(); ++g) {
        for (const DemoNames::User &u : DemoNames::groupUsers(g)) {
            const int id = addUser(u, g);
            utilizGrp.add({id, groups.at(g), u.profile});
            // A named user of the first group, kept so that it can be made administrator of the
            // outside installation.
            if (g == 0 && u.name == QLatin1String("Carlos Mendes"))
                carlos = id;
        }
    }
    // The installation outside any group has its own users, one of each profile, and a user of
    // group 1 who is its administrator while only in service in the group.
    for (const DemoNames::User &u : DemoNames::installationUsers())
        utilizInst.add({addUser(u, 0), outsider, u.profile});
    if (carlos)
        utilizInst.add({carlos, outsider, 2});
    // And the main group's first installation has a local chief of its own.
    utilizInst.add(
        {addUser({QStringLiteral("Chefe de Posto"), QStringLiteral("posto"), 2}, 0), m_sites.first().id, 2});
}

int DemoData::readingsPerDay() const
{
    // Without a total, the per-day option is used as it stands.
    if (m_options.totalReadings <= 0)
        return qMax(1, m_options.readingsPerDay);
    // Example: 100000 readings over 4 installations and 50 days is 500 a day each; with
    // missedShare 0.1 it plans 500 / 0.9 ≈ 556 points, so about 500 are written.
    const double perDay =
        double(m_options.totalReadings) / (double(m_options.installations) * m_options.days);
    return qMax(1, int(std::lround(perDay / (1.0 - m_options.missedShare))));
}

void DemoData::walk(QList<Reading> &out, int site, int round, const QDateTime &start)
{
    const Round &r = m_sites.at(site).rounds.at(round);
    // The points in order, at a pace that mostly keeps within the round's time.
    const qint64 pace = qint64(r.minutes) * 60000 / qMax(1, int(r.points.size()));
    QDateTime at = start;
    for (const int point : r.points) {
        // A missed point leaves no reading, but the walk's clock still moves on.
        if (m_random->generateDouble() >= m_options.missedShare)
            out << Reading{at, site, round, point};
        at = at.addMSecs(pace / 2 + qint64(m_random->bounded(int(pace))) + m_random->bounded(1000));
    }
}

void DemoData::addReadings()
{
    const int perDay = readingsPerDay();
    const QDate today = m_now.date();
    const QDate first = today.addDays(1 - m_options.days);
    // This is only an estimate for progress: it uses the rounded per-day figure and leaves out
    // readings cut off after now.
    const qint64 expected =
        qint64(perDay * (1.0 - m_options.missedShare)) * m_options.installations * m_options.days;

    BatchInsert insert(m_connection, QStringLiteral("RondasHistorial"),
                       {QStringLiteral("ApIdInstalacao"), QStringLiteral("TipoRonda"),
                        QStringLiteral("IdRondaPonto"), QStringLiteral("ApRondaNome"),
                        QStringLiteral("DataPontoLido"), QStringLiteral("CodigoErro"),
                        QStringLiteral("FotoCtrl"), QStringLiteral("Obs"), QStringLiteral("Email")});
    qint64 inBatch = 0;
    begin();
    for (QDate day = first; day <= today; day = day.addDays(1)) {
        QList<Reading> readings;
        for (int s = 0; s < m_sites.size(); ++s) {
            const QList<Round> &rounds = m_sites.at(s).rounds;
            // The mean number of points per round at this installation.
            double average = 0;
            for (const Round &r : rounds)
                average += double(r.points.size()) / double(rounds.size());
            // Walks spread over the day, each a little late or early, rounds taking turns.
            const int walks = qMax(1, int(std::lround(perDay / average)));
            const qint64 interval = 86400000LL / walks;
            // The first walk starts within the first interval or the first hour, whichever is
            // shorter.
            const qint64 offset = m_random->bounded(int(qMin<qint64>(interval, 3600000)));
            for (int w = 0; w < walks; ++w) {
                const qint64 slack = qMin<qint64>(interval / 4, 600000);
                const qint64 startMs =
                    offset + w * interval + (slack > 0 ? m_random->bounded(int(slack)) : 0);
                // Each walk takes the next round in turn, and the turn is shifted by the
                // installation's index.
                walk(readings, s, (w + s) % int(rounds.size()),
                     QDateTime(day, QTime(0, 0)).addMSecs(startMs));
            }
        }
        if (day == today.addDays(-1)) {
            // A round that passes midnight exactly: the two boundaries of a day to the millisecond.
            const Round &r = m_sites.first().rounds.last();
            // Both readings go to the first installation's last round, which needs at least two
            // points. 23:59:59.500 lies before DayBounds::after of the day's end, the next
            // midnight, so it counts on that day, and the midnight reading counts on today.
            readings << Reading{QDateTime(day, QTime(23, 59, 59, 500)), 0,
                                int(m_sites.first().rounds.size()) - 1, r.points.at(0), true};
            readings << Reading{QDateTime(today, QTime(0, 0)), 0, int(m_sites.first().rounds.size()) - 1,
                                r.points.at(1), true};
        }
        // The sort is stable, so readings at the same moment keep the order in which they were
        // made.
        std::stable_sort(readings.begin(), readings.end(),
                         [](const Reading &a, const Reading &b) { return a.moment < b.moment; });
        for (const Reading &reading : readings) {
            // The list is sorted, so the first reading later than now ends it.
            if (reading.moment > m_now)
                break;
            write(insert, reading);
            // After every batchSize readings the transaction is committed and a new one begun; the
            // total reported is never below the count written so far.
            if (++inBatch >= m_options.batchSize) {
                commit();
                if (m_progress)
                    m_progress(m_summary.readings, qMax(expected, m_summary.readings));
                begin();
                inBatch = 0;
            }
        }
    }
    // Commits the last batch, which may be partial, and reports completion with equal counts.
    commit();
    if (m_progress)
        m_progress(m_summary.readings, m_summary.readings);
}

void DemoData::write(BatchInsert &insert, const Reading &reading)
{
    const Site &site = m_sites.at(reading.site);
    int code = 0;
    int mailed = 0;
    QVariant remark = nullText();
    // Boundary readings never get a problem or a photo, though they can still get a routine
    // remark.
    if (!reading.boundary && m_random->generateDouble() < m_options.problemShare) {
        // This index picks the matching entries of problemStates, DemoNames::states() and
        // stateMails.
        const int state = m_random->bounded(int(site.problemStates.size()));
        code = site.problemStates.at(state);
        const QStringList &remarks = DemoNames::states().at(state).remarks;
        remark = remarks.at(m_random->bounded(int(remarks.size())));
        // Warnings are sent a few minutes after the reading by the collecting side.
        mailed = site.stateMails.at(state) && reading.moment.secsTo(m_now) > 600 ? 1 : 0;
    } else if (m_random->generateDouble() < 0.04) {
        const QStringList &remarks = DemoNames::routineRemarks();
        remark = remarks.at(m_random->bounded(int(remarks.size())));
    }
    QVariant photo = nullBytes();
    if (!reading.boundary && m_random->generateDouble() < m_options.photoShare) {
        // Each photo draws from the same generator, so it shifts every later random choice.
        photo = m_photo->jpeg(reading.moment, *m_random);
        ++m_summary.photos;
    }
    const Round &round = site.rounds.at(reading.round);
    // The values follow the column order given to the insert in addReadings.
    insert.add({site.id, TipoRonda, reading.point, round.id, reading.moment, code, photo, remark, mailed});
    ++m_summary.readings;
}
