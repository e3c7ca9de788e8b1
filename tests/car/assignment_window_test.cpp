#include "car/assignment_window.h"
#include "tests/car/car_fixture.h"

namespace zur {
namespace {

using standin::Response;
using testing::IsEmpty;

// These are ZUR's ids, seen as 700101 and 700103 in the requests. holder and lessor from the
// fixture are the host's own ids for the same two customers.
constexpr qint64 holders_id = samples::person.id;
constexpr qint64 lessors_id = samples::leasing_company.id;

// Adds an unattended send, a compact text form of the last request, and a leased car to the common
// car fixture.
class Assignment : public CarTest {
protected:
    // Returns the window after DO has run, with the outcome in its fields. The return value of DO
    // is not kept.
    std::unique_ptr<_assigncartocustomer> assigned(qint64 V_ID)
    {
        auto window = _assigncartocustomer::create(station);
        window->Automat = true;
        window->DO(V_ID);
        return window;
    }

    /// The assignments sent, as "CustId/TypeId" in their order, with the count of `Zur:InData` first.
    QStringList sent_assignments() const
    {
        const standin::Received received = service.last("AssignCarToCustomer");
        const auto& data = received.document.first("Zur:InData");
        // The entries that follow have the form Number:VIN:CustId/TypeId, so a holder sent first
        // beside a lessor ends in 700101/1.
        QStringList sent{data["Count"]};
        for (const auto& assignment : data.children)
            sent << assignment["Number"] + ":" + assignment["VIN"] + ":" + assignment["CustId"] + "/" +
                        assignment["TypeId"];
        return sent;
    }

