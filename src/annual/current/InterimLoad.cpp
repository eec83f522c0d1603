#include "annual/current/InterimLoad.h"

#include "framework/DataModule.h"
#include "framework/MessageBoxes.h"
#include "framework/XmlTables.h"
#include "platform/Error.h"
#include "platform/FileLookup.h"
#include "platform/Settings.h"
#include "platform/xml/XmlDocument.h"

using namespace Qt::StringLiterals;

namespace vz {

namespace {

const InterimTable kTables[] = {
    {"KORP_SEC", "adodsKorp_sec"}, {"LICENCE", "adodsLicence"}, {"PERSON_P", "adodsPerson_p"},
    {"PAPERY_A", "adodsPapery_a"}, {"OBLIG", "adodsOblig"},     {"PAPER_DR", "adodsPaper_dr"},
    {"POHID_CP", "adodsPohidcp"},  {"DEAL_BC", "adodsDeal_bc"}, {"DEAL_WI", "adodsDeal_wi"},
};

const QString LoadFault = u"Помилка при завантаженні файлу: "_s;

data::DataSet& dataSetOf(ReportDataModule& module, const InterimTable& t)
{
    data::DataSet* ds = module.ds(QString::fromLatin1(t.dataSet));
    if (!ds)
        throw PlatformError(u"Немає набору даних "_s + QString::fromLatin1(t.dataSet));
    return *ds;
}

} // namespace

std::span<const InterimTable> InterimTables()
{
    return kTables;
}

QStringList LoadFromInterimXml(tBaseForm& form, const QString& file, ReportDataModule& module, ErrorSink& errors)
{
    xml::Document doc;
    try {
        doc = xml::Document::load(files::toPath(file));
    } catch (const std::exception& e) {
        errors.report(QString(), LoadFault + msg::errorText(e));
        return {};
    }
    if (const std::optional<QString> refusal =
            ReportXmlRefusal(doc.documentElement(), settings::regulatorNamespace(), form.Edrpou)) {
        errors.report(QString(), *refusal);
        return {};
    }
    // Every table is read into a scratch copy first, so a value one refuses changes none of them.
    try {
        ErrorSink scratchErrors;
        for (const InterimTable& t : kTables) {
            data::DataSet& ds = dataSetOf(module, t);
            data::DataSet scratch(u"adodsTryTable"_s);
            scratch.setConnection(ds.connection());
            scratch.setCommandText(ds.commandText());
            scratch.open();
            ReadTableFromQuarterXML(form, doc, QString::fromLatin1(t.code), true, scratch, scratchErrors);
        }
    } catch (const std::exception& e) {
        errors.report(QString(), LoadFault + msg::errorText(e));
        return {};
    }
    QStringList loaded;
    for (const InterimTable& t : kTables) {
        data::DataSet& ds = dataSetOf(module, t);
        if (!ds.isActive())
            ds.open();
        if (ReadTableFromQuarterXML(form, doc, QString::fromLatin1(t.code), true, ds, errors))
            loaded << QString::fromLatin1(t.code);
    }
    return loaded;
}

} // namespace vz
