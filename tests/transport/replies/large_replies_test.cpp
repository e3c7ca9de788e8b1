// Large replies, from the bytes of the answer to the files of the archive and the result tables. A reply of this size
// is read in pieces at every stage, so these fix what every stage leaves, byte for byte: the files by their names and
// contents, the reply text, the result pair, and every field of every row made.

#include "platform/core/files.h"
#include "platform/tables/workspace.h"
#include "platform/xml/document.h"
#include "standin/user/simulated_clock.h"
#include "transport/archive.h"
#include "transport/replies/parse_methods.h"
#include "transport/senders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace zur {
namespace {

constexpr int customers = 1'500;

/// Customers whose values hold what the decoding treats apart: national characters, ZUR's references, escaped
/// ampersands, quotes and apostrophes, brackets that may end a piece, and a bare declaration in a value.
QString customer_records(int count = customers)
{
    QString records;
    for (int number = 0; number < count; ++number) {
        records += QString{R"(<Zur:CustomerSet Number="%1" CustId="%2" FirstName="Jaroslav&#200;" )"
                           R"(LastName="Dvořák &amp;amp;amp; syn" BirthDay="1971-04-%3" )"
                           R"(FirmName="Autodíly &quot;U Dvořáků&quot; &amp; O&#039;Neil" FirmICO="%4" )"
                           R"(FirmDIC="CZ%4]]" Street="Náměstí Míru &#0200; ]" HouseNr="%5" )"
                           R"(City="České Budějovice &#9999;" ZipCode="370 01" Agreement="%6" CustomerTyp="2">)"
                           R"(<Zur:CustomerAgreementSet AgreementBID="%7" Agreement="1" )"
                           R"(AgreementReasonText="&lt;?xml version=&quot;1.0&quot;?&gt; ]]]"/>)"
                           "</Zur:CustomerSet>"}
                       .arg(number)
                       .arg(100000 + number)
                       .arg(1 + number % 28, 2, 10, QChar{'0'})
                       .arg(25000000 + number)
                       .arg(number % 300)
                       .arg(number % 2)
                       .arg(number % 3 == 0 ? "260" : "401");
    }
    return records;
}

QString zur_document(const QString& records)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?><Zur:ROOT xmlns:Zur="urn:zur">)"
           R"(<Zur:ReturnCode Val="0" Msg="OK &amp; hotovo"/>)" +
           records + "</Zur:ROOT>";
}

QString escaped(QString text)
{
    return text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
}

enum class Packed { escaped_once, escaped_twice, cdata, bare };

QByteArray servlet_answer(const QString& inner, Packed packed)
{
    QString content;
    switch (packed) {
    case Packed::escaped_once:
        content = escaped(inner);
        break;
    case Packed::escaped_twice:
        content = escaped(escaped(inner));
        break;
    case Packed::cdata:
        content = "<![CDATA[" + inner + "]]>";
        break;
    case Packed::bare:
        content = inner.mid(inner.indexOf("?>") + 2);
        break;
    }
    return (R"(<?xml version="1.0" encoding="UTF-8"?>)"
            R"(<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/"><soapenv:Body>)"
            "<doServiceResponse><!-- odpověď --><doServiceReturn>" +
            content + "</doServiceReturn></doServiceResponse></soapenv:Body></soapenv:Envelope>\n")
        .toUtf8();
}

/// Everything that a reply has left, written one thing to a line, and its digest.
class Outcome {
public:
    void add(const QString& line) { hash_.addData(line.toUtf8() + '\n'); }
    void add(const QByteArray& bytes) { hash_.addData(bytes + '\n'); }
    std::string digest() const { return hash_.result().toHex().toStdString(); }

private:
    QCryptographicHash hash_{QCryptographicHash::Sha256};
};

/// The digest of everything, and what a failure shows of it.
struct Left {
    std::string digest;
    std::string summary;
};

/// How the archive is given the stages: as the transport gives them, or each as one text.
enum class Stages { as_the_transport_gives_them, each_whole };

