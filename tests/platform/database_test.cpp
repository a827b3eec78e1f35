// The database layer on both engines: reads, statements, identity inserts, case-insensitive
// text, errors, transactions, and the schema machinery.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <functional>
#include <thread>

#include "platform/db/recordset.h"
#include "platform/db/sql_text.h"
#include "platform/schema/schema.h"
#include "tests/support/test_database.h"

namespace orvo {
namespace {

using db::Engine;
using schema::Column;
using schema::ColumnType;

schema::Catalog TestCatalog() {
    schema::Catalog catalog;
    catalog.Add({QStringLiteral("InsCoTable"),
                 {{QStringLiteral("InsCoInd"), ColumnType::Long, 0, true, true, {}},
                  {QStringLiteral("InsCoNam"), ColumnType::Text, 50},
                  {QStringLiteral("InsCoCit"), ColumnType::Text, 30},
                  schema::Flag(QStringLiteral("InsCoFla")),
                  {QStringLiteral("InsCoDat"), ColumnType::Date}},
                 {{QStringLiteral("InsCoNam")}}});
    return catalog;
}

class DatabaseTest : public testing::TestWithParam<Engine> {
protected:
    void SetUp() override {
        ORVO_SKIP_WITHOUT_ENGINE(GetParam());
        database_ = std::make_unique<test::TestDatabase>(GetParam());
        schema::Apply(db(), TestCatalog());
    }
    db::Connection& db() { return database_->connection(); }
    std::unique_ptr<test::TestDatabase> database_;
};

TEST_P(DatabaseTest, RecordsetReadsByNameInAnyCaseAndNullsAsEmpty) {
    db().Execute("INSERT INTO InsCoTable (InsCoNam, InsCoCit) VALUES ('Delta', NULL)");
    db::Recordset rs(db(), "SELECT InsCoInd, InsCoNam, InsCoCit FROM InsCoTable");
    ASSERT_FALSE(rs.IsEmpty());
    EXPECT_EQ(rs.Text("insconam"), "Delta");
    EXPECT_EQ(rs.Text("INSCONAM"), "Delta");
    EXPECT_TRUE(rs.IsNull("InsCoCit"));
    EXPECT_EQ(rs.Text("InsCoCit"), "");
    EXPECT_GT(rs.Long("InsCoInd"), 0);
    EXPECT_EQ(rs.IndexOf("nothing"), -1);
    EXPECT_THROW(rs.Text("nothing"), db::DatabaseError);
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_THROW(rs.Value(0), db::DatabaseError);
}

// A shape is translated once; its values go in as written, quotes and marks of their own
// included, and nothing in them is read as SQL.
TEST_P(DatabaseTest, ShapesTakeTheirValuesAsLiteralsOnly) {
    db().Execute(
        "INSERT INTO InsCoTable (InsCoNam, InsCoCit) VALUES ('O''Brien ? Dental', 'Peña')");
    db().Execute("INSERT INTO InsCoTable (InsCoNam, InsCoCit) VALUES ('Delta', 'Zürich')");
    const QString shape =
        "SELECT Top 5 InsCoNam FROM [InsCoTable] WHERE InsCoNam>=? AND "
        "InsCoCit<>'?' /* ? */ ORDER BY InsCoNam";
    db().Execute(R"(INSERT INTO InsCoTable (InsCoNam, InsCoCit) VALUES ('Back\'' Co', 'x'))");
    const std::pair<QString, QString> found[] = {
        {"o'brien ?", "O'Brien ? Dental"}, {"DELTA", "Delta"}, {R"(back\')", R"(Back\' Co)"}};
    for (const auto& [key, name] : found) {
        db::Recordset rs(db(), shape, {db::QuoteText(key)});
        ASSERT_FALSE(rs.IsEmpty()) << key.toStdString();
        EXPECT_EQ(rs.Text(0), name);
    }
    EXPECT_EQ(db().Compose(shape, {"'x'"}),
              db().Translate(QString(shape).replace(QStringLiteral(">=?"), ">='x'")));
    EXPECT_THROW(db::Recordset(db(), shape, QStringList()), db::DatabaseError);
    EXPECT_THROW(db::Recordset(db(), shape, QStringList{"1", "2"}), db::DatabaseError);
}

TEST_P(DatabaseTest, EmptyResultIsEmptyAndEof) {
    db::Recordset rs(db(), "SELECT * FROM InsCoTable WHERE InsCoInd=-1");
    EXPECT_TRUE(rs.IsEmpty());
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(rs.FieldCount(), 5);
}

TEST_P(DatabaseTest, TextComparesIgnoringCase) {
    for (const char* name : {"beta", "Alpha", "GAMMA", "delta"}) {
        db().Execute(QStringLiteral("INSERT INTO InsCoTable (InsCoNam) VALUES ('%1')").arg(name));
    }
    EXPECT_EQ(
        db::ReadScalar(db(), "SELECT count(*) FROM InsCoTable WHERE InsCoNam = 'ALPHA'").toInt(),
        1);
    EXPECT_EQ(
        db::ReadScalar(db(), "SELECT count(*) FROM InsCoTable WHERE InsCoNam LIKE 'g%'").toInt(),
        1);
    EXPECT_EQ(
        db::ReadScalar(db(), "SELECT count(*) FROM InsCoTable WHERE InsCoNam LIKE '%ELT%'").toInt(),
        1);
    QStringList order;
    for (db::Recordset rs(db(), "SELECT InsCoNam FROM InsCoTable ORDER BY InsCoNam"); !rs.Eof();
         rs.MoveNext()) {
        order << rs.Text(0);
    }
    EXPECT_EQ(order, (QStringList{"Alpha", "beta", "delta", "GAMMA"}));
}

// Accented names fold case like any other letters, with the same answers on both engines:
// equality, LIKE anywhere in the text, ORDER BY, upper() and lower().
TEST_P(DatabaseTest, TextFoldsCaseForEveryLetterTheSameOnBothEngines) {
    for (const char* name : {"Zürich Versicherung", "Peña Dental", "müller", "MÜLLER-LÜDENSCHEID",
                             "José Álvarez", "Mueller", "Murphy", "Ωmega", "ÉCLAIR", "straße"}) {
        db().Execute(QStringLiteral("INSERT INTO InsCoTable (InsCoNam) VALUES ('%1')")
                         .arg(QString::fromUtf8(name)));
    }
    const auto names = [this](const QString& where) {
        QStringList found;
        for (db::Recordset rs(
                 db(), "SELECT InsCoNam FROM InsCoTable WHERE " + where + " ORDER BY InsCoNam");
             !rs.Eof(); rs.MoveNext()) {
            found << rs.Text(0);
        }
        return found.join(u'|');
    };
    EXPECT_EQ(names(u"InsCoNam = 'ZÜRICH VERSICHERUNG'"_qs), u"Zürich Versicherung"_qs);
    EXPECT_EQ(names(u"InsCoNam = 'PEÑA DENTAL' OR InsCoNam = 'josé álvarez'"_qs),
              u"José Álvarez|Peña Dental"_qs);
    EXPECT_EQ(names(u"InsCoNam LIKE 'MÜL%'"_qs), u"müller|MÜLLER-LÜDENSCHEID"_qs);
    EXPECT_EQ(names(u"InsCoNam LIKE '%LÜD%' OR InsCoNam LIKE '_MEGA' OR InsCoNam LIKE 'éc%'"_qs),
              u"MÜLLER-LÜDENSCHEID|ÉCLAIR|Ωmega"_qs);
    EXPECT_EQ(names(u"InsCoNam LIKE 'STRASSE' OR InsCoNam LIKE 'STRAẞE'"_qs), u"straße"_qs);
    // Code-point order of the lower-case letters: every accented letter after z.
    EXPECT_EQ(names(u"InsCoNam <> ''"_qs),
              u"José Álvarez|Mueller|Murphy|müller|MÜLLER-LÜDENSCHEID|Peña Dental|straße|"
              "Zürich Versicherung|ÉCLAIR|Ωmega"_qs);
    EXPECT_EQ(db::ReadScalar(db(), u"SELECT upper('peña müller ß') || lower('ÉΩ')"_qs).toString(),
              u"PEÑA MÜLLER ßéω"_qs);
}

// A typed prefix is answered from the index of the column, on both engines.
TEST_P(DatabaseTest, PrefixSearchReadsTheIndex) {
    for (int i = 0; i < 200; ++i)
        db().Execute(QStringLiteral("INSERT INTO InsCoTable (InsCoNam) VALUES ('Name %1')").arg(i));
    db().Execute("INSERT INTO InsCoTable (InsCoNam) VALUES ('Müller')");
    const bool pg = GetParam() == Engine::Postgres;
    if (pg) {
        db().Execute("ANALYZE InsCoTable");
        db().Execute("SET enable_seqscan = off");
    }
    QString plan;
    for (db::Recordset rs(db(), QStringLiteral("%1 SELECT InsCoInd FROM InsCoTable WHERE "
                                               "InsCoNam LIKE 'mül%'")
                                    .arg(pg ? "EXPLAIN" : "EXPLAIN QUERY PLAN"));
         !rs.Eof(); rs.MoveNext()) {
        plan += rs.Text(rs.FieldCount() - 1) + u'\n';
    }
    EXPECT_TRUE(plan.contains(pg ? "Index" : "INDEX")) << plan.toStdString();
    EXPECT_EQ(db::ReadScalar(db(), "SELECT InsCoNam FROM InsCoTable WHERE InsCoNam LIKE 'MÜL%'")
                  .toString(),
              u"Müller"_qs);
}

TEST_P(DatabaseTest, ApostrophesAndDatesRoundTrip) {
    db().Execute(
        "INSERT INTO InsCoTable (InsCoNam, InsCoDat) VALUES ('O''Brien Dental Plan', "
        "#03/07/2025#)");
    db::Recordset rs(
        db(), "SELECT InsCoNam, InsCoDat FROM InsCoTable WHERE InsCoNam='o''brien dental plan'");
    ASSERT_FALSE(rs.IsEmpty());
    EXPECT_EQ(rs.Text(0), "O'Brien Dental Plan");
    EXPECT_EQ(rs.Value(1).toDate(), QDate(2025, 3, 7));
    EXPECT_EQ(db::ReadScalar(db(), "SELECT count(*) FROM InsCoTable WHERE InsCoDat >= #01/01/2025#")
                  .toInt(),
              1);
}

// Quoted text comes back exactly as it went, whatever it holds; an empty one is a null.
TEST_P(DatabaseTest, QuotedTextRoundTrips) {
    const QStringList texts = {u"O'Brien's"_qs,
                               u"back\\slash \\' and ''"_qs,
                               u"Peña; DROP TABLE x --"_qs,
                               u"tab\there"_qs,
                               u"%_*?"_qs,
                               u"O\\'; Brien"_qs};
    for (const QString& text : texts) {
        db().Execute("INSERT INTO InsCoTable (InsCoNam, InsCoCit) VALUES (" + db::QuoteText(text) +
                     ", " + db::TextOrNull(QString()) + ")");
        db::Recordset rs(db(), "SELECT InsCoNam, InsCoCit FROM InsCoTable WHERE InsCoNam = " +
                                   db::QuoteText(text));
        ASSERT_FALSE(rs.IsEmpty()) << text.toStdString();
        EXPECT_EQ(rs.Text(0), text);
        EXPECT_TRUE(rs.IsNull(1));
    }
    EXPECT_EQ(db::TextOrNull("a'b"), "'a''b'");
}

TEST_P(DatabaseTest, InsertWithIdentityAnswersThisInsertsKeyInBothForms) {
    const qint64 first = db().InsertWithIdentity("INSERT INTO InsCoTable (InsCoNam) VALUES ('A')");
    const qint64 second = db().InsertWithIdentity(
        "SET NOCOUNT ON; INSERT INTO InsCoTable (InsCoNam) VALUES ('B'); SELECT @@IDENTITY");
    EXPECT_GT(first, 0);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(
        db::ReadScalar(
            db(), QStringLiteral("SELECT InsCoNam FROM InsCoTable WHERE InsCoInd=%1").arg(second))
            .toString(),
        "B");
}

TEST_P(DatabaseTest, InsertWithIdentityIsNotConfusedByAnotherConnection) {
    // Two stations insert in turn, interleaved; each must get back the key of its own row.
    auto other = database_->Connect();
    for (int i = 0; i < 20; ++i) {
        const qint64 mine = db().InsertWithIdentity(
            QStringLiteral("INSERT INTO InsCoTable (InsCoNam) VALUES ('mine %1')").arg(i));
        const qint64 theirs = other->InsertWithIdentity(
            QStringLiteral("INSERT INTO InsCoTable (InsCoNam) VALUES ('theirs %1')").arg(i));
        EXPECT_NE(mine, theirs);
        EXPECT_EQ(
            db::ReadScalar(
                db(), QStringLiteral("SELECT InsCoNam FROM InsCoTable WHERE InsCoInd=%1").arg(mine))
                .toString(),
            QStringLiteral("mine %1").arg(i));
        EXPECT_EQ(
            db::ReadScalar(
                *other,
                QStringLiteral("SELECT InsCoNam FROM InsCoTable WHERE InsCoInd=%1").arg(theirs))
                .toString(),
            QStringLiteral("theirs %1").arg(i));
    }
}

TEST_P(DatabaseTest, InsertWithIdentityUnderConcurrentInserts) {
    // A second thread with its own connection inserts as fast as it can meanwhile.
    std::atomic<bool> stop = false;
    std::thread noise([&] {
        auto other = database_->Connect();
        while (!stop)
            other->Execute("INSERT INTO InsCoTable (InsCoNam) VALUES ('noise')");
    });
    std::vector<qint64> keys;
    for (int i = 0; i < 50; ++i) {
        keys.push_back(db().InsertWithIdentity(
            QStringLiteral("INSERT INTO InsCoTable (InsCoNam) VALUES ('row %1')").arg(i)));
    }
    stop = true;
    noise.join();
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(
            db::ReadScalar(
                db(),
                QStringLiteral("SELECT InsCoNam FROM InsCoTable WHERE InsCoInd=%1").arg(keys[i]))
                .toString(),
            QStringLiteral("row %1").arg(i));
    }
}

TEST_P(DatabaseTest, ErrorsCarryTheStatementAndLeaveTheConnectionUsable) {
    try {
        db().Execute("UPDATE NoSuchTable SET x=1");
        FAIL() << "no error";
    } catch (const db::DatabaseError& error) {
        EXPECT_TRUE(error.statement().contains("NoSuchTable"));
        EXPECT_FALSE(error.driverMessage().isEmpty());
    }
    EXPECT_THROW(db::Recordset(db(), "SELECT nothing FROM InsCoTable"), db::DatabaseError);
    db().Execute("INSERT INTO InsCoTable (InsCoNam) VALUES ('after')");
    EXPECT_EQ(db::ReadScalar(db(), "SELECT count(*) FROM InsCoTable").toInt(), 1);
}

// Whole results read straight from the engine hold what the driver reads, column names
// included; the statement hook sees the statement once; a failure, on the statement or in the
// taker of the rows, leaves the connection usable, as does a read left open before.
TEST_P(DatabaseTest, ReadRowsGivesWhatTheDriverGivesAndLeavesTheConnectionUsable) {
    db().Execute(
        "INSERT INTO InsCoTable (InsCoNam, InsCoCit, InsCoDat) VALUES ('Müller', "
        "'Łódź 😀', '2024-02-29')");
    db().Execute("INSERT INTO InsCoTable (InsCoNam, InsCoCit) VALUES ('', NULL)");
    db().Execute("INSERT INTO InsCoTable (InsCoNam, InsCoCit) VALUES ('Plain', 'Columbus')");
    const auto textOf = [](const db::Cell& cell) {
        switch (cell.kind) {
            case db::Cell::Kind::Null:
                return QString();
            case db::Cell::Kind::Integer:
                return QString::number(cell.integer);
            case db::Cell::Kind::Utf8:
                return QString::fromUtf8(cell.utf8, cell.bytes);
            case db::Cell::Kind::Text:
                return *cell.text;
            default:
                return cell.other->toString();
        }
    };
    for (const QString sql : {"SELECT InsCoInd AS [Key], InsCoNam, InsCoCit FROM InsCoTable "
                              "ORDER BY InsCoInd",
                              "SELECT InsCoInd, InsCoDat, InsCoNam FROM InsCoTable ORDER BY "
                              "InsCoInd"}) {
        QStringList sent;
        db().SetStatementHook([&](const QString& statement) { sent << statement; });
        QList<QStringList> rows;
        const QStringList names = db().ReadRows(sql, [&](const db::Cell* cells, int count) {
            QStringList row;
            for (int c = 0; c < count; ++c)
                row << textOf(cells[c]);
            rows << row;
        });
        db().SetStatementHook({});
        EXPECT_EQ(sent.size(), 1);
        db::Recordset expected(db(), sql);
        ASSERT_EQ(names.size(), expected.FieldCount());
        for (int c = 0; c < expected.FieldCount(); ++c)
            EXPECT_EQ(names[c].toLower(), expected.FieldName(c).toLower());
        ASSERT_EQ(rows.size(), 3);
        for (int r = 0; !expected.Eof(); expected.MoveNext(), ++r) {
            for (int c = 0; c < expected.FieldCount(); ++c)
                EXPECT_EQ(rows[r][c], expected.Text(c)) << r << c;
        }
    }
    const QString all = QStringLiteral("SELECT InsCoNam FROM InsCoTable ORDER BY InsCoInd");
    const auto count = [&] {
        int rows = 0;
        db().ReadRows(all, [&](const db::Cell*, int) { ++rows; });
        return rows;
    };
    // The taker of the rows gives up on the first.
    EXPECT_THROW(db().ReadRows(all, [](const db::Cell*, int) { throw std::runtime_error("no"); }),
                 std::runtime_error);
    EXPECT_EQ(count(), 3);
    EXPECT_THROW(db().ReadRows("SELECT nothing FROM InsCoTable", [](const db::Cell*, int) {}),
                 db::DatabaseError);
    EXPECT_EQ(count(), 3);
    // A read of the driver's left part way, then a whole read, then a statement.
    db::Recordset open(db(), all);
    EXPECT_EQ(count(), 3);
    db().Execute("INSERT INTO InsCoTable (InsCoNam) VALUES ('after')");
    EXPECT_EQ(count(), 4);
}

// Statements kept prepared: one per text, values bound (quotes and accents need no quoting), a
// failed run leaves the connection usable and the statement prepared anew.
TEST_P(DatabaseTest, PreparedStatementsAreKeptAndBoundAndSurviveAFailure) {
    const QString insert =
        QStringLiteral("INSERT INTO InsCoTable (InsCoInd, InsCoNam) VALUES (?, ?)");
    QSqlQuery& first = db().Prepared(insert);
    EXPECT_EQ(&db().Prepared(insert), &first);
    EXPECT_EQ(db().RunPrepared(first, {7, QStringLiteral("O'Brien & Peña")}), 1);
    EXPECT_EQ(db().RunPrepared(first, {8, QStringLiteral("Müller")}), 1);
    EXPECT_THROW(db().RunPrepared(first, {7, QStringLiteral("taken key")}), db::DatabaseError);
    QSqlQuery& again = db().Prepared(insert);
    EXPECT_EQ(db().RunPrepared(again, {9, QStringLiteral("Zoë")}), 1);

    QSqlQuery& read =
        db().Prepared("SELECT InsCoNam FROM InsCoTable WHERE InsCoNam = ? ORDER BY InsCoInd");
    db().RunPrepared(read, {QStringLiteral("o'brien & PEÑA")});
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.value(0).toString(), "O'Brien & Peña");
    read.finish();
    EXPECT_EQ(
        db().RunPrepared(db().Prepared("UPDATE InsCoTable SET InsCoCit = ? WHERE InsCoInd = ?"),
                         {QStringLiteral("Köln"), 99}),
        0);
    EXPECT_EQ(db::ReadScalar(db(), "SELECT count(*) FROM InsCoTable").toInt(), 3);
    EXPECT_THROW(db().Prepared("SELECT 1; SELECT 2"), db::DatabaseError);

