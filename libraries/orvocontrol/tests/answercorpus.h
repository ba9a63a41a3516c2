/*
 * Turns a text file of named byte strings into one flat list for tests. A bracketed line sets the
 * section that the answers after it carry, and blank lines and lines starting with # are skipped.
 * A file that cannot be opened ends the program through qFatal, so callers get no error value.
 * Filtering by section copies the matches in file order.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>

// The answers of fixtures/answers.txt: sections of named answers in hexadecimal.
struct Answer
{
    QString section;
    QString name;
    QByteArray bytes;

    // An answer that the parsers must refuse.
    bool isBad() const { return name.startsWith(QLatin1String("bad-")); }
};

inline QVector<Answer> readAnswers(const QString &path)
{
    QFile file{path};
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("Cannot read %s", qPrintable(path));

    QVector<Answer> answers;
    QString section;
    while (!file.atEnd()) {
        const auto line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        // The first space ends the name: "ok-1 0A0B" gives "ok-1" and the two bytes 0A 0B.
        const auto split = line.indexOf(QLatin1Char(' '));
        answers.append({section, line.left(split), QByteArray::fromHex(line.mid(split + 1).toLatin1())});
    }
    return answers;
}

inline QVector<Answer> answersOf(const QVector<Answer> &answers, const QString &section)
{
    QVector<Answer> result;
    for (const auto &answer : answers) {
        if (answer.section == section)
            result.append(answer);
    }
    return result;
}
