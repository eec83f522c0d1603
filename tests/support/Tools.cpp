#include "support/Tools.h"

#include "platform/Settings.h"

#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace vz::support {

ProcessResult run(const QString& program, const QStringList& args, const QByteArray& input, int timeoutMs)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return {-1, {}, program + u" did not start"_s, {}};
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    ProcessResult r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.err = program + u" did not finish"_s;
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.outBytes = p.readAllStandardOutput();
    r.out = QString::fromUtf8(r.outBytes);
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

ProcessResult python(const QString& script, const QStringList& args)
{
    return run(u"/usr/bin/python3"_s, QStringList{u"-c"_s, script} + args);
}

QJsonArray dbfreadRows(const QString& dbfFile, DbfValues values)
{
    static const QString text = uR"py(
import json, sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp866', char_decode_errors='strict', ignorecase=True)
print(json.dumps([{k: (None if v is None else str(v)) for k, v in r.items()} for r in t]))
)py"_s;
    static const QString asRead = uR"py(
import json, sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp866', char_decode_errors='strict', ignorecase=True)
print(json.dumps([{k: (str(v) if v is not None and not isinstance(v, (int, float, str)) else v)
                   for k, v in r.items()} for r in t]))
)py"_s;
    const ProcessResult r = python(values == DbfValues::Text ? text : asRead, {dbfFile});
    if (r.exitCode != 0) {
        ADD_FAILURE() << "dbfread failed on " << dbfFile.toStdString() << ": " << r.err.toStdString();
        return {};
    }
    return QJsonDocument::fromJson(r.outBytes).array();
}

QStringList dbfreadFields(const QString& dbfFile)
{
    const ProcessResult r = python(uR"py(
import sys, dbfread
print(' '.join(dbfread.DBF(sys.argv[1], encoding='cp866', ignorecase=True).field_names))
)py"_s, {dbfFile});
    if (r.exitCode != 0)
        ADD_FAILURE() << "dbfread failed on " << dbfFile.toStdString() << ": " << r.err.toStdString();
    return r.out.trimmed().split(u' ', Qt::SkipEmptyParts);
}

ProcessResult xmllint(const QString& file)
{
    return run(u"xmllint"_s, {u"--noout"_s, u"--nonet"_s, file});
}

ProcessResult sqlcipher(const QString& file, const QString& password, const QString& script)
{
    QString key = password;
    key.replace(u'\'', u"''"_s);
    return run(u"sqlcipher"_s, {file}, (u"PRAGMA key = '"_s + key + u"';\n"_s + script + u"\n"_s).toUtf8());
}

QStringList sqlcipherLines(const QString& file, const QString& script)
{
    const ProcessResult r = sqlcipher(file, settings::databasePassword(), script);
    return (r.out + r.err).split(u'\n', Qt::SkipEmptyParts);
}

::testing::AssertionResult convertWithLibreOffice(const QString& profileParent, const QString& target,
                                                  const QString& outDir, const QStringList& files)
{
    const QStringList args = {u"--headless"_s, u"-env:UserInstallation=file://%1/lo-profile"_s.arg(profileParent),
                              u"--convert-to"_s, target, u"--outdir"_s, outDir};
    const ProcessResult r = run(u"soffice"_s, args + files, {}, 180000);
    if (r.exitCode != 0)
        return ::testing::AssertionFailure() << "LibreOffice: " << r.err.toStdString();
    return ::testing::AssertionSuccess();
}

QString popplerOutput(const QString& tool, const QStringList& args)
{
    const ProcessResult r = run(tool, args);
    if (r.exitCode != 0) {
        ADD_FAILURE() << tool.toStdString() << " failed: " << r.err.toStdString();
        return {};
    }
    return r.out;
}

QString pdfText(const QString& pdfFile)
{
    return popplerOutput(u"pdftotext"_s, {u"-layout"_s, pdfFile, u"-"_s});
}

QStringList wordsBeyondPage(const QString& pdfFile)
{
    const QString boxes = popplerOutput(u"pdftotext"_s, {u"-bbox"_s, pdfFile, u"-"_s});
    static const QRegularExpression page(u"<page width=\"([\\d.]+)\""_s);
    static const QRegularExpression word(u"<word xMin=\"[\\d.]+\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)</word>"_s);
    QStringList beyond;
    double width = 0;
    for (const QString& line : boxes.split(u'\n')) {
        if (const auto p = page.match(line); p.hasMatch())
            width = p.captured(1).toDouble();
        else if (const auto w = word.match(line); w.hasMatch() && w.captured(1).toDouble() > width)
            beyond << w.captured(2);
    }
    return beyond;
}

} // namespace vz::support
