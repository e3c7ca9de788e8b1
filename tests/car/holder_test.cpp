#include "car/car_window.h"
#include "customer/sync_window.h"
#include "tests/customer/customer_fixture.h"

namespace zur {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CarsHolder = CustomerTest;

// The sample's car 1 is the service's sample car; its holder, host customer 1, has no ZUR id yet.
TEST_F(CarsHolder, IsSentFromTheCarWindowAsByAUserAndTheWindowStaysUpWithTheLink)
{
    qint64 opened_for = -1;
    user.on("_insertupdatecar", [&](Window& car) {
        ASSERT_TRUE(shows(car, "cmdInsertCustomer"));
        click(car, "cmdInsertCustomer");
    });
    user.on("_insertupdatecustomer", [&](Window& shown) {
        // An interactive window: the unlinked customer went out by itself, and the window waits with the link.
        auto& customer = dynamic_cast<_insertupdatecustomer&>(shown);
        opened_for = customer.Z_ID;
        EXPECT_FALSE(customer.Automat);
        EXPECT_FALSE(customer.View_Only);
        EXPECT_THAT(service.operations(), testing::Contains("InsertUpdateCustomer"));
        EXPECT_TRUE(customer.Odeslani_OK);
        EXPECT_TRUE(shows(shown, "cmdSend"));
        EXPECT_TRUE(shows(shown, "cmdGetCustomerSet"));
        EXPECT_FALSE(shows(shown, "cmdInfo"));
        shown.way_out()->click();
    });

    const auto car = _insertupdatecar::create(workstation);
    ASSERT_TRUE(car);
    car->DO(sample::car);

    EXPECT_THAT(user.unmet(), IsEmpty());
    EXPECT_EQ(opened_for, sample::customer);
    EXPECT_EQ(service.received("InsertUpdateCustomer").size(), 1u);
    EXPECT_EQ(sent("ActionId"), "2");
    EXPECT_THAT(relations_of(sample::customer, relation_types::zur_customer_id), testing::SizeIs(1));
    // The car window does not look the holder up again.
    EXPECT_EQ(car->Dunel_CustId_D, 0);
}

} // namespace
} // namespace zur
