#include "platform/core/error.h"
#include "platform/core/files.h"
#include "tests/support/printing.h"
#include "workstation/settings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zur {
namespace {

class SettingsFile : public testing::Test {
protected:
    Settings load(const QByteArray& text) const
    {
        write_file(path, text);
        return Settings::load(path);
    }

    const QTemporaryDir folder;
    const QString path = folder.filePath("zur.ini");
};

TEST_F(SettingsFile, GivesEachValueItsForm)
{
    const Settings settings = load("; ZUR\r\n[service]\r\nprod_origin = https://zur.example/?a=b;c\r\n"
                                   "[certificates]\nca_file=pki\\ca.pem\ncertificate_store=\n"
                                   "[maker]\nbid401_org_ids=20500, ,20600\n"
                                   "[test]\ntest_certificate=Zkušební dealer\n"
                                   "[development]\ndevelopment_mode=true\nsample_offer_number=12\n");

    EXPECT_EQ(settings.prod_origin, "https://zur.example/?a=b;c");
    EXPECT_EQ(settings.ca_file, folder.filePath("pki/ca.pem"));
    EXPECT_EQ(settings.certificate_store, "");
    EXPECT_EQ(settings.bid401_org_ids, (QStringList{"20500", "20600"}));
    EXPECT_EQ(settings.test_certificate, "Zkušební dealer");
    EXPECT_TRUE(settings.development_mode);
    EXPECT_EQ(settings.sample_offer_number, 12);
}

TEST_F(SettingsFile, NamesTheLineThatMeansNothing)
{
    for (const char* text : {"[service]\nprod_orign=x", "[xml]\nprod_origin=x", "[service]\nprod_origin",
                             "[development]\ndevelopment_mode=ano", "[development]\nsample_offer_number=x"}) {
        const auto error = guarded([&] { load(text); });
        ASSERT_TRUE(error) << text;
        EXPECT_TRUE(error->message.startsWith(path + ", řádek 2: ")) << error->what();
    }
}

} // namespace
} // namespace zur
