#pragma once

#include "demo/DemoDataOptions.h"

#include <QDateTime>
#include <QList>
#include <QVariant>
#include <functional>
#include <memory>

class BatchInsert;
class Connection;
class DemoPhoto;
class QRandomGenerator;

// Fills an empty database (tables created) with demo data on any backend. Group 1, the first group,
// is the main one: it holds every installation but the last, which belongs to no group, and, with
// five installations or more, the one before it, which forms a second group. Every installation has its
// points (some switched off), its 30 states (a dozen named and active), its rounds, and its
// readings over the last days up to Clock::now(), walked at plausible times, with missed
// points, problems, remarks and photos, and a few walks hurried from tag to tag in seconds
// (fast steps); one installation's round passes midnight exactly at
// 23:59:59.500 and 00:00:00.000 between yesterday and today (with two days or more). Group 1 is
// the first group inserted: on a database that never held groups its key is 1.
class DemoData
{
public:
    struct Summary {
        int groups = 0;
        int installations = 0;
        int users = 0;
        qint64 readings = 0;
        qint64 photos = 0;
    };
    using Progress = std::function<void(qint64 done, qint64 expected)>;

    DemoData(Connection &connection, const DemoDataOptions &options);
    ~DemoData();

    // Called after each batch of readings is committed.
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // Throws DbError when the database already holds installations, or on any database error
    // (the batch under way is rolled back).
    Summary generate();

private:
    struct Round {
        int id = 0;
        int minutes = 0;
        QList<int> points;
    };
    struct Site {
        int id = 0;
        int domainGroup = 0;
        QList<int> problemStates; // the active named states, the codes a problem reading carries
        QList<bool> stateMails;
        QList<Round> rounds;
    };
    struct Reading {
        QDateTime moment;
        int site;
        int round;
        int point;
        bool boundary = false; // one of the two readings at midnight's edges: in order, no photo
    };

    void configure();
    void addUsers(const QList<int> &groups, int outsider);
    void addReadings();
    void walk(QList<Reading> &out, int site, int round, const QDateTime &start);
    void write(BatchInsert &insert, const Reading &reading);
    int readingsPerDay() const;
    void begin();
    void commit();

    Connection &m_connection;
    DemoDataOptions m_options;
    std::unique_ptr<QRandomGenerator> m_random;
    // Which walks are hurried, drawn apart so that the other choices stay as they were.
    std::unique_ptr<QRandomGenerator> m_hurry;
    std::unique_ptr<DemoPhoto> m_photo;
    QDateTime m_now;
    QList<Site> m_sites;
    Summary m_summary;
    Progress m_progress;
};
