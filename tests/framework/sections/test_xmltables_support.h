#pragma once
// What the report XML table tests share: datasets on small tables of a temporary folder, a section
// whose field conversion a test sets, and the report document element.

#include "framework/sections/XmlTables.h"
#include "platform/FileLookup.h"
#include "platform/Settings.h"
#include "platform/data/Connection.h"
#include "platform/data/DataSet.h"
#include "platform/dbf/DbfTable.h"
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <utility>
#include <ostream>
#include <vector>

namespace vz::xmltest {

// A section with the key of a report; its field conversion is the base one unless a test sets it.
class Section final : public tBaseForm {
public:
    explicit Section(int quarter, const QString& edrpou = QStringLiteral("12345678"))
    {
        Edrpou = edrpou;
        ZvitGod = 2024;
        ZvitKv = quarter;
    }
    std::function<QString(const QString&, const QString&)> convert;
    QString ConvertFNToXml(const QString& TableName, const QString& FieldName) override
    {
        return convert ? convert(TableName, FieldName) : tBaseForm::ConvertFNToXml(TableName, FieldName);
    }
};

using Values = std::vector<std::pair<const char*, QVariant>>;

// Tables made in a temporary folder, each opened as a dataset of the given component name.
class Tables {
public:
    Tables()
    {
        EXPECT_TRUE(dir_.isValid());
        conn_.setFolder(folder());
        conn_.open();
    }
    files::Path folder() const { return files::toPath(dir_.path()); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    data::DataSet& make(const QString& component, const QString& file, const QList<dbf::FieldDef>& fields)
    {
        dbf::Table::create(folder() / files::toPath(file + QStringLiteral(".dbf")), fields);
        auto ds = std::make_unique<data::DataSet>(component);
        ds->setConnection(&conn_);
        ds->setCommandText(QStringLiteral("select * from ") + file);
        ds->open();
        sets_.push_back(std::move(ds));
        return *sets_.back();
    }
    // A dataset whose file is the component name without "adods".
    data::DataSet& make(const QString& component, const QList<dbf::FieldDef>& fields)
    {
        return make(component, component.mid(5), fields);
    }

private:
    QTemporaryDir dir_;
    data::DbfConnection conn_{QStringLiteral("adocTest")};
    std::vector<std::unique_ptr<data::DataSet>> sets_;
};

inline void addRow(data::DataSet& ds, const Values& values)
{
    ds.append();
    for (const auto& [name, v] : values)
        ds.setValue(QString::fromUtf8(name), v);
    ds.post();
}

// The report's document element with the namespaces a report declares.
inline xml::Document reportDocument(const QString& edrpou = QStringLiteral("12345678"))
{
    xml::Document doc = xml::Document::create(QStringLiteral("z:root"));
    xml::Element root = doc.documentElement();
    const QString ns = settings::regulatorNamespace();
    root.setAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    root.setAttribute(QStringLiteral("xsi:schemaLocation"), ns + QStringLiteral(" QwartEmEs.xsd"));
    root.setAttribute(QStringLiteral("xmlns:z"), ns);
    root.setAttribute(QStringLiteral("D_EDRPOU"), edrpou);
    return doc;
}

// "NAME=value;NAME=value" in the order written.
inline QString rowText(const xml::Element& row)
{
    QStringList parts;
    for (const QString& name : row.attributeNames())
        parts << name + u'=' + row.attributeValue(name);
    return parts.join(u';');
}

inline QStringList rowTexts(const xml::Element& element)
{
    QStringList rows;
    for (const xml::Element& row : element.children())
        rows << rowText(row);
    return rows;
}

// Lists compared as one UTF-8 text, one entry a line, so that failures print readably.
inline std::string lines(const QStringList& list)
{
    return list.join(u'\n').toStdString();
}

inline std::string rowLines(const xml::Element& element)
{
    return lines(rowTexts(element));
}

// Keeps the tests off the user's own settings, so the namespace is the program's default.
class PrivateSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settingsDir.isValid());
        settings::useFile(settingsDir.filePath(QStringLiteral("settings.ini")));
    }
    void TearDown() override { settings::useFile(QString()); }
    QTemporaryDir settingsDir;
};

// Sets NoRNOKPP for a scope.
class NoRnokppScope {
public:
    explicit NoRnokppScope(bool on) : before_(NoRNOKPP()) { NoRNOKPP() = on; }
    ~NoRnokppScope() { NoRNOKPP() = before_; }

private:
    bool before_;
};

} // namespace vz::xmltest
