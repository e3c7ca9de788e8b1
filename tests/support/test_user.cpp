/*
 * Ties the simulated user to GoogleTest: pictures are named after the running test, each window is
 * measured as it is left, and unmet scripts are reported on destruction.
 */
#include "tests/support/test_user.h"

#include <gtest/gtest.h>

namespace zur {

TestUser::TestUser()
{
    const QString folder = qEnvironmentVariable("ZUR_SHOTS");
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // No test runs outside a test body or fixture. Slashes in parameterized names would mean
    // subfolders: Opens/0 becomes Opens_0.
    if (!folder.isEmpty() && test)
        save_shots(folder, QString{"%1.%2-"}.arg(test->test_suite_name(), test->name()).replace('/', '_'));
}

TestUser::~TestUser()
{
    for (const QString& complaint : unmet())
        ADD_FAILURE() << complaint.toStdString();
}

void TestUser::window_left(Window& window)
{
    // The sizes differ when either side is over the limit.
    if (window.size().boundedTo(largest_window) != window.size())
        ADD_FAILURE() << window.objectName().toStdString() << " is too large for a small screen: " << window.width()
                      << " x " << window.height();
    User::window_left(window);
}

void PrintTo(const Message& message, std::ostream* out)
{
    *out << '"' << message.text.toStdString() << "\" (icon " << static_cast<int>(message.icon) << ", title \""
         << message.title.toStdString() << "\", " << message.timeout.count() << " ms)";
}

} // namespace zur