    // A shape is kept once, composed or prepared; a caller that fills the cache with shapes
    // of its own does not take a prepared statement away from under its holder.
    const QString count = QStringLiteral("SELECT count(*) FROM [InsCoTable] WHERE InsCoInd > ?");
    EXPECT_EQ(db().Compose(count, {"8"}), db().Translate(QString(count).replace('?', '8')));
    QSqlQuery& kept = db().Prepared(count);
    for (int i = 0; i < 300; ++i)
        db().Compose(QStringLiteral("SELECT %1 FROM InsCoTable WHERE InsCoInd = ?").arg(i), {"1"});
    EXPECT_EQ(&db().Prepared(count), &kept);
    db().RunPrepared(kept, {7});
    ASSERT_TRUE(kept.next());
    EXPECT_EQ(kept.value(0).toInt(), 2);
    kept.finish();
}

// Statements of one shape with other values: on the embedded engine they run through a query
// kept prepared with the values bound, which must read and write exactly what the statement
// written out does; the hook and the errors still see the whole statement.
TEST_P(DatabaseTest, StatementsOfOneShapeRunAsWrittenWhateverTheirValues) {
    QStringList seen;
    db().SetStatementHook([&seen](const QString& statement) { seen << statement; });
    const std::pair<const char*, const char*> rows[] = {
        {"O''Brien & Peña", "Zürich"}, {"Delta", "Köln"}, {"a;b -- c ?", ""}, {"12", "0012"}};
    for (const auto& [name, city] : rows) {
        db().Execute(
            QStringLiteral("INSERT INTO InsCoTable (InsCoNam, InsCoCit) VALUES ('%1', '%2')")
                .arg(QString::fromUtf8(name), QString::fromUtf8(city)));
    }
    db().SetStatementHook({});
    EXPECT_TRUE(seen.contains(db().Translate(
        QStringLiteral("INSERT INTO InsCoTable (InsCoNam, InsCoCit) VALUES ('Delta', 'Köln')"))));

    // Two reads of one shape open at once each read their own row.
    const QString byKey =
        QStringLiteral("SELECT InsCoNam, InsCoCit FROM InsCoTable WHERE InsCoInd = %1");
    db::Recordset first(db(), byKey.arg(1));
    db::Recordset second(db(), byKey.arg(2));
    EXPECT_EQ(first.Text(0), "O'Brien & Peña");
    EXPECT_EQ(second.Text(1), "Köln");
    // A number in text is text, a text of digits is not a number, and case folds as written.
    EXPECT_EQ(
        db::ReadScalar(db(), "SELECT InsCoCit FROM InsCoTable WHERE InsCoNam = '12'").toString(),
        "0012");
    EXPECT_EQ(
        db::ReadScalar(db(), "SELECT count(*) FROM InsCoTable WHERE InsCoCit = 'zürich'").toInt(),
        1);
    EXPECT_EQ(db::ReadScalar(db(), "SELECT count(*) FROM InsCoTable WHERE InsCoInd > 2.5").toInt(),
              2);
    // ORDER BY a number still means a column.
    for (int run = 0; run < 2; ++run) {
        db::Recordset ordered(
            db(), QStringLiteral("SELECT InsCoNam FROM InsCoTable WHERE InsCoInd > %1 ORDER BY 1")
                      .arg(run));
        EXPECT_EQ(ordered.Text(0), "12");
    }

    // A statement that fails under a changed table says so with its values, and runs again
    // once the table is back.
    db().Execute("ALTER TABLE InsCoTable RENAME TO InsCoGone");
    try {
        db::Recordset gone(db(), byKey.arg(3));
        FAIL() << "no error";
    } catch (const db::DatabaseError& error) {
        EXPECT_TRUE(error.statement().contains("InsCoInd = 3")) << error.statement().toStdString();
    }
    db().Execute("ALTER TABLE InsCoGone RENAME TO InsCoTable");
    EXPECT_EQ(db::Recordset(db(), byKey.arg(3)).Text(0), "a;b -- c ?");
    EXPECT_EQ(db().Execute("UPDATE InsCoTable SET InsCoCit = 'Genève' WHERE InsCoInd = 4"), 1);
    EXPECT_EQ(db::Recordset(db(), byKey.arg(4)).Text(1), "Genève");
}

