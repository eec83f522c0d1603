// dbfdump: prints a dBase table's header, fields and rows as UTF-8 text.
//   dbfdump [--no-rows] FILE.dbf [...]
// What is wrong with a damaged table that could still be read goes to standard error as
// "dbfdump: warning: ..." lines after its dump; the exit code stays 0 for it.

#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/dbf/DbfTable.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

// Writes the bytes by length rather than as a C string, so a zero character inside a value does
// not cut the line short.
void out(const QString& line)
{
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

// Upper-cases and pads the digits before the prefix is joined, so the "x" stays small: 3 gives
// "0x03", 245 gives "0xF5".
QString hexByte(std::uint8_t b)
{
    return QStringLiteral("0x") + QString::number(b, 16).toUpper().rightJustified(2, u'0');
}

// Turns one cell into text by its field's type. A null value gives an empty cell, and numbers keep
// the field's declared decimals: 12.5 with two decimals prints as "12.50".
QString shown(const vz::dbf::FieldDef& f, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    switch (f.type) {
    case 'N':
    case 'F':
        return QString::number(v.toDouble(), 'f', f.decimals);
    case 'D':
        return v.toDate().toString(Qt::ISODate);
    case 'L':
        return v.toBool() ? QStringLiteral("T") : QStringLiteral("F");
    default: {
        // One row per line: line breaks inside memos are shown escaped.
        QString s = v.toString();
        // Backslashes are doubled first. Done last, that step would also double the ones just
        // added for the line breaks, and a real break could not be told from a typed "\n".
        s.replace(u'\\', QStringLiteral("\\\\")).replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
        return s;
    }
    }
}

void warn(const QStringList& problems)
{
    // stdout is buffered and stderr is not; without the flush the warnings could come out ahead of
    // the dump they belong to.
    std::fflush(stdout);
    for (const QString& p : problems)
        std::fprintf(stderr, "dbfdump: warning: %s\n", p.toUtf8().constData());
}

void dump(const QString& file, bool rows)
{
    // An exception here leaves before the first line is printed, so main reports the file with no
    // partial dump.
    const vz::dbf::Table t = vz::dbf::Table::open(vz::files::toPath(file));
    out(QStringLiteral("File: %1").arg(file));
    out(QStringLiteral("Version: %1").arg(hexByte(t.version())));
    out(QStringLiteral("Last update: %1")
            .arg(t.lastUpdate().isValid() ? t.lastUpdate().toString(Qt::ISODate) : QStringLiteral("-")));
    out(QStringLiteral("Records: %1").arg(t.recordCount()));
    out(QStringLiteral("Header length: %1").arg(t.headerLength()));
    out(QStringLiteral("Record length: %1").arg(t.recordLength()));
    out(QStringLiteral("Language byte: %1 (%2)").arg(hexByte(t.languageByte())).arg(t.languageByte()));
    out(QStringLiteral("Fields: %1").arg(t.fields().size()));
    for (const vz::dbf::FieldDef& f : t.fields())
        out(QStringLiteral("  %1 %2 %3 %4")
                .arg(f.name, -10)
                .arg(QChar::fromLatin1(f.type))
                .arg(f.width, 3)
                .arg(f.decimals, 2));
    if (!rows) {
        warn(t.problems());
        return;
    }
    out(QStringLiteral("Rows:"));
    for (int r = 0; r < t.recordCount(); ++r) {
        // Values are matched to fields by position, so each index in the row must also be valid in
        // fields().
        const QVariantList values = t.record(r);
        QStringList cells;
        for (int i = 0; i < values.size(); ++i)
            cells.append(shown(t.fields()[i], values[i]));
        // The cells go in last because each arg() call fills the lowest marker left: a "%3" inside
        // a cell would otherwise be replaced by a later call. Record 0, if deleted, prints as "*1:
        // ...".
        out(QStringLiteral("%1%2: %3")
                .arg(t.isDeleted(r) ? QStringLiteral("*") : QString())
                .arg(r + 1)
                .arg(cells.join(QStringLiteral(" | "))));
    }
    warn(t.problems());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // removeAll returns how many it removed, so the option may stand anywhere or be repeated, and
    // rows are shown only when that count is zero.
    const bool rows = !args.removeAll(QStringLiteral("--no-rows"));
    if (args.isEmpty()) {
        std::fputs("usage: dbfdump [--no-rows] FILE.dbf [...]\n", stderr);
        return 2;
    }
    int rc = 0;
    for (int i = 0; i < args.size(); ++i) {
        if (i > 0)
            out(QString());
        // Caught per file, so one that fails does not stop the rest; rc then stays 1 to the end,
        // while 2 is kept for wrong usage.
        try {
            dump(args[i], rows);
        } catch (const vz::PlatformError& e) {
            std::fflush(stdout);
            std::fprintf(stderr, "dbfdump: %s\n", e.message().toUtf8().constData());
            rc = 1;
        }
    }
    return rc;
}