    /// A leased car of the maker's that ZUR knows, holder and lessor in the host's relations.
    Record leased(Date from, Date to) const
    {
        // The holder is not set here, as add_car supplies it. The marks 1 and 2 in v_Custcard and
        // v_Vozidlo show afterwards whether a field was written or left alone.
        return {{"V_KEY", "500102"},   {"V_VIN", samples::firms_car.vin},
                {"V_L_ID", lessor},    {"V_L_Typ", 1},
                {"V_L_OdDatum", from}, {"V_L_DoDatum", to},
                {"v_Custcard", "1"},   {"v_Vozidlo", "2"}};
    }
};

TEST_F(Assignment, SendsHolderAndLeasingCompanyByTheLeaseAndWritesBackWhatItSent)
{
    const Date today = clock.today();
    const QString vin = samples::firms_car.vin;
    // The last day of a lease still counts, so one ending today sends both customers, while one
    // that ended yesterday sends the holder alone. A lease without an end is valid even if it
    // starts in five days. Beside a lessor the holder has type 1 and the lessor 0; a customer sent
    // alone has type 0. With neither, a single row with customer 0 goes out.
    const struct {
        const char* name;
        Record car;
        std::map<qint64, qint64> ids;
        QStringList sent;
        // Only what was sent is written. After an expired lease v_Vozidlo keeps its mark 2, and
        // without a holder v_Custcard keeps its 1.
        QString Custcard;
        QString Vozidlo;
    } cases[] = {
        {"valid lease",
         leased(today.addDays(-10), today),
         {{holder, holders_id}, {lessor, lessors_id}},
         {"2", "0:" + vin + ":700101/1", "1:" + vin + ":700103/0"},
         "700101",
         "700103"},
        {"lease without end",
         leased(today.addDays(5), {}),
         {{holder, holders_id}, {lessor, lessors_id}},
         {"2", "0:" + vin + ":700101/1", "1:" + vin + ":700103/0"},
         "700101",
         "700103"},
        {"lease over",
         leased(today.addDays(-40), today.addDays(-1)),
         {{holder, holders_id}, {lessor, lessors_id}},
         {"1", "0:" + vin + ":700101/0"},
         "700101",
         "2"},
        {"lease without holder",
         leased({}, {}).set("V_Z_ID", 0),
         {{lessor, lessors_id}},
         {"1", "0:" + vin + ":700103/0"},
         "1",
         "700103"},
        {"no holder, no lease",
         Record{{"V_KEY", "500102"}, {"V_VIN", samples::firms_car.vin}, {"V_Z_ID", 0}},
         {},
         {"1", "0:" + vin + ":0/0"},
         "",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adds its own car to the same register, so the results of earlier rounds cannot
        // be mistaken for those of this one.
        const int id = add_car(c.car);
        host.system.zur_customer_ids = c.ids;

        const auto window = assigned(id);

        EXPECT_TRUE(window->Odeslani_OK);
        EXPECT_EQ(window->ErrCode, 0);
        EXPECT_EQ(sent_assignments(), c.sent);
        EXPECT_EQ(car(id)["v_Custcard"].trimmed(), c.Custcard);
        EXPECT_EQ(car(id)["v_Vozidlo"].trimmed(), c.Vozidlo);
    }
}

TEST_F(Assignment, SendsNothingForACarOrCustomerThatZurDoesNotKnow)
{
    const Date today = clock.today();
    // The car's own id is required whether or not the lease is still running. A customer that the
    // host knows but ZUR does not stops the send too, even if the other one could be sent.
    const struct {
        const char* name;
        Record car;
        std::map<qint64, qint64> ids;
        int code;
        QString message;
    } cases[] = {
        {"no car id", Record{{"V_KEY", ""}}, {{holder, holders_id}}, -95, "Není identifikováno vozidlo"},
        {"holder without id", leased({}, {}), {{lessor, lessors_id}}, -96, "Není identifikován držitel"},
        {"lessor without id", leased({}, {}), {{holder, holders_id}}, -96, "Není identifikován leasing"},
        {"no car id and an expired lease",
         leased({}, today.addDays(-1)).set("V_KEY", ""),
         {{holder, holders_id}},
         -95,
         "Není identifikováno vozidlo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.system.zur_customer_ids = c.ids;
        const auto window = assigned(add_car(c.car));
        EXPECT_EQ(window->ErrCode, c.code);
        EXPECT_EQ(window->ErrMessage, c.message);
        EXPECT_FALSE(window->Odeslani_OK);
    }
    // Counted once after the loop, so it covers all four cases.
    EXPECT_THAT(service.received("AssignCarToCustomer"), IsEmpty());

    // No car with this V_ID was added, and that gets a code of its own, apart from a car that
    // exists but has no ZUR id.
    const auto unknown = assigned(99);
    EXPECT_EQ(unknown->ErrCode, -97);
    EXPECT_EQ(unknown->ErrMessage, "Vozidlo nenalezeno - V_ID");
}

TEST_F(Assignment, FailsWhenAnyRowIsRefusedAndThenWritesNothing)
{
    const int id = add_car(leased({}, {}));
    host.system.zur_customer_ids = {{holder, holders_id}, {lessor, lessors_id}};
    // The first row is accepted and the second refused with -41 and no text. The window must take
    // over that code and must not write back the holder either, although his row went through.
    service.script(
        "AssignCarToCustomer",
        Response::records(R"(<Zur:AssignCarToCustomer Number="0" CustId="700101" ErrCode="0" ErrMessage=""/>)"
                          R"(<Zur:AssignCarToCustomer Number="1" CustId="700103" ErrCode="-41" )"
                          R"(ErrMessage=""/>)"));

    const auto window = assigned(id);

    EXPECT_FALSE(window->Odeslani_OK);
    EXPECT_EQ(window->ErrCode, -41);
    EXPECT_EQ(car(id)["v_Custcard"].trimmed(), "1");
    EXPECT_EQ(car(id)["v_Vozidlo"].trimmed(), "2");
}

TEST_F(Assignment, KeepsAnIdThatTheLockedRecordRefusedAndStillSucceeds)
{
    const int id = add_car({{"V_KEY", "500101"}});
    host.system.zur_customer_ids = {{holder, holders_id}};
    // The row is locked through a second handle on the register, and the lock is held to the end
    // of the test, so it covers the write-back.
    const Table other = cars();
    const auto lock = other.try_lock_row(id);
    // With no patience the blocked write gives up at once, and the test does not have to wait.
    host.tables.patience = Duration{0};
    // The old content shows that the file is replaced and not extended: 12345 must give way to
    // 700101.
    write_text_file(file(join_path(host.system.cfl_apptemp, "ACC_D.log")), "12345");

    const auto window = assigned(id);

    EXPECT_TRUE(window->Odeslani_OK);
    EXPECT_EQ(read_text_file(file(join_path(host.system.cfl_apptemp, "ACC_D.log"))), "700101");
}

} // namespace
} // namespace zur