// Every subsystem declares its columns through the same helpers: a number or a flag that an
// insert leaves out reads 0, and a flag is a small integer the statements compare with 0 and 1.
TEST_P(DatabaseTest, DeclaredNumbersAndFlagsReadZeroWhenLeftOut) {
    schema::Catalog catalog;
    catalog.Add({QStringLiteral("LinkTable"),
                 {schema::Identity("LnkID"), schema::Long("LnkEmpID"), schema::Flag("LnkFla"),
                  schema::Text("LnkWho", 25), schema::Currency("LnkFee")}});
    schema::Apply(db(), catalog);
    EXPECT_TRUE(schema::CreateTableStatements(*catalog.Find("LinkTable"), GetParam())
                    .join(' ')
                    .contains("LnkFla SMALLINT DEFAULT 0"));
    const qint64 id = db().InsertWithIdentity("INSERT INTO LinkTable (LnkWho) VALUES ('x')");
    db::Recordset rs(db(), QStringLiteral("SELECT LnkEmpID, LnkFla FROM LinkTable WHERE LnkID=%1 "
                                          "AND LnkFla=0 AND LnkEmpID=0")
                               .arg(id));
    ASSERT_FALSE(rs.IsEmpty());
    EXPECT_FALSE(rs.IsNull(0));
    db().Execute("UPDATE LinkTable SET LnkFla=TRUE");
    EXPECT_EQ(db::ReadScalar(db(), "SELECT LnkFla FROM LinkTable").toInt(), 1);
}