Left outcome_of(const QByteArray& body, void (*parse)(Reply&), Stages stages)
{
    const QTemporaryDir root;
    const standin::SimulatedClock clock{DateTime{2024, 7, 2, 8, 30, 15}};
    const Archive archive{root.path(), "GetCustomerSet", clock};
    Workspace workspace;
    Reply reply{workspace, StageStore{archive}};
    if (stages == Stages::each_whole)
        reply.savearch = [&](const QString& text, char kind) { archive.savearch(text, kind); };
    receive({200, "text/xml", body}, reply);
    parse(reply);

    Outcome outcome;
    QString summary = QString{"%1 characters of reply text, %2 %3 %4 %5;"}
                          .arg(reply._odpoved.size())
                          .arg(reply.rcval, reply.rcmsg)
                          .arg(reply.lnchyba)
                          .arg(reply.lcchyba);
    outcome.add(reply._odpoved);
    outcome.add(QString{"%1|%2|%3|%4"}.arg(reply.rcval, reply.rcmsg).arg(reply.lnchyba).arg(reply.lcchyba));
    const QDir folder{root.path() + "/GetCusSet"};
    for (const QString& file : folder.entryList(QDir::Files, QDir::Name)) {
        outcome.add(file);
        summary += " " + file;
        outcome.add(read_file(folder.filePath(file)));
    }
    for (const QString& name : reply.UsedCursor) {
        const Table table = workspace.table(name);
        outcome.add(QString{"%1 %2 at %3"}.arg(name).arg(table.count()).arg(table.recno()));
        summary += QString{" %1 of %2"}.arg(table.count()).arg(name);
        for (const TableRow& row : table.rows()) {
            QStringList values;
            for (const Field& field : table.layout().fields())
                values += row[field.name].text();
            outcome.add(values.join('|'));
        }
    }
    return {outcome.digest(), summary.toStdString()};
}

// The digests are those of the road as it was when each stage made its whole text at once; a change of any byte that
// any stage leaves shows here. A document escaped once and one in a CDATA section leave the same.
TEST(LargeReplies, EachPackingLeavesTheSameFilesTextAndTables)
{
    const QString inner = zur_document(customer_records());
    ASSERT_GT(inner.size(), 4 * XmlDocument::reading_piece);
    struct Case {
        const char* name;
        QByteArray body;
        void (*parse)(Reply&);
        std::string digest;
    };
    const QByteArray once = servlet_answer(inner, Packed::escaped_once);
    const QString stored = zur_document(R"(<Zur:InsertUpdateCustomer Number="0" CustId="100000" ErrCode="0">)" +
                                        customer_records().replace("Zur:CustomerSet", "Zur:CustomerDetailSet") +
                                        "</Zur:InsertUpdateCustomer>");
    const Case cases[]{
        {"escaped once", once, getcustomerset, "42d02a3642d0305c576622627b38a071f174810168c9138b47c37eabc7249292"},
        {"escaped twice", servlet_answer(inner, Packed::escaped_twice), getcustomerset,
         "2a46e45d039ab7658c424d25c200981661d17691f3213b18e7ce5896602e7d02"},
        {"in a CDATA section", servlet_answer(inner, Packed::cdata), getcustomerset,
         "42d02a3642d0305c576622627b38a071f174810168c9138b47c37eabc7249292"},
        {"as markup", servlet_answer(inner, Packed::bare), getcustomerset,
         "1909cc4a659955458324a38cefbd76780054b78a318f5b1ec03a9b8d1e960fe7"},
        {"archived as received", once, getconfigorcommissiondetail,
         "609d531031a767db8a712b5f287ad9e61f078424ae010c523560adff5911989d"},
        {"a customer stored", servlet_answer(stored, Packed::escaped_once), insertupdatecustomer,
         "17d0a0add367f4cbf3ccd7e2df30ff522eeefbbc21e162c11f06a80fe2327a88"},
    };
    for (const Case& test : cases) {
        for (const Stages stages : {Stages::as_the_transport_gives_them, Stages::each_whole}) {
            const Left left = outcome_of(test.body, test.parse, stages);
            EXPECT_EQ(left.digest, test.digest) << test.name << ": " << left.summary;
        }
    }
}

TEST(LargeReplies, ADamagedReplyLeavesTheSameVerdictFilesAndTables)
{
    const QString inner = zur_document(customer_records());
    const QByteArray once = servlet_answer(inner, Packed::escaped_once);
    QString with_bad_reference = inner;
    with_bad_reference.insert(inner.indexOf("Náměstí", inner.size() / 2), "&#x1F;");
    QByteArray bad_byte = once;
    bad_byte[bad_byte.size() / 3] = '\xFF';
    struct Case {
        const char* name;
        QByteArray body;
        void (*parse)(Reply&);
        std::string digest;
    };
    const Case cases[]{
        {"the answer cut off", once.first(once.size() * 2 / 3), getcustomerset,
         "b3fe827cb7350a7c12bcadd0cace59fbc3f69bb5ab76f5520e2096cb06c6dec1"},
        {"the document cut off", servlet_answer(inner.first(inner.size() * 2 / 3), Packed::escaped_once),
         getcustomerset, "acb10259fd9efbd30a7bfcbfb2f85f09446716e5c44667787010cece3872f6da"},
        {"a reference to no character", servlet_answer(with_bad_reference, Packed::escaped_once), getcustomerset,
         "aca8e19e6298e0583caa352542d7b11d676fad1b9cfaae1e4e364dcb213a3514"},
        {"the same, read again with its ampersands as plus signs",
         servlet_answer(with_bad_reference, Packed::escaped_once), getconfigorcommissiondetail,
         "9718d527ec2f35f5cc3c51ead43291b03109c4e6de4ac600a3238da9ecee2276"},
        {"a byte that is no UTF-8", bad_byte, getcustomerset,
         "b3fe827cb7350a7c12bcadd0cace59fbc3f69bb5ab76f5520e2096cb06c6dec1"},
        {"a document without its root", servlet_answer(QString{inner}.replace("Zur:ROOT", "Zur:KOREN"), Packed::cdata),
         getcustomerset, "44c11162d5f35fb8fa58ae277e684d0d17719528d5e4a13fc3f135b4def70383"},
    };
    for (const Case& test : cases) {
        for (const Stages stages : {Stages::as_the_transport_gives_them, Stages::each_whole}) {
            const Left left = outcome_of(test.body, test.parse, stages);
            EXPECT_EQ(left.digest, test.digest) << test.name << ": " << left.summary;
        }
    }
}

