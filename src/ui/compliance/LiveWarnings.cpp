/*
 * Runs the periodic live check. The timer calls check, which runs look inside a catch, so one
 * failed database read costs only one tick. The first look after start primes the live computation
 * instead of checking it, so no installation is reported changed then. Every look adds the current
 * warnings to the store and notifies the desktop once for each batch of new ones. Later looks also
 * broadcast the installations that received readings.
 */
#include "ui/compliance/LiveWarnings.h"

#include "core/compliance/LiveCompliance.h"
#include "core/compliance/WarningStore.h"
#include "core/db/Connection.h"
#include "core/util/Clock.h"
#include "ui/compliance/DesktopNotifier.h"
#include "ui/compliance/LiveReadings.h"

LiveWarnings::LiveWarnings(Connection *connection, WarningStore &store, const RunRule &rule,
                           int intervalSeconds, QObject *parent)
    : QObject(parent), m_connection(connection), m_store(store), m_rule(rule)
{
    m_timer.setObjectName(QStringLiteral("TimerAvisos"));
    m_timer.setInterval(intervalSeconds * 1000);
    connect(&m_timer, &QTimer::timeout, this, &LiveWarnings::check);
}

LiveWarnings::~LiveWarnings() = default;

void LiveWarnings::start(const QHash<int, QString> &installations)
{
    // Each start replaces the live computation and resets m_started, so the next look primes the
    // new scope instead of comparing it with the old one.
    m_live = std::make_unique<LiveCompliance>(*m_connection, installations, m_rule);
    m_started = false;
    // Warnings dated more than seven days back are forgotten on each start, before the first look.
    m_store.forgetBefore(Clock::now().addDays(-7));
    check();
    m_timer.start();
}

void LiveWarnings::check()
{
    if (!m_live || !m_connection->isOpen())
        return;
    try {
        look();
    } catch (const std::exception &) {
        // The connection's error handler has shown the failure and runs its retry cycle; the
        // next tick looks again from the same key.
    }
}

void LiveWarnings::look()
{
    const QDateTime now = Clock::now();
    QSet<int> changed;
    if (!m_started) {
        m_live->start(now);
        m_started = true;
    } else {
        changed = m_live->check(now);
    }
    const QList<Warning> news = m_store.addAll(m_live->warnings(now));
    const int added = int(news.size());
    if (added > 0) {
        const QString &last = news.last().text;
        DesktopNotifier::notify(
            QStringLiteral("Rondas"),
            added == 1 ? last : QStringLiteral("%1 avisos novos; o último: %2").arg(added).arg(last));
        emit warningsAdded(added);
    }
    if (!changed.isEmpty())
        emit LiveReadings::instance().arrived(changed);
}
