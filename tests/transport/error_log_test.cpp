/*
 * Checks how a failure is worded for the user and how it is written to the log, where validation
 * failures take a form of their own.
 */
#include "platform/core/files.h"
#include "tests/support/printing.h"
#include "transport/error_log.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zur {
namespace {

TEST(ErrorLog, AConnectionFailureIsPutPlainly)
{
    const QString hint = "Server ZUR neodpovídá.\n\nZkontrolujte Vaše internetové připojení.\n..";
    EXPECT_EQ(report_text("Error: 1429 - Could not resolve: HOST NOT FOUND"), hint);
    EXPECT_EQ(report_text("Error: 1429 - host not found"), hint);
    EXPECT_EQ(report_text("Error: 1429 - Název serveru nelze přeložit na adresu"), hint);
    // The same number with another text passes unchanged, so the wording decides and not 1429.
    EXPECT_EQ(report_text("Error: 1429 - Server neodpověděl včas"), "Error: 1429 - Server neodpověděl včas");
}

TEST(ErrorLog, EachFailureIsOneEntryAndAValidationFailureOneLine)
{
    const QTemporaryDir root;
    make_folder(root.filePath("Service"));
    const DateTime now{2024, 7, 2, 8, 5, 9};

    log_failure(root.path(), "GetCarSet", "  Služba neodpověděla\r\n ", now);
    log_failure(root.path(), "InsertUpdateCar", " Chyba validace XML:\r\nřádek 3\nřádek 4 ", now);

    // Texts are trimmed. In a validation failure each CR and each LF becomes one bar, so CR LF
    // gives two, and the time follows the text directly: "řádek 4" and "02.07." run together.
    EXPECT_EQ(read_text_file(root.filePath("Service/ErrZUR.log")),
              "\r\n### GetCarSet\r\nSlužba neodpověděla\r\n02.07.2024 08:05:09"
              "\r\n### InsertUpdateCar\r\nChyba validace XML:||řádek 3|řádek 402.07.2024 08:05:09");
    EXPECT_TRUE(is_validation_failure("  Chyba validace XML"));
    // The phrase counts only at the start of the text, after any blanks.
    EXPECT_FALSE(is_validation_failure("Služba vrátila chybu: Chyba validace XML"));
}

} // namespace
} // namespace zur