/// A clock that moves on a second at each reading, so that each file of the archive has a name of its own.
class Ticking final : public Clock {
public:
    DateTime now() const override { return DateTime{2024, 7, 2, 8, 30, 0} + std::chrono::seconds{++readings_}; }
    Duration begin_wait(Duration length) override { return length; }

private:
    mutable int readings_ = 0;
};

/// The kinds of the files that a reply leaves in the archive, in the order of their making.
QString stages_left(const QByteArray& body, void (*parse)(Reply&))
{
    const QTemporaryDir root;
    const Ticking clock;
    const Archive archive{root.path(), "GetCustomerSet", clock};
    Workspace workspace;
    Reply reply{workspace, StageStore{archive}};
    receive({200, "text/xml", body}, reply);
    parse(reply);
    QStringList files = QDir{root.path() + "/GetCusSet"}.entryList(QDir::Files);
    std::ranges::sort(files, {}, [](const QString& file) { return file.mid(2); });
    QString kinds;
    for (const QString& file : files)
        kinds += file.front();
    return kinds;
}

// A large reply is archived a piece at a time, a small one whole: each stage is stored once all the same, and in the
// same order, whether the reply is read or refused.
TEST(LargeReplies, EachStageIsArchivedOnceAndInTheOrderOfASmallReply)
{
    struct Case {
        const char* name;
        std::function<QByteArray(const QString& records)> body;
        void (*parse)(Reply&);
    };
    const auto once = [](const QString& records) {
        return servlet_answer(zur_document(records), Packed::escaped_once);
    };
    const auto with_bad_reference = [](const QString& records) {
        QString inner = zur_document(records);
        return servlet_answer(inner.insert(inner.indexOf("Náměstí"), "&#x1F;"), Packed::escaped_once);
    };
    const Case cases[]{
        {"escaped once", once, getcustomerset},
        {"escaped twice",
         [](const QString& records) { return servlet_answer(zur_document(records), Packed::escaped_twice); },
         getcustomerset},
        {"archived as received", once, getconfigorcommissiondetail},
        {"the document cut off",
         [](const QString& records) {
             const QString inner = zur_document(records);
             return servlet_answer(inner.first(inner.size() * 2 / 3), Packed::escaped_once);
         },
         getcustomerset},
        {"a reference to no character", with_bad_reference, getcustomerset},
        {"the same, read again with its ampersands as plus signs", with_bad_reference, getconfigorcommissiondetail},
        {"without its root",
         [](const QString& records) {
             return servlet_answer(zur_document(records).replace("Zur:ROOT", "Zur:KOREN"), Packed::escaped_once);
         },
         getcustomerset},
        {"a customer stored",
         [](const QString& records) {
             return servlet_answer(zur_document(R"(<Zur:InsertUpdateCustomer Number="0" CustId="100000" ErrCode="0">)" +
                                                QString{records}.replace("Zur:CustomerSet", "Zur:CustomerDetailSet") +
                                                "</Zur:InsertUpdateCustomer>"),
                                   Packed::escaped_once);
         },
         insertupdatecustomer},
    };
    for (const Case& test : cases) {
        const QString large = stages_left(test.body(customer_records()), test.parse);
        const QString small = stages_left(test.body(customer_records(2)), test.parse);
        EXPECT_EQ(large, small) << test.name;
        EXPECT_TRUE(large.startsWith(u'O') ? large.startsWith(u"OR") : large.startsWith(u'R')) << test.name;
        for (const QChar kind : large)
            EXPECT_EQ(large.count(kind), 1) << test.name << ": " << large.toStdString();
    }
}

} // namespace
} // namespace zur
