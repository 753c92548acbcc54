#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Lets tests answer the program's modal dialogs in advance. While answering is on, a dialog
// that would wait for the user records what it shows and returns at once: a yes/no dialog with
// the next queued answer (no, when none is queued), a message with its only button, a save-file
// dialog with the next queued file name (dismissed, when none is queued or the name is empty).
class DialogSeam
{
public:
    enum class Answer { Yes, No };
    struct Shown {
        QString dialog; // the dialog's objectName or class name
        QString text;
    };

    static void setAnswering(bool on);
    static bool answering();
    static void queueAnswer(Answer answer);
    static void clear();

    // Called by the dialogs: nullopt when answering is off (the dialog waits for the user).
    static std::optional<Answer> answerQuestion(const QString &dialog, const QString &text);
    static bool answerMessage(const QString &dialog, const QString &text);

    static const QList<Shown> &shown();
    static QStringList texts(const QString &dialog);
};