TEST_P(DatabaseTest, TransactionRollsBackUnlessCommitted) {
    {
        db::Transaction t(db());
        db().Execute("INSERT INTO InsCoTable (InsCoNam) VALUES ('dropped')");
    }
    {
        db::Transaction t(db());
        db().Execute("INSERT INTO InsCoTable (InsCoNam) VALUES ('kept')");
        t.Commit();
    }
    EXPECT_EQ(db::ReadScalar(db(), "SELECT InsCoNam FROM InsCoTable").toString(), "kept");
    EXPECT_EQ(db::ReadScalar(db(), "SELECT count(*) FROM InsCoTable").toInt(), 1);
}

TEST_P(DatabaseTest, BooleanFlagsCompareWithTrueAndFalse) {
    db().Execute("INSERT INTO InsCoTable (InsCoNam, InsCoFla) VALUES ('on', TRUE)");
    db().Execute("INSERT INTO InsCoTable (InsCoNam, InsCoFla) VALUES ('off', FALSE)");
    EXPECT_EQ(
        db::ReadScalar(db(), "SELECT InsCoNam FROM InsCoTable WHERE InsCoFla=TRUE").toString(),
        "on");
    EXPECT_EQ(
        db::ReadScalar(db(), "SELECT InsCoNam FROM InsCoTable WHERE InsCoFla=FALSE").toString(),
        "off");
}

