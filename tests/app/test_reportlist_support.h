#pragma once
// What the report-list tests share: a run whose main window has one issuer and report kind
// chosen, register rows written into the user's databases, and the list's widgets by name.

#include "app/Application.h"
#include "app/uMain.h"
#include "app/uMigration.h"
#include "app/uReportList.h"

#include "test_fixture.h"

#include "framework/files/Folders.h"

#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <memory>
#include <optional>

namespace vz::apptest {

inline const QString Issuer = QStringLiteral("12345678");

class ReportListTest : public AppTest {
protected:
    void TearDown() override
    {
        if (session && app::fReportList())
            app::fReportList()->hide();
        session.reset();
        AppTest::TearDown();
    }

    // The user's databases with the issuer, LastOpened pointing at it and `kind`; call before start().
    void prepare(int kind)
    {
        app::HandleDropIns();
        onReference([kind](sql::Database& db) {
            db.exec(QStringLiteral("insert into Emitent (em_edrpou, em_name, em_paper_type) values (?, ?, 0)"),
                    {Issuer, QStringLiteral("ПАТ Тест")});
            db.exec(QStringLiteral("delete from LastOpened"));
            db.exec(QStringLiteral("insert into LastOpened (em_edrpou, r_type) values (?, ?)"), {Issuer, kind});
        });
    }

    // The session with its main window shown, as program start leaves it.
    app::TfReportList& start(int kind)
    {
        prepare(kind);
        session = std::make_unique<app::ProgramSession>();
        session->main().show();
        QCoreApplication::processEvents();
        EXPECT_EQ(Selection::instance().edrpou, Issuer);
        EXPECT_EQ(Selection::instance().reportType, kind);
        return *app::fReportList();
    }

    // Shows the list without a modal loop: the showing fills it.
    void showList(app::TfReportList& list)
    {
        list.show();
        QCoreApplication::processEvents();
    }

    void quarterly(int year, int quarter, const QVariant& oType, const QString& path,
                   const QDateTime& saved = QDateTime(QDate(2024, 7, 15), QTime(10, 30, 5)))
    {
        onReference([&](sql::Database& db) {
            db.exec(QStringLiteral("insert into Report (r_edrpou, r_type, r_zvit_god, r_zvit_kv, r_o_type, "
                                   "r_update_datetime, r_path) values (?, 1, ?, ?, ?, ?, ?)"),
                    {Issuer, year, quarter, oType, saved, path});
        });
    }

    void annual(int year, const QString& path)
    {
        onReference([&](sql::Database& db) {
            db.exec(QStringLiteral("insert into Report (r_edrpou, r_type, r_zvit_god, r_update_datetime, r_path) "
                                   "values (?, 2, ?, ?, ?)"),
                    {Issuer, year, QDateTime(QDate(2024, 3, 1), QTime(9, 0, 0)), path});
        });
    }

    void osoblyvaKind(const QString& kd, const QString& nu, const QVariant& tabName)
    {
        onReference([&](sql::Database& db) {
            db.exec(QStringLiteral("insert into o_osoblyva (kd, nu, tab_name) values (?, ?, ?)"), {kd, nu, tabName});
        });
    }

    // A saved notice of that kind: its register row, its title row and one row of its table.
    void osoblyva(const QDate& datPod, const QString& kd, const QString& table, const QDateTime& saved)
    {
        onReference([&](sql::Database& db) {
            db.exec(QStringLiteral("insert into Report (r_edrpou, r_type, r_dat_pod, r_o_type, r_update_datetime) "
                                   "values (?, 0, ?, ?, ?)"),
                    {Issuer, datPod, kd, saved});
        });
        // The notice's own rows are stored with a time of day, as a date-time.
        const QDateTime at(datPod, QTime(0, 0));
        onOsoblyva([&](sql::Database& db) {
            db.exec(QStringLiteral("insert into titul_o (e_edrpou, dat_pod) values (?, ?)"), {Issuer, at});
            if (!table.isEmpty())
                db.exec(QStringLiteral("insert into ") + table + QStringLiteral(" (e_edrpou, dat_pod) values (?, ?)"),
                        {Issuer, at});
        });
    }

    void pie(int id, const QDate& datPod, const QVariant& brief, const QString& title)
    {
        onReference([&](sql::Database& db) {
            db.exec(QStringLiteral("insert into PIE (id, D_EDRPOU, SUB_BRIEF, SUB_TITLE) values (?, ?, ?, ?)"),
                    {id, Issuer, brief, title});
            db.exec(QStringLiteral("insert into Report (r_edrpou, r_type, r_dat_pod, r_update_datetime, ext_id) "
                                   "values (?, 3, ?, ?, ?)"),
                    {Issuer, datPod, QDateTime(QDate(2024, 5, 2), QTime(14, 0, 0)), id});
        });
    }

