#pragma once

#include "tests/support/printing.h"
#include "tests/support/test_user.h"

#include <gmock/gmock.h>

namespace zur {

/// A desktop on a fast clock, with a user in front of it.
struct Screen : testing::Test {
    standin::SimulatedClock clock{DateTime{2024, 7, 2, 8, 30, 0}};
    Desktop desktop{clock};
    TestUser user;
    Window window{desktop, "frm_sample", "Ukázka"};
};

} // namespace zur