TEST_P(DatabaseTest, SchemaApplyIsRepeatableAndAddsColumnsAndRunsUpgradesOnce) {
    EXPECT_EQ(schema::StoredVersion(db()), 1);
    schema::Apply(db(), TestCatalog());  // nothing to do

    schema::Catalog wider = TestCatalog();
    schema::Table table = *wider.Find("inscotable");
    table.columns << Column{QStringLiteral("InsCoEma"), ColumnType::Text, 60};
    schema::Catalog next;
    next.Add(table);
    int runs = 0;
    next.AddUpgrade({2, QStringLiteral("fill e-mail"), [&](db::Connection& c) {
                         ++runs;
                         c.Execute("UPDATE InsCoTable SET InsCoEma='none'");
                     }});
    db().Execute("INSERT INTO InsCoTable (InsCoNam) VALUES ('x')");
    schema::Apply(db(), next);
    schema::Apply(db(), next);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(schema::StoredVersion(db()), 2);
    EXPECT_EQ(db::ReadScalar(db(), "SELECT InsCoEma FROM InsCoTable").toString(), "none");
}

// Rows written with their own keys, by whatever path (a statement, the driver directly as an
// import would, another station, several rows at once), never make the next insert collide.
TEST_P(DatabaseTest, InsertsAfterExplicitKeysTakeFreshKeys) {
    auto other = database_->Connect();
    db().Execute("INSERT INTO InsCoTable (InsCoInd, InsCoNam) VALUES (1, 'one')");
    EXPECT_EQ(db().InsertWithIdentity("INSERT INTO InsCoTable (InsCoNam) VALUES ('a')"), 2);
    QSqlQuery raw(db().database());
    ASSERT_TRUE(
        raw.exec("INSERT INTO InsCoTable (InsCoInd, InsCoNam) VALUES (40, 'x'), (41, 'y')"));
    EXPECT_EQ(other->InsertWithIdentity("INSERT INTO InsCoTable (InsCoNam) VALUES ('b')"), 42);
    other->Execute("INSERT INTO InsCoTable (InsCoInd, InsCoNam) VALUES (6703, 'seeded')");
    other->Execute("INSERT INTO InsCoTable (InsCoInd, InsCoNam) VALUES (100, 'lower')");
    EXPECT_EQ(db().InsertWithIdentity("INSERT INTO InsCoTable (InsCoNam) VALUES ('c')"), 6704);
    db().Execute("UPDATE InsCoTable SET InsCoInd = 9000 WHERE InsCoNam = 'c'");
    EXPECT_EQ(db().InsertWithIdentity("INSERT INTO InsCoTable (InsCoNam) VALUES ('d')"), 9001);
}

