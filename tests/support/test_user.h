#pragma once

#include "standin/user/simulated_clock.h"
#include "standin/user/user.h"

#include <ostream>

namespace zur {

using standin::Choice;

/// The user of a test. The test fails when a script is left unmet, or when a window does not fit a small screen.
/// When the environment variable ZUR_SHOTS names a folder, pictures of the windows are saved there.
class TestUser final : public standin::User {
public:
    TestUser();
    ~TestUser() override;

private:
    void window_left(Window& window) override;
};

void PrintTo(const Message& message, std::ostream* out);

} // namespace zur
