#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QFileDevice;

// Writes a file so that a file of that name is replaced only by a complete new one: the bytes go
// beside it and are renamed over it at the end. An existing file is replaced only when its mode
// lets the user write it (root included: a file marked read-only stays as it is), and the new one
// keeps its mode and owner. A failure leaves an existing file as it was.
class FileReplace
{
public:
    // Raises AppError with the file's name and the reason.
    static void write(const QString &path, const QByteArray &bytes);
    // The same, for a caller that goes on without the file; the reason, if wanted, in *why.
    static bool tryWrite(const QString &path, const QByteArray &bytes, QString *why = nullptr);
    // The same with content too large to hold twice: `fill` writes it into the new file, open
    // and empty, and returns false on failure (what it throws leaves every file as it was).
    static void write(const QString &path, const std::function<bool(QFileDevice &)> &fill);
    static bool tryWrite(const QString &path, const std::function<bool(QFileDevice &)> &fill,
                         QString *why = nullptr);
};