TEST_P(DatabaseTest, SyncIdentitiesMovesPastKeysWrittenAroundTheTriggerAndSkipsMissingTables) {
    schema::Catalog catalog = TestCatalog();
    catalog.Add({QStringLiteral("GoneTable"),
                 {{QStringLiteral("GoneID"), ColumnType::Long, 0, true, true, {}}}});
    schema::Apply(db(), catalog);
    db().Execute("DROP TABLE GoneTable");
    if (GetParam() == Engine::Postgres)
        db().Execute("ALTER TABLE InsCoTable DISABLE TRIGGER USER");
    db().Execute("INSERT INTO InsCoTable (InsCoInd, InsCoNam) VALUES (6703, 'seeded')");
    if (GetParam() == Engine::Postgres)
        db().Execute("ALTER TABLE InsCoTable ENABLE TRIGGER USER");
    schema::SyncIdentities(db(), catalog);
    EXPECT_EQ(db().InsertWithIdentity("INSERT INTO InsCoTable (InsCoNam) VALUES ('next')"), 6704);
}

// No call sends a second statement hidden in a text, however the engine would read it.
TEST_P(DatabaseTest, NoCallRunsASecondStatement) {
    db().Execute("CREATE TABLE Victim (x INTEGER)");
    const QString drop = QStringLiteral("DROP TABLE Victim");
    const std::vector<std::function<void(const QString&)>> calls = {
        [&](const QString& sql) { db().Execute(sql); },
        [&](const QString& sql) { db().ExecuteOneRow(sql); },
        [&](const QString& sql) { db::Recordset rs(db(), sql); },
        [&](const QString& sql) { db::ReadScalar(db(), sql); },
        [&](const QString& sql) {
            db().InsertWithIdentity("INSERT INTO InsCoTable (InsCoNam) VALUES ('a'); " + sql);
        },
    };
    for (const auto& call : calls)
        EXPECT_THROW(call("SELECT 1; " + drop), db::DatabaseError);
    // Texts that one reader takes for one statement and the server for two.
    const QStringList hidden = {
        "SELECT E'\\''; " + drop + "; --'",
        "SELECT 1 -- a note\r; " + drop,
        "SELECT 1 /* a /* nested */ note */; " + drop,
        "UPDATE InsCoTable SET InsCoNam = 'x' WHERE InsCoInd = $$1$$; " + drop,
    };
    for (const QString& sql : hidden) {
        for (const auto& call : calls) {
            try {
                call(sql);
            } catch (const db::DatabaseError&) {
            }
        }
    }
    EXPECT_EQ(db::ReadScalar(db(), "SELECT count(*) FROM Victim").toInt(), 0);
    // One statement with its ';', and the server's batch for a key, still run.
    EXPECT_EQ(db::ReadScalar(db(), "SELECT 7;").toInt(), 7);
    EXPECT_GT(
        db().InsertWithIdentity(
            "SET NOCOUNT ON; INSERT INTO InsCoTable (InsCoNam) VALUES ('b'); SELECT @@IDENTITY"),
        0);
}

