/*
 * Issues client certificates into a folder and checks how CertificateStore lists them, selects one
 * by name and reads its details. Before the folder exists, exists() is false and certificates()
 * raises an error.
 */
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/http/certificate_store.h"
#include "standin/pki/authority.h"
#include "tests/support/printing.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zur {
namespace {

TEST(CertificateStore, ListsInFileOrderAndANameSelectsItsLastMatch)
{
    const QTemporaryDir root;
    const CertificateStore store{root.filePath("store")};
    EXPECT_FALSE(store.exists());
    EXPECT_TRUE(guarded([&] { store.certificates(); }));

    const standin::Authority authority{"Úřad"};
    const standin::Validity expired{{2019, 7, 1, 0, 30, 0}, {2020, 1, 31, 23, 59, 59}};
    // The files are issued in the reverse order of their names, so a list that starts with 1.pem
    // must have been sorted by name.
    authority.issue_client(root.filePath("store/3.pem"), "XABC");
    authority.issue_client(root.filePath("store/2.pem"), "ABCD Plzeň", expired);
    authority.issue_client(root.filePath("store/1.pem"), "ABC");
    write_file(root.filePath("store/notes.txt"), "no certificate");

    ASSERT_EQ(store.certificates().size(), 3U);
    EXPECT_EQ(store.certificates().front().subject_name, "ABC");
    EXPECT_FALSE(store.find(""));
    EXPECT_FALSE(store.find("BC"));

    // "ABC" begins the names in 1.pem and 2.pem. The later file wins, even over the exact name and
    // although its certificate has expired; XABC in 3.pem does not begin with it.
    const Certificate found = store.find("ABC").value();
    EXPECT_EQ(found.subject_name, "ABCD Plzeň");
    EXPECT_EQ(found.issuer_name, "Úřad");
    EXPECT_EQ(found.subject, "CN=ABCD Plzeň, O=Ferok, C=CZ");
    EXPECT_EQ(found.issuer, "CN=Úřad, O=Ferok, C=CZ");
    EXPECT_EQ(found.valid_from, expired.from);
    EXPECT_EQ(found.valid_to, expired.to);
    EXPECT_THAT(found.thumbprint.toStdString(), testing::MatchesRegex("[0-9A-F]{40}"));
    for (const QString& secret : {found.file, root.filePath("store")})
        EXPECT_FALSE(QFile::permissions(secret) & (QFile::ReadGroup | QFile::ReadOther));
}

} // namespace
} // namespace zur
