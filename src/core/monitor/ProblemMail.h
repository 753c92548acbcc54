#pragma once

#include <QString>

// The e-mail about a reading's problem, prepared for the user to review and send in his mail
// composer: to the warning address of the reading's state, with the state's text as subject, the
// remark as body and the control photo attached.
struct ProblemMail {
    static constexpr const char *PlaceholderAddress = "destinatario@exemplo.pt";
    static constexpr const char *PhotoFileName = "FotoRondasEmail.jpg";

    QString recipient;
    QString subject;
    QString remark;     // as typed in the remark box
    QString attachment; // full path of the photo file, empty for none

    // address and subject from the problem table; the placeholders when they are empty.
    static ProblemMail make(const QString &address, const QString &subject, const QString &remark,
                            const QString &attachment);
    // The remark as HTML: escaped, each line feed a "<BR>", carriage returns dropped.
    static QString htmlText(const QString &remark);
    // The HTML body: the remark's paragraph.
    QString htmlBody() const;
    // The remark as plain text, line feeds kept, carriage returns dropped.
    QString plainBody() const;
};