INSTANTIATE_TEST_SUITE_P(Engines, DatabaseTest, testing::ValuesIn(test::AllEngines()),
                         test::EngineParamName());

TEST(DatabaseOpen, BadServerIsADatabaseError) {
    db::ConnectionOptions options;
    options.engine = Engine::Postgres;
    options.pgConnInfo = "host=/nonexistent-folder dbname=none user=none connect_timeout=2";
    EXPECT_THROW(db::Connection::Open(options), db::DatabaseError);
}

// A connection's password is never part of what an error shows or the log keeps.
TEST(DatabaseOpen, PasswordsAreMaskedInErrorsAndTheLog) {
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
    for (const QString& conninfo :
         {u"host=/nonexistent-folder dbname=none user=u password=Secr3t connect_timeout=2"_qs,
          u"host=/nonexistent-folder password = 'Secr3t \\' x' dbname=none"_qs}) {
        db::ConnectionOptions options;
        options.engine = Engine::Postgres;
        options.pgConnInfo = conninfo;
        try {
            db::Connection::Open(options);
            ADD_FAILURE() << "opened";
        } catch (const db::DatabaseError& error) {
            const QString shown = error.describe() + QString::fromUtf8(error.what()) +
                                  error.statement() + error.driverMessage();
            EXPECT_FALSE(shown.contains("Secr3t")) << shown.toStdString();
            EXPECT_TRUE(shown.contains("nonexistent-folder"));
        }
    }
    qInstallMessageHandler(previous);
    EXPECT_FALSE(logged.join('\n').contains("Secr3t"));
    EXPECT_EQ(db::HidePasswords("postgresql://bob:Secr3t@db.example/orvo PGPASSWORD=Secr3t"),
              "postgresql://bob:*****@db.example/orvo PGPASSWORD=*****");
}

TEST(SchemaDdl, EngineTypes) {
    const auto table = *TestCatalog().Find("InsCoTable");
    const QString sqlite = schema::CreateTableStatements(table, Engine::Sqlite).join(";");
    const QString pg = schema::CreateTableStatements(table, Engine::Postgres).join(";");
    EXPECT_TRUE(sqlite.contains("InsCoNam TEXT COLLATE UNICASE"));
    EXPECT_TRUE(sqlite.contains("InsCoInd INTEGER PRIMARY KEY AUTOINCREMENT"));
    EXPECT_TRUE(pg.contains("InsCoNam CITEXT COLLATE orvo_text"));
    EXPECT_TRUE(pg.contains("InsCoDat DATE"));
    EXPECT_TRUE(pg.contains("GENERATED BY DEFAULT AS IDENTITY"));
    EXPECT_TRUE(pg.contains("CREATE INDEX"));
}

}  // namespace
}  // namespace orvo