    // A special-information file of the issuer: its title row and the rows of `kind` (and, for
    // HOLDCH, `holders`), each row its attributes as written.
    static QString irregEm(const QDate& std, const QString& www, const QString& kind, const QStringList& rows,
                           const QStringList& holders = {})
    {
        QString text = QStringLiteral("<z:root xmlns:z=\"%1\" D_EDRPOU=\"%2\" STD=\"%3\">"
                                      "<z:DTSTITUL_O><z:row ADR_WWW=\"%4\"/></z:DTSTITUL_O><z:DTS%5>")
                           .arg(settings::schemaNamespace(QStringLiteral("IrregEm")), Issuer,
                                std.toString(QStringLiteral("yyyy-MM-dd")), www, kind);
        for (const QString& row : rows)
            text += QStringLiteral("<z:row ") + row + QStringLiteral("/>");
        text += QStringLiteral("</z:DTS") + kind + u'>';
        if (!holders.isEmpty()) {
            text += QStringLiteral("<z:DTSHOLDCHCTL>");
            for (const QString& row : holders)
                text += QStringLiteral("<z:row ") + row + QStringLiteral("/>");
            text += QStringLiteral("</z:DTSHOLDCHCTL>");
        }
        return text + QStringLiteral("</z:root>");
    }

    // Imports `text` as the user does: "Завантажити з іншої папки" in the list, the file picked
    // in its dialog, each question answered with its first button. The boxes shown, in order.
    QStringList importFromList(const QString& text) const
    {
        const QString file = root.filePath(QStringLiteral("import.xml"));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        f.close();
        msg::Recorder recorder;
        support::pickFile(app::fReportList(), QStringLiteral("bOpenZvitDir"), file);
        return recorder.texts();
    }

    // The register's special-information rows: date, code, r_id, oldest first.
    QList<QVariantList> osoblyvaRegister() const
    {
        QList<QVariantList> rows;
        onReference([&](sql::Database& db) {
            rows = db.query(QStringLiteral("select date(r_dat_pod), r_o_type, r_id from Report where r_type = 0 "
                                           "order by r_id"))
                       .rows;
        });
        return rows;
    }

    void onOsoblyva(const std::function<void(sql::Database&)>& f) const
    {
        sql::Database db;
        db.open(Folders::GetOsoblyvaDbPath().toStdString(), settings::databasePassword());
        f(db);
        db.close();
    }

    int referenceCount(const QString& statement, const QVariantList& params = {}) const
    {
        int n = -1;
        onReference([&](sql::Database& db) { n = db.scalar(statement, params).toInt(); });
        return n;
    }
    int osoblyvaCount(const QString& statement, const QVariantList& params = {}) const
    {
        int n = -1;
        onOsoblyva([&](sql::Database& db) { n = db.scalar(statement, params).toInt(); });
        return n;
    }

    template <class T>
    static T* child(const QString& name)
    {
        T* c = app::fReportList()->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static QTableWidget* grid() { return child<QTableWidget>(QStringLiteral("sgEventsList")); }

    static QStringList headers()
    {
        QStringList h;
        for (int c = 0; c < grid()->columnCount(); ++c)
            h << (grid()->horizontalHeaderItem(c) ? grid()->horizontalHeaderItem(c)->text() : QString());
        return h;
    }
    // With the list at its normal size, each shown column is at least as wide as the list's
    // width for it, its title with the header's font and each of its values with the grid's, so
    // nothing is cut; a column of width 0 stays hidden.
    static void expectColumnWidths(const QList<int>& least)
    {
        ASSERT_EQ(grid()->columnCount(), least.size());
        EXPECT_EQ(app::fReportList()->size(), QSize(840, 420));
        QHeaderView* header = grid()->horizontalHeader();
        const QFontMetrics titles(header->font());
        const QFontMetrics cells(grid()->font());
        for (int c = 0; c < least.size(); ++c) {
            if (least[c] == 0) {
                EXPECT_TRUE(grid()->isColumnHidden(c)) << c;
                continue;
            }
            const int width = header->sectionSize(c);
            EXPECT_GE(width, least[c]) << c;
            const QString title = grid()->horizontalHeaderItem(c)->text();
            EXPECT_GE(width, titles.horizontalAdvance(title)) << title.toStdString();
            for (int r = 0; r < grid()->rowCount(); ++r)
                if (const QTableWidgetItem* item = grid()->item(r, c))
                    EXPECT_GE(width, cells.horizontalAdvance(item->text())) << item->text().toStdString();
        }
    }
    static QStringList rowTexts(int row)
    {
        QStringList t;
        for (int c = 0; c < grid()->columnCount(); ++c)
            t << (grid()->item(row, c) ? grid()->item(row, c)->text() : QString());
        return t;
    }
    // The first grid row whose texts from `column` on begin with `texts`; -1 when there is none.
    static int rowWith(int column, const QStringList& texts)
    {
        for (int r = 0; r < grid()->rowCount(); ++r)
            if (rowTexts(r).mid(column, texts.size()) == texts)
                return r;
        return -1;
    }
    static QString position(int row)
    {
        const QTableWidgetItem* item = grid()->verticalHeaderItem(row);
        return item ? item->text() : QString();
    }

    std::unique_ptr<app::ProgramSession> session;
};

} // namespace vz::apptest
